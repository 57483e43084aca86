/*
 * Runs the whole start-up queue against the local back ends and checks the state it leaves:
 * offline, after a refused consent dialog, and through a shown advert whose revenue is reported.
 * Each run registers the settings, applies the queue's configuration and runs frames until the
 * completion callback sets a flag. A hook called while waiting lets a test answer dialogs that
 * hold the queue up. What happened is then read from the sinks, the player preferences and the
 * reporting switches.
 */
#include "ads_analytics/AdsAnalyticsSettings.h"
#include "ads_analytics/AdsTest.h"
#include "ads_analytics/ab_tests/AbTestServiceSettings.h"
#include "ads_analytics/ads/AdvertisingAbTestData.h"
#include "ads_analytics/ads/AdvertisingManagerSettings.h"
#include "ads_analytics/analytics/AnalyticsManager.h"
#include "ads_analytics/consent/MaxPrivacyService.h"
#include "ads_analytics/mediation/MaxAdvertisingServiceImplementor.h"
#include "ads_analytics/reporting/AdRevenueTracker.h"
#include "ads_analytics/reporting/FirebaseAnalyticsServiceImplementor.h"
#include "ads_analytics/reporting/FirebaseManager.h"
#include "ads_analytics/reporting/WuxAdjustManager.h"
#include "engine/async/Workers.h"
#include "engine/net/Connectivity.h"
#include "framework/init_queue/InitializationQueue.h"
#include "framework/init_queue/InitializationQueueConfiguration.h"
#include "framework/ioc/Services.h"
#include "framework/scheduler/Scheduler.h"
#include "framework/state/CustomPlayerPrefs.h"
#include "host/adverts/LocalAdMediation.h"
#include "host/reporting/EngineReporting.h"
#include "host/reporting/LocalReporting.h"
#include "host/ui/HostDialogs.h"

namespace yard {
namespace {

using testing::Contains;
using testing::IsEmpty;

class StartUpTest : public AdsTest {
protected:
    /// Registers the settings as the game does and runs the start-up queue of the game's configuration.
    bool RunStartUp(ConsentGeography geography = ConsentGeography::Other) {
        // Set before the queue starts, because the consent step depends on the geography.
        static_cast<LocalAdMediation&>(IAdMediation::Current()).settings.geography = geography;
        RegisterAdsAnalyticsSettings({.advertisingAbTestData = {std::make_shared<DefaultAdvertisingTestData>()},
                                      .placements = {{AdModule::RewardedVideo, "BuddyRecover", "Default", {}, nullptr}},
                                      .projectName = "kelp"});

        // Cleared on each call, since a test may run start-up again after a relaunch and would
        // otherwise see the earlier success.
        completed = false;
        // Both handlers are attached before Apply, so nothing that happens while the queue is
        // being started can be missed.
        InitializationQueue::Instance()
            .SetOnComplete(Action([this] { completed = true; }))
            .SetOnError([](const ServiceObject&, InitializationStatus status) {
                ADD_FAILURE() << "start-up failed: " << EnumName(status);
            })
            .Apply(InitializationQueueConfiguration::Instance());
        return RunUntil([this] {
            // Called before the flag is tested, so a test can press a dialog button that the queue
            // is waiting for.
            if (eachFrame) eachFrame();
            return completed;
        });
    }

    // Lists the names in the order they were recorded, with repeats; records of other kinds, such
    // as user properties, are left out.
    std::vector<std::string> AnalyticsEvents() {
        std::vector<std::string> names;
        for (const Json& record : static_cast<LocalAnalyticsBackend&>(IAnalyticsBackend::Current()).Sink().Records()) {
            if (record.value("kind", "") == "event") names.push_back(record["name"].get<std::string>());
        }
        return names;
    }

    bool completed = false;
    std::function<void()> eachFrame;
};

// Counts the registered services at the moment the line is logged: one has been added by then, and
// three by the end of the call. Moving the log line or the registrations changes these numbers.
TEST_F(StartUpTest, TheSettingsSayWhenTheAdvertsAreSetAndTheAnalyticsAndTestsAreNext) {
    const int before = Services::Container().Count();
    // Stays empty if the line is never logged, and an empty optional does not equal before + 1, so
    // that case fails too.
    std::optional<int> registeredAtLine;
    const Subscription listening = Log::Listen([&](const LogEntry& entry) {
        if (entry.message == "AbTestsInitialized") registeredAtLine = Services::Container().Count();
    });
    RegisterAdsAnalyticsSettings({.projectName = "kelp"});
    EXPECT_EQ(registeredAtLine, before + 1);
    EXPECT_EQ(Services::Container().Count(), before + 3);
}

TEST_F(StartUpTest, AFirstStartOfflineReachesTheEndAndReportsHardcoded) {
    // Comes before start-up, so that the queue never sees a connection.
    Connectivity::Override(NetworkKind::None);
    ASSERT_TRUE(RunStartUp());
    RunFrames(3);
    const auto events = AnalyticsEvents();
    EXPECT_THAT(events, Contains("ab_test_join"));
    EXPECT_THAT(events, Contains("session_start"));
    EXPECT_TRUE(EngineReporting::Current().isAnalyticsEnabled);
    EXPECT_NE(Services::AdvertisingManager(), nullptr);
    // The override is static state and would otherwise carry over into later tests.
    Connectivity::Override(std::nullopt);
}

TEST_F(StartUpTest, ARefusalUnderTheConsentRulesKeepsCollectionOffAndStartUpGoesOn) {
    bool asked = false;
    // The dialog comes while the queue waits for consent.
    eachFrame = [&] {
        // There is no dialog on many frames, so the hook does nothing until one is in front.
        if (!HostDialogs::Current().Front()) return;
        asked = true;
        HostDialogs::Current().Press(HostButtonSlot::Negative);
    };
    // A refusal must let the queue finish; it is an answer, not an error.
    ASSERT_TRUE(RunStartUp(ConsentGeography::Gdpr));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(CustomPlayerPrefs::GetBool(MaxPrivacyService::kFirstPopupShownKey));
    EXPECT_FALSE(EngineReporting::Current().isAnalyticsEnabled);
    EXPECT_FALSE(static_cast<LocalAnalyticsBackend&>(IAnalyticsBackend::Current()).IsCollecting());
    EXPECT_TRUE(MaxPrivacyService::Instance()->IsCmpAvailableForUser());

    Relaunch();
    // The hook is still installed and would set this again if a dialog appeared. That it stays
    // false shows the first answer was remembered across the relaunch.
    asked = false;
    ASSERT_TRUE(RunStartUp(ConsentGeography::Gdpr));
    EXPECT_FALSE(asked);
}

TEST_F(StartUpTest, AnAdvertsRevenueReachesBothServicesAndAddsUp) {
    ASSERT_TRUE(RunStartUp());
    RunFrames(3);
    // The callback holds its own share of the list, so an answer that comes late still has a valid
    // place to go.
    auto answers = std::make_shared<std::vector<AdActionResultType>>();
    Services::AdvertisingManager()->TryShowAdByModule(
        AdModule::RewardedVideo, "BuddyRecover", [answers](AdActionResultType result) { answers->push_back(result); });
    RunSeconds(6);
    // Worker jobs are finished first and frames run after them, so results handed back to the
    // frame loop are dealt with before the checks.
    Workers::Drain();
    RunFrames(2);
    EXPECT_THAT(*answers, testing::ElementsAre(AdActionResultType::Success));

    Json impression;
    for (const Json& record : static_cast<LocalAnalyticsBackend&>(IAnalyticsBackend::Current()).Sink().Records()) {
        if (record.value("name", "") == "ad_impression") impression = record["parameters"];
    }
    // The value stays null if no impression was recorded; stopping here keeps the lookups below
    // from running on it.
    ASSERT_TRUE(impression.is_object());
    EXPECT_EQ(impression["ad_platform"], "max");
    EXPECT_EQ(impression["currency"], "USD");
    EXPECT_NEAR(impression["value"].get<double>(), 0.02, 1e-6);
    EXPECT_THAT(AnalyticsEvents(), Contains("af_max_ilrd_revenue"));
    EXPECT_THAT(AnalyticsEvents(), Contains("max_video_show"));

    int revenues = 0;
    for (const Json& record : static_cast<LocalAttributionBackend&>(IAttributionBackend::Current()).Sink().Records()) {
        if (record.value("kind", "") == "ad_revenue") ++revenues;
    }
    EXPECT_GE(revenues, 1);
    // The total equals one payment of 0.02. Counting the same advert twice would give 0.04, far
    // outside the tolerance.
    EXPECT_NEAR(CustomPlayerPrefs::GetFloat(AdRevenueTracker::kTotalRevenueKey), 0.02f, 1e-4);
}

} // namespace
} // namespace yard
