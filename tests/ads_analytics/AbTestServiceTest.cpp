#include "ads_analytics/AdsTest.h"
#include "ads_analytics/ab_tests/AbTestManifest.h"
#include "ads_analytics/ab_tests/AbTestService.h"
#include "ads_analytics/ab_tests/AbTestServiceSettings.h"
#include "ads_analytics/ab_tests/ApiClient.h"
#include "engine/core/Random.h"
#include "engine/net/Connectivity.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/abstraction/AbTestRecords.h"
#include "framework/ioc/Services.h"
#include "framework/state/DataStateService.h"
#include "support/StubServer.h"

namespace yard {

struct TunedData : virtual IAbTestData {
    int count = 3;
    float delay = 30;
    bool isOn = false;
    std::vector<std::string> names{"a"};

    static void Describe(TypeBuilder<TunedData>& type) {
        type.Field("count", &TunedData::count);
        type.Field("delay", &TunedData::delay);
        type.Field("isOn", &TunedData::isOn);
        type.Field("names", &TunedData::names);
    }
};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kManifestPath = "/v2/android/kelp.json";

/// Keeps the events that the client reports.
class EventLog final : public IEventLogger {
public:
    std::vector<std::pair<std::string, EventParameters>> events;
    void SendEvent(const std::string& eventName, const EventParameters& parameters) override {
        events.emplace_back(eventName, parameters);
    }
};

class AbTestServiceTest : public AdsTest {
protected:
    AbTestServiceTest() { TypeRegistry::Global().Add<TunedData>(); }

    /// Starts a service, as the queue does, and waits for it.
    /// The time limit runs on the engine's clock, which these tests turn far faster than the loopback server answers
    /// under load; only the test of a stalled server keeps the game's limit.
    std::shared_ptr<AbTestService> Start(const std::string& endpoint, int timeoutSeconds = kPatientTimeoutSeconds) {
        auto settings = std::make_shared<AbTestServiceSettings>();
        settings->SetEndpoint(endpoint);
        settings->SetManifestRequestingTimeout(timeoutSeconds);
        settings->SetProjectName("kelp");
        settings->SetEventLogger(log);
        settings->SetTestData({data});
        auto service = std::make_shared<AbTestService>();
        bool completed = false;
        service->Initialize(settings, Action([&] { completed = true; }));
        EXPECT_TRUE(RunUntilAnswered([&] { return completed; }));
        return service;
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& [name, parameters] : log->events) names.push_back(name);
        return names;
    }

    static constexpr int kPatientTimeoutSeconds = 3600;

    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
    std::shared_ptr<TunedData> data = std::make_shared<TunedData>();
    StubServer server;
};

TEST_F(AbTestServiceTest, AFirstRunOfflineStaysHardcodedForGood) {
    Connectivity::Override(NetworkKind::None);
    const auto service = Start("");
    EXPECT_TRUE(service->IsReady());
    EXPECT_EQ(service->CurrentGroupName(), "hardcoded");
    EXPECT_EQ(service->GetTestData<TunedData>(), data);
    ASSERT_THAT(EventNames(), ElementsAre("ab_test_join"));
    const EventParameters& join = log->events[0].second;
    EXPECT_EQ(join.at("af_param_group"), "hardcoded");
    EXPECT_EQ(join.at("af_param_hc"), "1");
    EXPECT_EQ(join.at("af_error_description"), ApiClient::kNoInternetDescription);
    Connectivity::Override(std::nullopt);

    Relaunch();
    log->events.clear();
    server.Reply(kManifestPath, 200, R"({"config": {"Version": "3", "Data": {"count": 9}},
        "ab_test": {"percent": 100, "data": {"A": {"distributionPercent": 100, "isOn": true}}}})");
    const auto again = Start(server.Url("/v2"));
    EXPECT_EQ(again->CurrentGroupName(), "hardcoded");
    EXPECT_EQ(data->count, 9);
    EXPECT_FALSE(data->isOn);
    EXPECT_THAT(EventNames(), ElementsAre("config_change"));
}

TEST_F(AbTestServiceTest, TheGroupIsDrawnOnceAndItsValuesWinOverTheConfiguration) {
    server.Reply(kManifestPath, 200,
                 R"({"config": {"Version": "1", "Data": {"count": 5, "delay": 12.5, "isOn": false}},
                     "ab_test": {"percent": 100, "data": {"A": {"distributionPercent": 100, "isOn": true, "names": ["x", "y"]}}}})",
                 {{"ETag", "\"v1\""}});
    Start(server.Url("/v2"));
    EXPECT_EQ(server.Requests().at(0).get_header_value("If-None-Match"), "\"\"");
    EXPECT_EQ(data->count, 5);
    EXPECT_EQ(data->delay, 12.5f);
    EXPECT_TRUE(data->isOn);
    EXPECT_THAT(data->names, ElementsAre("x", "y"));
    ASSERT_THAT(EventNames(), ElementsAre("ab_test_join"));
    EXPECT_EQ(log->events[0].second.at("af_param_group"), "A");
    EXPECT_EQ(log->events[0].second.at("af_param_hc"), "0");

    Relaunch();
    log->events.clear();
    data = std::make_shared<TunedData>();
    server.Reply(kManifestPath, 304);
    const auto again = Start(server.Url("/v2"));
    EXPECT_EQ(server.Requests().back().get_header_value("If-None-Match"), "\"v1\"");
    EXPECT_THAT(EventNames(), IsEmpty());
    EXPECT_TRUE(data->isOn);
    EXPECT_EQ(data->count, 5);
    ASSERT_NE(again->RemoteManifestModel(), nullptr);
}

TEST_F(AbTestServiceTest, AnAnswerWithoutAManifestJoinsTheDefaultAndLeavesNoServerManifest) {
    server.Reply(kManifestPath, 200, R"({"config": {"Version": "1", "Data": {"count": 4}}})");
    Start(server.Url("/v2"));
    ASSERT_EQ(data->count, 4);
    ASSERT_NE(DataStateService::Instance().Get<std::string>(ApiClient::kStorageKey, ""), "");

    // A fresh installation meets a broken answer: the server did answer, so the join reports no failure.
    DataStateService::Instance().Remove(AbTestService::kServiceDataKey);
    Relaunch();
    log->events.clear();
    server.Reply(kManifestPath, 200, "{not json");
    const auto service = Start(server.Url("/v2"));
    EXPECT_EQ(service->CurrentGroupName(), "hardcoded");
    ASSERT_THAT(EventNames(), ElementsAre("ab_test_join"));
    const EventParameters& join = log->events[0].second;
    EXPECT_EQ(join.at("af_param_group"), "hardcoded");
    EXPECT_EQ(join.at("af_param_hc"), "0");
    EXPECT_EQ(join.at("af_error_description"), "");
    EXPECT_EQ(DataStateService::Instance().Get<std::string>(ApiClient::kStorageKey, ""), "");
    EXPECT_EQ(service->RemoteManifestModel(), nullptr);
}

TEST_F(AbTestServiceTest, AValueOfTheWrongKindKeepsItsDefaultAndTheRestIsRead) {
    server.Reply(kManifestPath, 200,
                 R"({"config": {"Version": "1", "Data": {"Count": "many", "DELAY": 7, "names": null, "other": 1}}})");
    const auto service = Start(server.Url("/v2"));
    EXPECT_TRUE(service->IsReady());
    EXPECT_EQ(data->count, 3);
    EXPECT_EQ(data->delay, 7.0f);
    EXPECT_THAT(data->names, ElementsAre("a"));
}

TEST_F(AbTestServiceTest, AStalledServerHoldsStartUpForTheTimeLimitOnly) {
    server.Stall(kManifestPath);
    const auto service = Start(server.Url("/v2"), AbTestServiceSettings::kDefaultTimeoutSeconds);
    EXPECT_TRUE(service->IsReady());
    ASSERT_THAT(EventNames(), ElementsAre("ab_test_join"));
    EXPECT_EQ(log->events[0].second.at("af_error_description"), ApiClient::kTimeoutDescription);
}

TEST_F(AbTestServiceTest, RecordsAreFoundByTheirClassOrABase) {
    const auto service = Start("");
    EXPECT_EQ(service->GetTestData<IAbTestData>(), service->TestsData()->begin()->second);
    EXPECT_NE(service->GetTestData<ModulesSamplingAbTestData>(), nullptr);
    EXPECT_THROW(service->GetTestData<RemoteAvailabilityAbTestData>(), std::out_of_range);
    AbTestService notStarted;
    EXPECT_THROW(notStarted.GetTestData<TunedData>(), std::logic_error);
}

TEST(AbTestManifestTest, GroupsAreDrawnByWeightFromTheSmallest) {
    AbTestDataModel model;
    model.SetPercent(100);
    model.SetData(Json::parse(R"({"big": {"distributionPercent": 70}, "small": {"distributionPercent": 30},
                                  "none": {}})"));
    std::map<std::string, int> counts;
    Random::Seed(7);
    for (int draw = 0; draw < 1000; ++draw) ++counts[model.GetRandomTestData().first];
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts["small"], 300, 60);
    model.SetPercent(0);
    EXPECT_EQ(model.GetRandomTestData().first, "");
}

} // namespace
} // namespace yard

#include "ads_analytics/ab_tests/AbTestDemo.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

TEST_F(AdsTest, TheDemoLogsItsRecordWithTheDefaultsWhenNoManifestComes) {
    SceneObject::Create("Demo").AddComponent<DemoController>();
    EXPECT_TRUE(RunUntil([&] { return Logged("AllowsInactivityInterstitial = False"); }));
    EXPECT_TRUE(
        Logged("MinLevelForInterstitialShowing = 4\nMatchesBetweenInterstitials = 3\n"
               "DelayBetweenInterstitials = 60\nMinLevelForBannerShowing = 2"));
    EXPECT_EQ(DemoAnalyticsService::Describe("ping", {}), "log event 'ping'");
    EXPECT_EQ(DemoAnalyticsService::Describe("ping", {{"a", "1"}, {"b", "2"}}), "log event 'ping' (a = '1', b = '2')");
}

} // namespace
} // namespace yard

#include "host/HostSettings.h"

namespace yard {
namespace {

TEST_F(AdsTest, TheManifestsLieBelowTheSecondVersionOfTheHostsAddress) {
    HostSettings::Current().manifestUrl = "https://manifests.example";
    EXPECT_EQ(AbTestServiceSettings().Endpoint(), "https://manifests.example/v2");
    HostSettings::Current().manifestUrl = "";
    EXPECT_EQ(AbTestServiceSettings().Endpoint(), "");
}

} // namespace
} // namespace yard
