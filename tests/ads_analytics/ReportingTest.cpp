/*
 * Checks which modules sampling blocks, and what the attribution, analytics and crash report code
 * writes to the local back ends. The sampling tests follow a fixed order: register the services,
 * change the A/B record, start the sampling service, then relaunch to see which decisions were
 * kept. The reporting tests call a manager or service directly and read the JSON records back from
 * the back end's sink, picked out by kind. Consent is set by static calls on the managers, so each
 * test that depends on it sets it before logging.
 */
#include "ads_analytics/AdsTest.h"
#include "ads_analytics/ab_tests/AbTestService.h"
#include "ads_analytics/ab_tests/AbTestServiceSettings.h"
#include "ads_analytics/analytics/AnalyticsCache.h"
#include "ads_analytics/analytics/AnalyticsManager.h"
#include "ads_analytics/analytics/SamplingService.h"
#include "ads_analytics/consent/MaxPrivacyService.h"
#include "ads_analytics/mediation/WuxMaxSettings.h"
#include "ads_analytics/reporting/FirebaseAnalyticsServiceImplementor.h"
#include "ads_analytics/reporting/FirebaseManager.h"
#include "ads_analytics/reporting/WuxAdjustManager.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/ioc/Services.h"
#include "framework/state/CustomPlayerPrefs.h"
#include "host/adverts/LocalAdMediation.h"
#include "host/reporting/LocalReporting.h"
#include "host/ui/HostDialogs.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Has to match a key of samplingTestDataPerModule exactly, because the tests look it up with at(),
// which throws on an unknown key.
constexpr const char* kModule = "Modules.Adjust.AdjustAnalyticsServiceImplementor";

// Splits the set-up in two because the sampling service decides as it starts: a test calls
// Prepare, edits the record, and then calls Start. An edit made after Start would come too late
// for that run.
class SamplingTest : public AdsTest {
protected:
    /// Registers a started A/B service whose sampling record the test may change first.
    void Prepare() {
        auto settings = std::make_shared<AbTestServiceSettings>();
        abTests = std::make_shared<AbTestService>();
        bool completed = false;
        abTests->Initialize(settings, Action([&] { completed = true; }));
        // Initialization answers through a callback, so the test runs on until it has come; the
        // sampling record is fetched after that.
        ASSERT_TRUE(RunUntil([&] { return completed; }));
        record = abTests->GetTestData<ModulesSamplingAbTestData>();
        Services::CreateServiceSingleton<IAbTestService, AbTestService>(abTests);
        Services::CreateServiceSingleton<IAnalyticsManager, AnalyticsManager>(std::make_shared<AnalyticsManager>());
    }

    // The reference stays valid until the next Start, which replaces the service, or until the
    // fixture ends.
    SamplingService& Start() {
        sampling = std::make_unique<SamplingService>();
        // An error fails the test, while completion is ignored: callers read the decisions
        // straight after this call, without running a frame.
        sampling->InitializeService(
            Services::Container(), [] {}, [](auto&, auto) { ADD_FAILURE(); });
        return *sampling;
    }

    std::shared_ptr<AbTestService> abTests;
    std::shared_ptr<ModulesSamplingAbTestData> record;
    std::unique_ptr<SamplingService> sampling;
};

// The first run blocks the module at 100 percent. The second run offers 0 percent, and the module
// must still be blocked, which shows that the stored decision wins over the new share.
TEST_F(SamplingTest, ADecisionIsMadeOnceAndKeptAndAKeeperSaysSoOnce) {
    Prepare();
    // With 100 percent the outcome does not depend on a random draw, so the test can expect one
    // answer.
    record->samplingTestDataPerModule.at(kModule).samplingDropPercent = 100;
    SamplingService& first = Start();
    EXPECT_TRUE(first.IsBlockingEventsEnabledForModule(kModule));
    EXPECT_THAT(first.FindBlockedEventsListForModule(kModule), testing::Contains("max_video_show"));
    // A module without a record gets an empty list, not an exception.
    EXPECT_THAT(first.FindBlockedEventsListForModule("Unknown.Module"), IsEmpty());
    // The analytics service's share is 0: it keeps its events, and says so.
    const std::string cached = CustomPlayerPrefs::GetString(CachedEvent::kKey);
    EXPECT_THAT(cached, HasSubstr("Modules.Firebase.FirebaseAnalyticsServiceImplementor"));
    // The blocked module must not appear among the cached announcements; those come from modules
    // that keep their events.
    EXPECT_THAT(cached, Not(HasSubstr(kModule)));

    Relaunch();
    Prepare();
    record->samplingTestDataPerModule.at(kModule).samplingDropPercent = 0;
    EXPECT_TRUE(Start().IsBlockingEventsEnabledForModule(kModule));
}

// In the first run every share is 0, so both modules checked below keep their events. In the
// second run every share is 100 and migration is allowed, yet just one of the two changes to
// blocked. The other holds on to its stored decision, so the permission does not reopen them all.
TEST_F(SamplingTest, AllowedMigrationDecidesTheFirstKeeperAgainOnlyOnce) {
    Prepare();
    for (auto& [name, data] : record->samplingTestDataPerModule) data.samplingDropPercent = 0;
    Start();
    Relaunch();
    Prepare();
    record->isSamplingMigrationAllowed = true;
    for (auto& [name, data] : record->samplingTestDataPerModule) data.samplingDropPercent = 100;
    SamplingService& second = Start();
    EXPECT_TRUE(second.IsBlockingEventsEnabledForModule(kModule));
    EXPECT_FALSE(second.IsBlockingEventsEnabledForModule("Modules.AppsFlyer.AppsFlyerAnalyticsServiceImplementor"));
}

class ReportingTest : public AdsTest {
protected:
    // Returns copies in the order they were written, so records added later do not change a result
    // already taken. A record without a kind counts as having an empty one and is passed over.
    std::vector<Json> Records(JsonLinesSink& sink, const std::string& kind) {
        std::vector<Json> found;
        for (const Json& record : sink.Records()) {
            if (record.value("kind", "") == kind) found.push_back(record);
        }
        return found;
    }

    // The cast is unchecked, so this helper is valid only while the local back end is the current
    // one.
    JsonLinesSink& AttributionSink() {
        return static_cast<LocalAttributionBackend&>(IAttributionBackend::Current()).Sink();
    }
    JsonLinesSink& AnalyticsSink() { return static_cast<LocalAnalyticsBackend&>(IAnalyticsBackend::Current()).Sink(); }
};

TEST_F(ReportingTest, AttributionTakesOnlyEventsWithATokenAndTheFirstTokenOfAName) {
    auto settings = std::make_shared<WuxAdjustSettings>();
    // One name appears twice and one has an empty token, to cover both cases: the first entry of a
    // name is used, and a blank token counts as none.
    settings->eventTokenList = {{"session_start", "one"}, {"session_start", "two"}, {"blank", ""}};
    // A refusal given before Initialize must still reach the sink as a consent record. It does not
    // hold back the events logged below.
    WuxAdjustManager::SetUserConsent(false);
    WuxAdjustManager::Initialize(settings, "device");
    WuxAdjustManager::LogRichEvent("session_start", {{"a", "1"}});
    WuxAdjustManager::LogRichEvent("blank", {});
    WuxAdjustManager::LogRichEvent("unknown", {});
    const auto events = Records(AttributionSink(), "event");
    // Three events were logged, and just session_start has a usable token.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["token"], "one");
    EXPECT_EQ(Records(AttributionSink(), "consent").at(0)["granted"], false);

    ConversionParameters revenue;
    revenue.Set("value", 0.02f);
    revenue.Set("ad_source", std::string("Local"));
    revenue.Set("ad_format", std::string("RewardedVideo"));
    WuxAdjustManager::TrackAdRevenue("ad_impression", revenue);
    const auto paid = Records(AttributionSink(), "ad_revenue");
    ASSERT_EQ(paid.size(), 1u);
    // The amount starts as a float, and 0.02f is not exactly 0.02 as a double, hence the
    // tolerance.
    EXPECT_NEAR(paid[0]["amount"].get<double>(), 0.02, 1e-6);
    // The ad_source parameter becomes the record's network, while ad_format is found among its
    // parameters.
    EXPECT_EQ(paid[0]["network"], "Local");
    EXPECT_EQ(paid[0]["parameters"]["ad_format"], "RewardedVideo");
}

TEST_F(ReportingTest, TheAttributionIdOutlastsRunsAndIsEmptyBeforeTheFirstStart) {
    EXPECT_EQ(WuxAdjustManager::GetAdjustUID(), "");
    WuxAdjustManager::SetUserConsent(true);
    WuxAdjustManager::Initialize(WuxAdjustSettings::SharedInstance(), "device");
    const std::string id = WuxAdjustManager::GetAdjustUID();
    EXPECT_FALSE(id.empty());
    // Leaves time for a delayed user property to show up; a check made at once could pass too
    // early.
    RunSeconds(1.5f);
    EXPECT_EQ(Records(AnalyticsSink(), "user_property").size(), 0u); // Collection is off until consent reaches it.
    Relaunch();
    // The id is read without calling Initialize again, so it has to come from stored state.
    EXPECT_EQ(WuxAdjustManager::GetAdjustUID(), id);
}

TEST_F(ReportingTest, AnalyticsEventsKeepTheirKindsAndAMissingValueIsNull) {
    FirebaseManager::SetUserConsent(true);
    ConversionParameters parameters;
    parameters.Set("none", std::monostate());
    parameters.Set("count", std::int64_t(3));
    parameters.Set("value", 0.5f);
    parameters.Set("text", std::string("x"));
    FirebaseManager::LogEvent("mixed", parameters);
    const auto events = Records(AnalyticsSink(), "event");
    ASSERT_EQ(events.size(), 1u);
    // Comparing the dumped text checks types and order together: 3 stays an integer, the missing
    // value becomes the text "null" in quotes, and the keys keep the order in which they were set.
    // The value 0.5 is exact as a float, so it prints without stray digits.
    EXPECT_EQ(events[0]["parameters"].dump(), R"({"none":"null","count":3,"value":0.5,"text":"x"})");

    FirebaseManager::SetUserConsent(false);
    FirebaseManager::LogEvent("dropped", {});
    // The count stays at 1: an event logged after the refusal is not recorded.
    EXPECT_EQ(Records(AnalyticsSink(), "event").size(), 1u);
}

TEST_F(ReportingTest, TheAnalyticsServicePassesCrashReportsAndTheSuitesOtherServicesThrough) {
    FirebaseAnalyticsServiceImplementor service(WuxFirebaseSettings::SharedInstance());
    service.SetCrashlyticsUserMetadata("build", "7");
    service.SetCrashlyticsUserId("player");
    service.LogException(std::runtime_error("boom"));
    auto& crashes = static_cast<LocalCrashReports&>(ICrashReports::Current()).Sink();
    ASSERT_EQ(Records(crashes, "key").size(), 1u);
    EXPECT_EQ(Records(crashes, "key")[0]["value"], "7");
    EXPECT_EQ(Records(crashes, "user_id").at(0)["id"], "player");
    EXPECT_EQ(Records(crashes, "error").at(0)["message"], "boom");

    // The suite offers no remote settings, accounts, stored data or instance ids: each answers empty, and at once.
    EXPECT_EQ(service.GetRemoteSettingsFloat("k"), 0);
    EXPECT_EQ(service.GetRemoteSettingsInt("k"), 0);
    EXPECT_FALSE(service.GetRemoteSettingsBool("k"));
    EXPECT_EQ(service.GetRemoteSettingsString("k"), "");
    EXPECT_FALSE(service.IsLoggedIn());
    // The callbacks write to this local list and no frame is run before it is checked, so each
    // answer has to arrive within its own call.
    std::vector<std::string> answers;
    service.SignIn("token", [&](bool ok) { answers.push_back("signed in " + strings::FormatBool(ok)); });
    service.SetUserData("data", [&](bool ok) { answers.push_back("stored " + strings::FormatBool(ok)); });
    service.GetUserData([&](const std::string& data) { answers.push_back("data '" + data + "'"); });
    service.FetchInstanceId([&](const std::string& id) { answers.push_back("id '" + id + "'"); });
    EXPECT_THAT(answers, ::testing::ElementsAre("signed in False", "stored False", "data ''", "id ''"));
}

TEST_F(ReportingTest, TheSpareModulesRecordNothingAndTheCrashReportOneRaisesWhatItIsGiven) {
    FirebaseAnalyticsDummy analytics;
    analytics.SetUserConsent(true);
    analytics.LogEvent("ignored", {});
    analytics.SetUserId("player");
    EXPECT_TRUE(AnalyticsSink().Records().empty());
    FirebaseCrashlyticsDummy crashes;
    try {
        // A logic_error goes in and a runtime_error with the same text must come out. The two
        // types are unrelated, so rethrowing the original would miss the handler below.
        crashes.LogException(std::logic_error("lost save"));
        ADD_FAILURE() << "nothing raised";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "lost save");
    }
}

TEST_F(ReportingTest, ConsentFollowsEachVendorsAnswerUnlessOverridden) {
    // The list mixes an exact name, one in lower case and one that matches no manager here; the
    // calls below must cope with all three.
    WuxMaxSettings::Instance().ConsentApiClasses = {"FirebaseManager", "wuxadjustmanager", "Missing"};
    // Passing true overrides the vendors: the result is true although nobody has answered.
    EXPECT_TRUE(MaxPrivacyService::SetUserConsent(true));
    // Nobody has answered yet: each vendor counts as a refusal.
    EXPECT_FALSE(MaxPrivacyService::SetUserConsent(false));
    auto& mediation = static_cast<LocalAdMediation&>(IAdMediation::Current());
    mediation.ShowConsentDialog(nullptr);
    HostDialogs::Current().Press(HostButtonSlot::Positive);
    EXPECT_EQ(mediation.VendorConsent(229), true);
    EXPECT_EQ(mediation.VendorConsent(2822), true);
    // The same argument gave false before the dialog. Now that both vendors have a yes, false no
    // longer means refusal but leaves the decision to their answers.
    EXPECT_TRUE(MaxPrivacyService::SetUserConsent(false));
}

} // namespace
} // namespace yard
