/*
 * Follows analytics events from the manager to a service. While no processor is registered,
 * AnalyticsManager keeps what it is given in player prefs, where it survives a relaunch; once a
 * processor is up, the next send passes the kept events on ahead of the new one. StartProcessor()
 * brings a processor up over a recording service, and tests clear what start-up recorded before
 * they compare lists. The rest covers the stored install data, the first session event and a
 * service that fails to start.
 */
#include "ads_analytics/AdsTest.h"
#include "ads_analytics/analytics/AnalyticsManager.h"
#include "ads_analytics/analytics/AnalyticsProcessor.h"
#include "ads_analytics/analytics/CommonEvents.h"
#include "ads_analytics/reporting/FirebaseAnalyticsServiceImplementor.h"
#include "engine/core/Clock.h"
#include "framework/ioc/Services.h"
#include "framework/state/CustomPlayerPrefs.h"
#include "platform/foundation/storage/PersistentStorage.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class AnalyticsManagerTest : public AdsTest {
protected:
    /// Starts a processor over the service and registers it, as the start-up queue does.
    std::shared_ptr<AnalyticsProcessor> StartProcessor(std::shared_ptr<IAnalyticsService> service) {
        auto processor = std::make_shared<AnalyticsProcessor>();
        bool completed = false;
        auto settings = std::make_shared<AnalyticsManagerSettings>(AnalyticsServiceList{std::move(service)});
        // The processor is handed only the container, so the settings that list its services are
        // registered before it is initialised.
        Services::CreateServiceSingleton<IAnalyticsManagerSettings, AnalyticsManagerSettings>(settings);
        // The queue registers the processor inside its completion, before the tracking starts.
        processor->InitializeService(
            Services::Container(),
            [&] {
                completed = true;
                Services::CreateServiceSingleton<IAnalyticsProcessor, AnalyticsProcessor>(processor);
            },
            [](auto&, auto) { ADD_FAILURE(); });
        EXPECT_TRUE(RunUntil([&] { return completed; }));
        return processor;
    }
};

TEST_F(AnalyticsManagerTest, EarlyEventsOutlastARestartAndComeFirstInTheirOrder) {
    {
        // The inner scope destroys this manager before the relaunch, so that the stored cache
        // alone can carry the events over.
        AnalyticsManager early;
        early.SendEvent("first");
        // Addressed to one service type that this test does not start, so it must stay in the
        // cache without holding up "second" behind it.
        early.SendEvent(TypeIdOf<FirebaseAnalyticsServiceImplementor>(), "for_a_service_that_never_starts");
        early.SendEvent("second");
        early.SetUserProperty("colour", "blue");
    }
    Relaunch();

    AnalyticsManager manager;
    auto service = std::make_shared<RecordingAnalyticsService>();
    StartProcessor(service);
    // Drops what start-up itself recorded. As "first" and "second" still appear below, it is the
    // next send that empties the cache and not the start of the processor.
    service->events.clear();
    manager.SendEvent("third");

    EXPECT_THAT(service->events, ElementsAre("first", "second", "third"));
    // The typed one waits for its service; the property waits for the next property.
    EXPECT_TRUE(CustomPlayerPrefs::HasKey(CachedEvent::kKey));
    EXPECT_TRUE(CustomPlayerPrefs::HasKey(CachedUserProperty::kKey));
    // Sending any property first passes on the kept ones, so "colour" arrives before "size" and
    // the cache key disappears.
    manager.SetUserProperty("size", "large");
    EXPECT_THAT(service->properties, ElementsAre(std::pair<std::string, std::string>("colour", "blue"),
                                                 std::pair<std::string, std::string>("size", "large")));
    EXPECT_FALSE(CustomPlayerPrefs::HasKey(CachedUserProperty::kKey));
}

TEST_F(AnalyticsManagerTest, AnUnreadableCacheIsDroppedAndWrittenAfresh) {
    // A JSON array cut off in its first object, which cannot be parsed. The manager has to discard
    // it and start a new cache, or "after" would be lost as well.
    CustomPlayerPrefs::SetString(CachedEvent::kKey, "[{\"type\": 5");
    AnalyticsManager manager;
    manager.SendEvent("after");
    auto service = std::make_shared<RecordingAnalyticsService>();
    StartProcessor(service);
    service->events.clear();
    manager.SendEvent("later");
    EXPECT_THAT(service->events, ElementsAre("after", "later"));
}

TEST_F(AnalyticsManagerTest, InstallDataIsMadeOnceAndRemadeWhenHalfOfItIsMissing) {
    const InstallData first = AnalyticsProcessor::GetInstallData();
    EXPECT_THAT(first.uid, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_THAT(first.date, MatchesRegex("[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
    Relaunch();
    // The same id after a relaunch shows that it was read back from storage and not made again.
    EXPECT_EQ(AnalyticsProcessor::GetInstallData().uid, first.uid);

    // Removes the date and leaves the id. The two count only as a pair, so the remaining id is not
    // reused: both are made anew and the new id replaces the stored one.
    PersistentStorage::Remove(AnalyticsProcessor::kInstallDateKey);
    const InstallData remade = AnalyticsProcessor::GetInstallData();
    EXPECT_NE(remade.uid, first.uid);
    EXPECT_EQ(PersistentStorage::Get(AnalyticsProcessor::kInstallIdKey), remade.uid);
    EXPECT_FALSE(remade.date.empty());
}

TEST_F(AnalyticsManagerTest, TheProcessorStartsTrackingWithASessionOnceItsServicesAreUp) {
    auto service = std::make_shared<RecordingAnalyticsService>();
    StartProcessor(service);
    // Tracking starts after the completion callback, so the session event needs these frames to
    // arrive.
    RunFrames(2);
    // Nothing is sampled while no sampling service is registered.
    EXPECT_THAT(service->events, ElementsAre("session_start"));
    EXPECT_FALSE(CommonEvents::SessionId().empty());
    EXPECT_TRUE(CommonGameAnalyticsTracker::FirstLaunchDate().has_value());
}

TEST_F(AnalyticsManagerTest, AFailedServiceFailsTheProcessor) {
    auto service = std::make_shared<RecordingAnalyticsService>();
    service->answer = InitializationStatus::Failed;
    auto settings = std::make_shared<AnalyticsManagerSettings>(AnalyticsServiceList{service});
    Services::CreateServiceSingleton<IAnalyticsManagerSettings, AnalyticsManagerSettings>(settings);
    // Set up by hand because StartProcessor() treats the error callback as a test failure, while
    // here the completion callback is the one that must not run.
    AnalyticsProcessor processor;
    std::optional<InitializationStatus> error;
    processor.InitializeService(
        Services::Container(), [] { ADD_FAILURE(); }, [&](auto&, InitializationStatus status) { error = status; });
    EXPECT_TRUE(RunUntil([&] { return error.has_value(); }));
    EXPECT_EQ(error, InitializationStatus::Failed);
}

} // namespace
} // namespace yard
