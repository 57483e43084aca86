/*
 * Checks how events reach their subscribers: by exact type, once per equal subscription, and with
 * a task that ends when the handlers' tasks do. A porter writes one letter for each event it
 * hears, so a single string shows both the number and the order of deliveries. The last test goes
 * through the static dispatcher instead of an aggregator of its own.
 */
#include "FrameworkTest.h"
#include "framework/ioc/EventDispatcher.h"
#include "framework/ioc/FrameworkEvents.h"

namespace yard {
namespace {

struct Knock : IEvent {};
// Derived from Knock to show that a subscriber to the base type does not hear it.
struct LoudKnock : Knock {};
struct Ring : IEvent {};

struct Porter : IEventSubscriber<Knock>, IEventSubscriber<Ring> {
    std::string heard;
    // Returned by each knock handler, so a test can hold a handler open by setting it to an
    // unfinished task.
    Task<> reply;

    Task<> OnHandleEventAsync(const Knock&) override { return Note(); }
    Task<> OnHandleEventAsync(const Ring&) override {
        heard += 'r';
        return {};
    }
    Task<> Answer(const Knock&) { return Note(); }
    Task<> Note() {
        heard += 'k';
        return reply;
    }
};

class EventsTest : public FrameworkTest {
protected:
    EventAggregator events;
    std::shared_ptr<Porter> porter = std::make_shared<Porter>();
    // Reads `porter`, which must therefore be declared before it.
    AsyncEventHandler<Knock> answer{porter.get(), &Porter::Answer};
};

TEST_F(EventsTest, EqualSubscriptionsCountOnceAndMatchTheExactType) {
    EXPECT_EQ(events.AddSubscriber<Knock>(porter), events.AddSubscriber<Knock>(porter));
    events.AddSubscriber(answer);
    events.AddSubscriber(AsyncEventHandler<Knock>(porter.get(), &Porter::Answer));
    EXPECT_FALSE(events.AddSubscriber(AsyncEventHandler<Knock>()));
    // Only this one is heard, once by the subscriber and once by the handler, giving "kk". The
    // derived event, the ring without a subscriber and the null event add nothing.
    events.PublishEventAsync(Knock());
    events.PublishEventAsync(LoudKnock());
    events.PublishEventAsync(Ring());
    events.PublishEventAsync(std::shared_ptr<Knock>());
    EXPECT_EQ(porter->heard, "kk");

    EXPECT_TRUE(events.RemoveSubscriber<Knock>(porter));
    EXPECT_TRUE(events.RemoveSubscriber(answer));
    // Without a type argument the porter is subscribed to both of its event types.
    events.AddSubscriber(porter);
    events.PublishEventAsync(Ring());
    events.PublishEventAsync(Knock());
    EXPECT_EQ(porter->heard, "kkrk");
}

TEST_F(EventsTest, PublishingEndsWhenTheHandlersHave) {
    const TaskSource<> reply;
    porter->reply = reply.GetTask();
    events.AddSubscriber(answer);
    const Task<> published = events.PublishEventAsync(Knock());
    EXPECT_FALSE(published.IsDone());
    // The handler's error becomes the error of the publishing task.
    reply.SetError(std::make_exception_ptr(std::runtime_error("nobody in")));
    EXPECT_EQ(ErrorOf([&] { published.Get(); }), "nobody in");
}

TEST_F(EventsTest, AScopeEndsOnlyItsOwnSubscriptions) {
    const auto scope = events.CreateScope();
    events.AddSubscriber(answer);
    scope->AddSubscriber<Ring>(porter);
    // Removed again at once, so the scope is left with the ring alone.
    scope->RemoveSubscriber(scope->AddSubscriber<Knock>(porter));
    EXPECT_EQ(scope->SubscribersCount(), 1);
    scope->Dispose();
    EXPECT_EQ(events.SubscribersCount(), 1);

    // One that outlives its aggregator can still be used and disposed.
    auto shortLived = std::make_unique<EventAggregator>();
    const auto leftOver = shortLived->CreateScope();
    leftOver->AddSubscriber<Knock>(porter);
    shortLived.reset();
    leftOver->AddSubscriber<Ring>(porter);
    EXPECT_EQ(leftOver->SubscribersCount(), 2);
    leftOver->Dispose();
    EXPECT_EQ(leftOver->SubscribersCount(), 0);
}

TEST_F(EventsTest, ChangesMadeByAHandlerWaitForTheNextDispatch) {
    std::vector<std::string> reasons;
    SubscriptionToken second;
    // `second` is captured by reference because it is assigned only on the next statement. The
    // handler removed during the first dispatch still hears that one, but not the next.
    EventDispatcher::Subscribe<ChangeSoundStateEvent>([&](const auto&) { EventDispatcher::Unsubscribe(second); });
    second = EventDispatcher::Subscribe<ChangeSoundStateEvent>(
        [&](const auto& event) { reasons.push_back(event.Reason()); });
    EventDispatcher::Dispatch(ChangeSoundStateEvent(true, "first"));
    EventDispatcher::Dispatch(ChangeSoundStateEvent(false, "second"));
    EXPECT_THAT(reasons, ElementsAre("first"));
}

} // namespace
} // namespace yard
