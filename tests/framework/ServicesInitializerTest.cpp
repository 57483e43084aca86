/*
 * Drives a ServicesInitializer with fake wrappers and checks the order in which they start, the
 * threads they are called on and the status that comes out. A wrapper logs its calls, the test
 * answers for it from another thread, and the initializer's hooks and event write the outcome into
 * one string. Answers take effect as frames run, so RunFrames belongs between an answer and its
 * check.
 */
#include <thread>

#include "FrameworkTest.h"
#include "engine/async/Workers.h"
#include "framework/abstraction/Privacy.h"
#include "framework/init_queue/ServicesInitializer.h"
#include "framework/ioc/Services.h"

namespace yard {
namespace {

using Status = InitializationStatus;

struct FakeWrapper : ServicesInitialization::IInitializable {
    bool onWorker = false;
    std::string throwsIn;
    std::string calls;

    bool IsAsyncInitializationEnabled() const override { return onWorker; }
    void PreInitialize() override { Note("pre"); }
    void SetUserConsent(bool given) override { Note(given ? "consent" : "refusal"); }
    void Initialize() override { Note("start"); }

    // The call is logged before the throw, so a wrapper that fails still shows how far it got. A
    // star marks a call off the main thread.
    void Note(const std::string& call) {
        calls += call + (MainThread::IsCurrent() ? " " : "* ");
        if (call == throwsIn) throw std::runtime_error(call);
    }
    void Answer(Status status) {
        // The temporary jthread joins at the end of this statement: the answer comes from another
        // thread, yet is handed over before Answer returns, and the captured references stay
        // valid.
        std::jthread([&] { OnServiceInitialized(*this, status); });
    }
};

struct RecordingInitializer : ServicesInitializer {
    std::string results;

    RecordingInitializer() {
        OnInitialized +=
            [this](Status status) { results += MainThread::IsCurrent() ? EnumName(status) : "wrong thread"; };
    }
    void BeforeInitializationCallback(Status) override { results += '('; }
    void AfterInitializationCallback(Status) override { results += ')'; }
};

class ServicesInitializerTest : public FrameworkTest {
protected:
    RecordingInitializer initializer;
    std::shared_ptr<FakeWrapper> a = std::make_shared<FakeWrapper>(), b = std::make_shared<FakeWrapper>(),
                                 c = std::make_shared<FakeWrapper>();
};

TEST_F(ServicesInitializerTest, AnEmptyListIsAnsweredAtOnce) {
    initializer.Initialize({});
    // There is no closing bracket, as AfterInitializationCallback has not run when Initialize
    // returns.
    EXPECT_EQ(initializer.results, "(None");
}

TEST_F(ServicesInitializerTest, AnnouncesOneResultOnTheMainThreadAfterTheLastAnswer) {
    Time::SetScale(0);
    b->onWorker = true;
    // The wrapper a is listed twice but gets one consent and one start.
    initializer.Initialize({a, b, c, a});
    EXPECT_EQ(c->calls, "") << "it waits for the worker";
    RunFrames(2);
    EXPECT_EQ(a->calls + b->calls + c->calls, "consent start pre consent* start* consent start ");

    a->Answer(Status::Warning);
    b->Answer(Status::Skipped);
    RunFrames();
    c->Answer(Status::Success);
    EXPECT_EQ(initializer.results, "");
    RunFrames(2);
    EXPECT_EQ(initializer.results, "(Success)");
    EXPECT_THAT(initializer.AvailableServices(), ElementsAre(a, c));
}

TEST_F(ServicesInitializerTest, AWrapperThatThrowsHasFailedAndTheRestStillStart) {
    Services::CreateServiceSingleton<IPrivacyManager, IPrivacyManager>();
    a->throwsIn = "start";
    b->onWorker = true;
    b->throwsIn = "pre";
    initializer.Initialize({a, b, c});
    // PreInitialize runs on the main thread, so b has failed before any worker is needed and c
    // starts without a frame passing.
    EXPECT_EQ(c->calls, "start ") << "consent is the consent manager's business";
    c->Answer(Status::Success);
    RunFrames();
    EXPECT_EQ(initializer.results, "(Failed)");

    initializer.Initialize({c});
    c->Answer(Status::Success);
    RunFrames();
    EXPECT_EQ(initializer.results, "(Failed)(Failed)") << "a failure is never forgotten";
}

} // namespace
} // namespace yard
