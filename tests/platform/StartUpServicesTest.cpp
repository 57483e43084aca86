/*
 * Runs the start-up services against a stub server and a simulated clock, then checks what they
 * ask, store and show. Start points both service addresses at the stub, calls InitializeService
 * and notes completion in `completed`; a reported failure fails the test. A service may complete
 * before its reply arrives, so the tests run frames until the effect can be seen. UpdateCheckTest
 * adds a launch per case on the same fixture and reads the result from either `completed` or the
 * dialog in front.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/Connectivity.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/abstraction/IAbTestService.h"
#include "framework/helpers/Errors.h"
#include "framework/init_queue/InitializationQueue.h"
#include "framework/init_queue/InitializationQueueConfiguration.h"
#include "framework/ioc/Services.h"
#include "framework/scheduler/IScheduler.h"
#include "host/system/HostSystem.h"
#include "host/ui/HostDialogs.h"
#include "platform/PlatformTest.h"
#include "platform/device/AdvertisingIdentifierService.h"
#include "platform/device/CheckServerTimeService.h"
#include "platform/device/InAppUpdateChecker.h"
#include "platform/native/Reachability.h"
#include "platform/native/TargetSettings.h"
#include "support/StubServer.h"

namespace yard {
namespace {

using testing::ElementsAre;

// The stub is told its replies by path alone; the query string shows up in the recorded request
// target.
constexpr const char* kTimePath = "/v1/info/time";
constexpr const char* kStorePath = "/store/apps/details";

class StartUpServicesTest : public PlatformTest {
protected:
    // Clears `completed` first, so that a second service started in the same test can't pass on
    // the result of the first. The callback captures the fixture, which has to outlive the
    // service's use of it.
    void Start(IInitializableService& service) {
        HostSettings::Current().timeServiceUrl = HostSettings::Current().storeUrl = server.Url();
        completed = false;
        service.InitializeService(
            Services::Container(), [this] { completed = true; }, [](auto&, auto) { ADD_FAILURE(); });
    }

    // Five minutes ahead of the server time used below, so a service that merely echoed the device
    // clock would fail.
    SimulatedClock clock{DateTime(2024, 1, 2, 3, 9, 5, DateKind::Utc)};
    StubServer server;
    bool completed = false;
};

TEST_F(StartUpServicesTest, TheServersTimeCorrectsTheClockAndIsAFloorInLaterRuns) {
    const DateTime serverTime(2024, 1, 2, 3, 4, 5, DateKind::Utc);
    server.Reply(kTimePath, 200, R"("2024-01-02T03:04:05.000Z")");
    CheckServerTimeService service;
    Start(service);
    // Completion is expected before a single frame has run: start-up doesn't wait for the server.
    EXPECT_TRUE(completed);

    ASSERT_TRUE(RunUntilAnswered([&] { return service.RealUtcTime() == serverTime; }));
    // The build is made by BuildName: the part of the application id after its second dot, "game",
    // followed by the version "1.2.0".
    EXPECT_EQ(server.Requests()[0].target, "/v1/info/time?build=game1.2.0");
    // The correction is an offset that moves with the clock: the device now reads 04:09:05 and the
    // service 04:04:05.
    clock.Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(service.CheckedDate(), serverTime.AddHours(1));

    // The device clock now stands a day before the server's time. The new service below is not
    // started, so its answer can come only from what the earlier run stored. That is the server's
    // reply, 03:04:05, and not the later 04:04:05 that CheckedDate gave.
    clock.Set(serverTime.AddDays(-1));
    Relaunch();
    EXPECT_EQ(CheckServerTimeService().CheckedDate(), serverTime);
}

TEST_F(StartUpServicesTest, ABadTimeReplyChangesNothing) {
    // In turn: no JSON, JSON that is no string, a time without milliseconds, and an offset in
    // place of the Z. The accepted form is thus strict.
    for (const char* body : {"<html>", "17", R"("2024-01-02T03:04:05Z")", R"("2024-01-02T03:04:05.000+01:00")"}) {
        server.Reply(kTimePath, 200, body);
        CheckServerTimeService service;
        Start(service);
        // TakeErrors empties the list as it reads it, so the next body has to cause an error of
        // its own.
        EXPECT_TRUE(RunUntilAnswered([&] { return !TakeErrors().empty(); })) << body;
        EXPECT_EQ(service.RealUtcTime(), Clock::UtcNow());
        // A stored bad time would act as a floor in later runs, so nothing may be written.
        EXPECT_FALSE(KeyValueStore::Main().HasKey("last_real_utc_time"));
    }
}

TEST_F(StartUpServicesTest, TheTimeIsAskedOnceForEachReturnAndReconnection) {
    server.Stall(kTimePath);
    CheckServerTimeService service;
    Start(service);
    EXPECT_TRUE(completed);
    // A listener created after the service's own must not take the network changes away from it;
    // the third request below depends on that.
    const ReachabilityAndroid laterSource([](NetworkStatus) {});

    // One return to the game arrives as two events, visible and then focused, and must lead to one
    // request.
    Engine::Current().SetFocused(false);
    Engine::Current().SetVisible(false);
    Engine::Current().SetVisible(true);
    Engine::Current().SetFocused(true);
    // Losing the network and getting it back counts as one reconnection. With the start and the
    // return, that makes three requests.
    Connectivity::Override(NetworkKind::None);
    Connectivity::Override(NetworkKind::Local);

    ASSERT_TRUE(RunUntilAnswered([&] { return server.RequestCount() >= 3; }));
    // Reaching three doesn't rule out a fourth that is still on its way, so up to a hundred more
    // frames run before the exact count is checked.
    int spareFrames = 100;
    RunUntilAnswered([&] { return --spareFrames == 0; });
    EXPECT_EQ(server.RequestCount(), 3u);
}

TEST_F(StartUpServicesTest, TheShippedQueueCompletesOfflineInTheOrderItsClassesDeclare) {
    // The bindings of the modules that this program leaves out are dropped, templates and all.
    Json configuration;
    Resources::ReadDocument(configuration, "InitializationQueueConfiguration");
    Json known = Json::array();
    for (const Json& binding : configuration.at("serviceBindings")) {
        // A binding stays if its class is registered in this program; the order of those that stay
        // is kept.
        if (TypeRegistry::Global().Find(binding.at("serviceClass").get<std::string>())) known.push_back(binding);
    }
    configuration["serviceBindings"] = known;
    WriteAsset("InitializationQueueConfiguration.json", configuration.dump());
    Connectivity::Override(NetworkKind::None);
    std::vector<std::string> started;
    bool done = false;
    InitializationQueue& queue = InitializationQueue::Instance();
    // Attached before Apply, so that the first service to start is recorded as well.
    queue.OnServicePreInit += [&](const ServiceObject& service) { started.push_back(service.Type()->name); };
    queue.SetOnComplete([&] { done = true; }).SetOnError([](const ServiceObject&, InitializationStatus) {
        ADD_FAILURE();
    });
    queue.Apply(InitializationQueueConfiguration::Instance());
    RunFrames(3);

    EXPECT_TRUE(done);
    EXPECT_THAT(started,
                ElementsAre("AdvertisingIdentifierService", "CheckServerTimeService", "DataStateService",
                            "SystemPopupService", "Scheduler", "StatisticsManager", "RemoteAvailabilityService",
                            "InAppUpdateChecker", "AndroidAutoRotationLockService"));
    EXPECT_TRUE(Services::GetService<IScheduler>());
    EXPECT_TRUE(Services::GetService<IServerTimeChecker>());
    EXPECT_TRUE(Services::GetService<IInAppUpdateChecker>());
}

TEST(BuildName, IsWhatFollowsTheSecondDotAndTheVersion) {
    // The first two parts, "org.example", are dropped and "game.name" stays. With a single dot, as
    // in "org.game", nothing is left but the version.
    EXPECT_EQ(CheckServerTimeService::BuildName("org.example.game.name", "1.2.3"), "game.name1.2.3");
    EXPECT_EQ(CheckServerTimeService::BuildName("org.game", "1.2.3"), "1.2.3");
}

TEST_F(StartUpServicesTest, TheAdvertisingIdentifierIsFetchedOnceAndFallsBackOnTheStore) {
    AdvertisingIdentifierService service;
    Start(service);
    EXPECT_TRUE(completed);
    RunFrames(2);
    // The fetch made at start-up has finished within two frames, so this call returns a task that
    // is already done.
    const Task<std::string> cached = service.GetAdvertisingIdentifierAsync();
    ASSERT_TRUE(cached.IsDone());
    EXPECT_THAT(cached.Get(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    // Passing true asks again instead of using the finished result, hence a task that is still
    // pending.
    const Task<std::string> afresh = service.GetAdvertisingIdentifierAsync(250, true);
    EXPECT_FALSE(afresh.IsDone());
    RunSeconds(0.3f);
    EXPECT_EQ(afresh.Get(), cached.Get());

    // Without the host's request the identifier comes from the store, and at once: Get is called
    // with no frame run in between. Amazon knows the same identifier, while Huawei yields the
    // default.
    HostSystem::Current().offersAdvertisingIdRequest = false;
    EXPECT_EQ(service.GetAdvertisingIdentifierAsync(250, true).Get(), cached.Get());
    EXPECT_EQ(service.AskStore(AndroidTarget::Amazon), cached.Get());
    EXPECT_EQ(service.AskStore(AndroidTarget::Huawei), service.DefaultAdvertisingId);
}

/// Hands out one record, or throws as the real service does before it is ready.
struct FakeAbTestService final : IAbTestService {
    // The requested type is ignored. A null record stands for the state before the service is
    // ready, in step with IsReady.
    std::shared_ptr<IAbTestData> GetTestData(TypeId) override {
        if (!record) throw InvalidOperationError("The service is not ready.");
        return record;
    }

    bool IsReady() const override { return record != nullptr; }
    std::shared_ptr<AbTestDataMap> TestsData() const override { return nullptr; }
    void SetTestsData(std::shared_ptr<AbTestDataMap>) override {}
    bool ShouldUseTestUrl() const override { return false; }
    void SetShouldUseTestUrl(bool) override {}
    std::shared_ptr<IAbTestManifestModel> RemoteManifestModel() const override { return nullptr; }
    std::string GetDefaultGroupName() const override { return {}; }
    std::string CurrentGroupName() const override { return {}; }
    std::shared_ptr<IAbTestServiceData> LoadServiceData() override { return nullptr; }
    void SetManifest(const std::shared_ptr<IAbTestManifestModel>&, const std::string&, const Json&,
                     const std::string&) override {}
    void ResetAbTestData() override {}

    std::shared_ptr<InAppUpdateAbTestData> record;
};

// Plays one launch per call, so a test can chain several with different store pages, settings and
// times. What an earlier launch stored stays in force, which the seven-day test relies on.
class UpdateCheckTest : public StartUpServicesTest {
protected:
    /// Launches version 1.2.0, and gives the labels of the popup that the check shows, or "passed".
    std::string Launch(const std::string& storePage, std::optional<std::string> forced, bool soft) {
        Relaunch();
        TargetSettings::Instance().androidSettings.versionName = "1.2.0";
        server.Reply(kStorePath, storeStatus, storePage);
        const auto abTests = std::make_shared<FakeAbTestService>();
        // With neither setting given the record stays null, so the checker meets a service that
        // throws.
        if (forced || soft) {
            abTests->record = std::make_shared<InAppUpdateAbTestData>();
            abTests->record->ForcedUpdateVersion = forced;
            abTests->record->IsSoftUpdateEnabled = soft;
        }
        Services::CreateServiceSingleton<IAbTestService, FakeAbTestService>(abTests);
        checker = std::make_unique<InAppUpdateChecker>();
        Start(*checker);
        // Waits for whichever comes first, a pass or a popup. Outcome needs one of the two, since
        // it reads the front dialog when `completed` is false.
        EXPECT_TRUE(RunUntilAnswered([this] { return completed || HostDialogs::Current().Front(); }));
        return Outcome();
    }

    std::string Outcome() const {
        if (completed) return "passed";
        std::string labels;
        // Empty button slots are skipped; a popup with two buttons gives "Update now;Remind
        // later;".
        for (const auto& button : HostDialogs::Current().Front()->buttons) labels += button ? button->label + ";" : "";
        return labels;
    }

    // The 9.9.9 outside the brackets is a decoy: a checker that took it for the store's version
    // would force an update even where the page offers 1.2.5.
    static std::string Page(const std::string& version) { return R"(<p>9.9.9</p>[[[")" + version + R"("]],[[[33]])"; }

    static constexpr const char* kForced = "Update now;";
    static constexpr const char* kSoft = "Update now;Remind later;";
    int storeStatus = 200;
    // Kept after Launch returns, because the popup's buttons are pressed later. As a member of the
    // derived class it is destroyed before the server and the flag it uses.
    std::unique_ptr<InAppUpdateChecker> checker;
};

TEST_F(UpdateCheckTest, Decides) {
    EXPECT_EQ(Launch(Page("1.3.0"), "1.3.0", true), kForced);
    // Versions compare by number and may differ in length: 1.10.0 is above 1.3, though as text it
    // would sort below it.
    EXPECT_EQ(Launch(Page("1.10.0"), "1.3", false), kForced);
    // The store has 1.2.5 and can't supply the demanded 1.3.0, so nobody is held up; with soft
    // updates on, the same page gives the soft popup in the last case.
    EXPECT_EQ(Launch(Page("1.2.5"), "1.3.0", false), "passed");
    EXPECT_EQ(Launch(Page("1.2.0"), "1.2.0", true), "passed");
    EXPECT_EQ(Launch(Page("1.3.0"), "", false), "passed");
    EXPECT_EQ(Launch(Page("1.3.0"), "soon", false), "passed");
    EXPECT_EQ(Launch(Page("1.3.0"), std::nullopt, false), "passed");
    EXPECT_EQ(Launch("Version 1.3.0", "1.3.0", true), "passed");
    storeStatus = 500;
    EXPECT_EQ(Launch(Page("1.3.0"), "1.3.0", true), "passed");
    storeStatus = 200;
    EXPECT_EQ(Launch(Page("1.2.5"), "1.3.0", true), kSoft);
}

TEST_F(UpdateCheckTest, AForcedPopupOpensTheStoreAndReturns) {
    Launch(Page("1.3.0"), "1.3.0", false);
    EXPECT_EQ(server.Requests()[0].target, "/store/apps/details?id=org.tumbleyard.game&hl=en");
    std::vector<std::string> opened;
    HostSystem::Current().urlOpened += [&](const std::string& url) { opened.push_back(url); };

    HostDialogs::Current().Press(HostButtonSlot::Positive);

    EXPECT_THAT(opened, ElementsAre(server.Url("/store/apps/details?id=org.tumbleyard.game")));
    // The popup is back after the press: a forced update can't be passed by visiting the store.
    EXPECT_EQ(Outcome(), kForced);
}

TEST_F(UpdateCheckTest, ASoftPopupRestsForSevenDays) {
    ASSERT_EQ(Launch(Page("1.3.0"), std::nullopt, true), kSoft);
    // Visiting the store leaves the soft popup up as well; it is the neutral button that lets the
    // player go on and starts the rest.
    HostDialogs::Current().Press(HostButtonSlot::Positive);
    ASSERT_EQ(Outcome(), kSoft);
    HostDialogs::Current().Press(HostButtonSlot::Neutral);
    EXPECT_EQ(Outcome(), "passed");

    // 167 hours leave the popup at rest and 168 end it. The launch in between doesn't start the
    // rest anew.
    clock.Advance(TimeSpan::FromHours(7 * 24 - 1));
    EXPECT_EQ(Launch(Page("1.3.0"), std::nullopt, true), "passed");
    clock.Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(Launch(Page("1.3.0"), std::nullopt, true), kSoft);
}

TEST_F(UpdateCheckTest, PassesAtOnceWithoutAStoreOrANetwork) {
    // Start is not used here, since it would supply a store address.
    InAppUpdateChecker withoutStore;
    withoutStore.CheckForUpdates([this](bool mayGoOn) { completed = mayGoOn; });
    EXPECT_TRUE(completed);

    Connectivity::Override(NetworkKind::None);
    InAppUpdateChecker offline;
    Start(offline);
    EXPECT_TRUE(completed);
}

} // namespace
} // namespace yard
