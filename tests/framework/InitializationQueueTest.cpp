/*
 * Runs the queue that starts services one after another and checks the order, the handling of
 * failures and what ends up registered in Services. The queue's callbacks write into one string: a
 * service's name before its start, a comma after it, the status on an error and "done" at the end.
 * Most of the tests compare that string as a whole. The fake service First holds the queue up
 * until a test calls one of the callbacks it was given.
 */
#include "FrameworkTest.h"
#include "framework/abstraction/AbTestRecords.h"
#include "framework/abstraction/IAbTestService.h"
#include "framework/abstraction/ISystemPopupService.h"
#include "framework/gate/RemoteAvailabilityService.h"
#include "framework/gate/RequiredAbDataStorage.h"
#include "framework/helpers/Errors.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/init_queue/InitializationQueue.h"
#include "framework/init_queue/InitializationQueueConfiguration.h"
#include "framework/ioc/Services.h"
#include "framework/scheduler/Scheduler.h"
#include "framework/state/DataStateService.h"

namespace yard::crew {

using Status = InitializationStatus;

struct IFirst {
    virtual ~IFirst() = default;
};

/// Waits to be told how its start ended.
struct First : IFirst, IInitializableService {
    // The queue creates the service itself, so this is how a test gets at it.
    static inline First* started = nullptr;
    static inline bool throws = false;
    CompleteCallback complete;
    ErrorCallback fail;

    static void Describe(TypeBuilder<First>& type) {
        // The low number puts it ahead of the services with 3, and the type is the interface under
        // which it is later found.
        type.Attribute(InitQueueServiceAttribute(-1000, TypeIdOf<IFirst>()));
    }
    // Keeps both callbacks and calls neither, so the start stays open after this returns. When it
    // throws, `started` is left as it was.
    void InitializeService(IServiceContainer&, CompleteCallback onComplete, ErrorCallback onError) override {
        if (throws) throw std::runtime_error("no fuel");
        started = this;
        complete = onComplete;
        fail = onError;
    }
};
// Has no initialization of its own, so the queue passes it without waiting.
struct Late {
    static void Describe(TypeBuilder<Late>& type) { type.Attribute(InitQueueServiceAttribute(3)); }
};
// Carries no attribute itself and takes its place in the order from its base.
struct LateToo : Late {
    static void Describe(TypeBuilder<LateToo>& type) { type.Base<Late>(); }
};
// Registered as a type but without a place in the order, which a configuration must refuse.
struct Undeclared {};

struct AbTests : IAbTestService {
    MOCK_METHOD(std::shared_ptr<IAbTestData>, GetTestData, (TypeId), (override));
    bool IsReady() const override { return true; }
    std::shared_ptr<AbTestDataMap> TestsData() const override { return {}; }
    void SetTestsData(std::shared_ptr<AbTestDataMap>) override {}
    bool ShouldUseTestUrl() const override { return false; }
    void SetShouldUseTestUrl(bool) override {}
    std::shared_ptr<IAbTestManifestModel> RemoteManifestModel() const override { return {}; }
    std::string GetDefaultGroupName() const override { return {}; }
    std::string CurrentGroupName() const override { return {}; }
    std::shared_ptr<IAbTestServiceData> LoadServiceData() override { return {}; }
    void SetManifest(const std::shared_ptr<IAbTestManifestModel>&, const std::string&, const Json&,
                     const std::string&) override {}
    void ResetAbTestData() override {}
};

struct Popups : ISystemPopupService {
    using Text = const std::string&;
    // The text on the screen, empty while no popup is up.
    std::string shown;

    void ShowPopupWithoutButtons(Text title, Text message) override { shown = title + ": " + message; }
    void HidePopupWithoutButtons() override { shown.clear(); }
    void ShowPopUp(Text, Text, Text, Callback) override {}
    void ShowPopUpWithTwoButtons(Text, Text, Text, Text, Callback, Callback, bool) override {}
};

class InitializationQueueTest : public FrameworkTest {
protected:
    InitializationQueueTest() {
        TypeRegistry::Global().Add<First, Late, LateToo, Undeclared>();
        // A static outlives its test, so a value set by an earlier one is undone here.
        First::throws = false;
    }

    /// The run's queue, with everything it reports written into `steps`.
    InitializationQueue& Queue() {
        // A test may ask for the queue several times, and `steps` then covers only the latest run.
        steps.clear();
        auto& queue = InitializationQueue::Instance();
        queue.OnServicePreInit += [this](const ServiceObject& service) { steps += service.Type()->name; };
        queue.OnServicePostInit += [this] { steps += ", "; };
        return queue.SetOnComplete([this] { steps += "done"; }).SetOnError([this](const ServiceObject&, Status status) {
            steps += " " + EnumName(status);
        });
    }

    void Configure(const std::string& bindings) {
        // The file has to be written before the configuration is read on the next line.
        WriteAsset("InitializationQueueConfiguration.json", R"({"serviceBindings": [)" + bindings + "]}");
        Queue().Apply(InitializationQueueConfiguration::Instance());
    }

    std::string steps;
};

TEST_F(InitializationQueueTest, StartsTheConfiguredServicesInOrderOneAtATime) {
    // The order of starting comes from the attributes; LateToo and Late share 3 and keep the order
    // of the list. The unknown class is passed over, and three entries for Scheduler start it
    // once. The platform values 29 and 2 have no bit in common: the service with 29 is left out,
    // the one with 2 starts.
    Configure(R"({"serviceClass": "LateToo"}, {"serviceClass": "Nobody"}, {"serviceClass": "Late"},
                 {"serviceClass": "Scheduler", "serviceTemplate": "Prefabs/Services/Scheduler"},
                 {"serviceClass": "Scheduler", "serviceTemplate": "Prefabs/Samples/ServiceC"},
                 {"serviceClass": "Scheduler"},
                 {"serviceClass": "StatisticsManager", "supportedPlarforms": 29},
                 {"serviceClass": "crew.First", "supportedPlarforms": 2})");
    RunFrames(5);
    // First has not reported back, so nothing after it has started and it is not yet available as
    // a service.
    EXPECT_EQ(steps, "First");
    EXPECT_FALSE(Services::GetService<IFirst>());

    First::started->complete();
    // A second report from the same service must not move the queue on again.
    First::started->complete();
    EXPECT_EQ(steps, "First, Scheduler, LateToo, Late, done");
    EXPECT_EQ(Services::GetService<IFirst>().get(), First::started);

    WriteAsset("Scenes/Empty.json", R"({"children": []})");
    // The services have to survive a change of scene, including the scheduler made from a
    // template.
    Scenes::Load("Empty");
    RunFrames();
    EXPECT_TRUE(Services::GetService<IScheduler>());
}

TEST_F(InitializationQueueTest, OnlyAWarningLetsItGoOn) {
    // The service reports through its error callback in each round. Even Success stops the queue
    // on that path, and only after a warning is the service registered.
    for (const Status status : {Status::Warning, Status::Failed, Status::Skipped, Status::None, Status::Success}) {
        Restart();
        Queue().AddService<Late>().AddService<First>().Apply();
        First::started->fail(*First::started, status);
        EXPECT_EQ(steps, status == Status::Warning ? "First Warning, Late, done" : "First " + EnumName(status));
        EXPECT_EQ(Services::GetService<IFirst>() != nullptr, status == Status::Warning);
    }
}

TEST_F(InitializationQueueTest, AnErrorHandlerMayStartTheQueueAgain) {
    First::throws = true;
    auto& queue = Queue();
    std::string failed;
    queue.SetOnError([&](const ServiceObject& service, Status) {
        // Otherwise the second start, made inside the handler, would throw as well.
        First::throws = false;
        // Starting again lists more started services, which moves those listed before.
        queue.AddService<Late>().AddService<LateToo>().Apply();
        // Read after the restart on purpose: `service` must still refer to a live entry although
        // the list has grown.
        failed = service.Type()->name;
    });
    queue.AddService<First>().Apply();
    EXPECT_EQ(failed, "First");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no fuel")));
}

TEST_F(InitializationQueueTest, AServiceThatThrowsHasFailed) {
    First::throws = true;
    Queue().AddService<First>().AddService<Late>().Apply();
    // The exception is logged and treated as a failure, so Late does not start.
    EXPECT_EQ(steps, "First Failed");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no fuel")));
}

TEST_F(InitializationQueueTest, AClassWithoutAPlaceAbortsTheConfiguration) {
    EXPECT_EQ(ErrorOf([&] { Configure(R"({"serviceClass": "Late"}, {"serviceClass": "Undeclared"})"); }),
              "Type Undeclared must implement by InitQueueServiceAttribute attribute!");
    // Late comes first in the list, yet it has not started either: the configuration is refused
    // before the queue runs.
    EXPECT_EQ(steps, "");
}

TEST_F(InitializationQueueTest, DataStatesUsedBeforeTheirTurnStayTheService) {
    // Using the states creates them before the queue does. The queue must adopt this object, or
    // data read early would belong to another one.
    IDataStateService& early = DataStateService::Instance();
    Queue().AddService<DataStateService>().AddService<Late>().Apply();
    EXPECT_EQ(steps, "DataStateService, Late, done");
    EXPECT_EQ(Services::GetService<IDataStateService>().get(), &early);
    EXPECT_EQ(&DataStateService::Instance(), &early);
}

TEST_F(InitializationQueueTest, TheGateStopsOnlyAnAppThatIsSwitchedOff) {
    // One complete run with fresh services, whose test data comes from the given action. The fakes
    // are registered before the queue starts, because the gate asks for the data and shows its
    // popup during its own start. Returns the popup's text.
    const auto runGate = [&](auto getTestData) {
        Restart();
        const auto abTests = std::make_shared<AbTests>();
        const auto popups = std::make_shared<Popups>();
        EXPECT_CALL(*abTests, GetTestData(TypeIdOf<RemoteAvailabilityAbTestData>())).WillOnce(getTestData);
        Services::CreateServiceSingleton<IAbTestService, AbTests>(abTests);
        Services::CreateServiceSingleton<ISystemPopupService, Popups>(popups);
        Queue().AddService<RemoteAvailabilityService>().Apply();
        return popups->shown;
    };
    const auto data = std::make_shared<RemoteAvailabilityAbTestData>();
    // Both runs finish before the loop checks them. Data left at its defaults lets the app go on,
    // and so does an error while fetching it.
    for (const auto& shown :
         {runGate(testing::Return(data)), runGate(testing::Throw(InvalidOperationError("not ready")))}) {
        EXPECT_EQ(shown, "");
    }
    // Stands for the second of the two runs, the one that throws.
    EXPECT_EQ(steps, "RemoteAvailabilityService, done");

    ReadJsonText(R"({"IsApplicationEnabled": false})", *data);
    EXPECT_EQ(runGate(testing::Return(data)), "Error: Sorry, this game is unavailable in your country");
    EXPECT_EQ(steps, "RemoteAvailabilityService Failed");
    // The fixture simulates a release build, where the refusal shows a popup but is not logged.
    // The debug build below logs it as an error.
    EXPECT_FALSE(Logged("not allowed to run"));

    UseDebugBuild();
    runGate(testing::Return(data));
    EXPECT_THAT(TakeErrors(), ElementsAre("Application is not allowed to run"));
}

TEST_F(InitializationQueueTest, TheRequiredAbDataIsKnown) {
    // The order is part of the check.
    EXPECT_THAT(RequiredAbDataStorage::Instance().GetAllTestDataTypes(),
                ElementsAre(TypeIdOf<ModulesSamplingAbTestData>(), TypeIdOf<AbTestPopupData>()));
}

TEST_F(InitializationQueueTest, TheSampleRuns) {
    UseDebugBuild();
    std::vector<std::string> lines;
    // Listens only as long as this object lives, so it has to exist before the template is
    // instantiated.
    const Subscription listening = Log::Listen([&](const LogEntry& entry) { lines.push_back(entry.message); });
    Instantiate(Resources::LoadTemplate("Prefabs/Samples/TestInitializationQueue"));
    // The list must match completely, so one further log message would fail it. Both constructors
    // run before anything is registered, and A is registered after B although it was built first.
    EXPECT_THAT(lines, ElementsAre("ServiceA::ctor", "ServiceB::ctor", "ServiceC::registered", "ServiceB:: register",
                                   "ServiceA:: register", "ServiceA::Test", "ServiceB::Test", "ServiceC(Clone)"));
}

} // namespace yard::crew
