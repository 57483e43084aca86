/*
 * Tests the groundwork under the platform services: the start and end of the app host, queued
 * configuration, pipelines, streams and callbacks from native code. Most tests write short words
 * into a Trace as things happen and then compare the whole text, so order, number and absence are
 * checked at once. Plug-ins, handlers and pipeline steps here do little more than leave such
 * words, and fail where a test asks for it. Frames have to run for the asynchronous parts to
 * advance.
 */
#include "engine/async/Wait.h"
#include "framework/ioc/ServiceContainer.h"
#include "framework/ioc/ServiceProviderExtension.h"
#include "platform/PlatformTest.h"
#include "platform/foundation/app_host/AppHost.h"
#include "platform/foundation/app_host/CompositeDisposable.h"
#include "platform/foundation/app_host/ConfigurationQueue.h"
#include "platform/foundation/interop/NativeCallbacks.h"
#include "platform/foundation/interop/ProxyCallbacks.h"
#include "platform/foundation/io/Base64Stream.h"
#include "platform/foundation/io/MemoryStream.h"
#include "platform/foundation/pipeline/Pipeline.h"

namespace yard {
namespace {

using testing::ElementsAre;

/// What happened, as words separated by spaces.
struct Trace : IPipelineContext {
    // The space goes in front of each word but the first, so the text can be compared without
    // trimming.
    void Note(const std::string& word) { text += (text.empty() ? "" : " ") + word; }
    std::string Take() { return std::exchange(text, {}); }
    std::string text;
};

struct Handler final : IAppLifecycleHandler {
    // Keeps a reference to the trace, which therefore has to outlive the handler.
    Handler(Trace& traceTo, std::string label) : trace(traceTo), name(std::move(label)) {}

    void OnAppLaunch() override { trace.Note(name + ".launch"); }
    void OnAppResume() override { trace.Note(name + ".resume"); }
    void OnAppPause() override {
        trace.Note(name + ".pause");
        onPause();
    }
    void OnAppQuit() override {
        trace.Note(name + ".quit");
        onQuit();
    }

    Trace& trace;
    std::string name;
    // Called without a check, although some handlers leave them unset: an empty Action does
    // nothing.
    Action onPause, onQuit;
};

// Letter and layer are template arguments because the builder tells plug-ins apart by type. Two
// different letters give two types; the same pair twice counts as a duplicate.
template <char Name, AppHostLayer InLayer>
struct Plugin final : IAppHostPlugin {
    explicit Plugin(Trace& traceTo) : trace(traceTo) {}

    AppHostLayer Layer() const override { return InLayer; }
    void Setup(IAppHostBuilder&) override {}
    Task<> ConfigureAsync(IAppHost&) override {
        // Gives up a frame, so that the trace can show whether plug-ins of a layer wait for each
        // other.
        co_await Wait::NextFrame();
        trace.Note({'c', Name});
    }
    Task<> RunAsync(IAppHost&) override {
        // The plug-in marked '!' configures normally and fails at the run stage.
        if (Name == '!') throw std::runtime_error("plug-in failed");
        trace.Note({'r', Name});
        return {};
    }

    Trace& trace;
};

class FoundationTest : public PlatformTest {
protected:
    // The body of a destructor runs before the members go, so the app restarts while the trace
    // that plug-ins and handlers refer to still exists.
    ~FoundationTest() override { Restart(); }

    Trace trace;
    CommonAppHostBuilder builder;
};

TEST_F(FoundationTest, PluginsStartLayerByLayerBeforeTheLaunch) {
    using enum AppHostLayer;
    builder.AddPlugin(std::make_shared<Plugin<'1', Application>>(trace))
        .AddPlugin(std::make_shared<Plugin<'2', Internal>>(trace))
        .AddPlugin(std::make_shared<Plugin<'3', Application>>(trace));
    // A second object, but of a type already added.
    EXPECT_THROW(builder.AddPlugin(std::make_shared<Plugin<'2', Internal>>(trace)), InvalidOperationError);

    AppHostBuilderExtension::BuildAndRunAsync(builder, std::make_shared<Handler>(trace, "h"));
    // Hidden and shown again while the plug-ins are still configuring: the handler must hear of no
    // pause, and of a single resume after its launch.
    Engine::Current().SetVisible(false);
    Engine::Current().SetVisible(true);
    RunFrames(4);

    // The Internal layer configures and runs before Application begins, although plug-in 1 was
    // added first. Within Application, both configure before either runs, in the order they were
    // added.
    EXPECT_EQ(trace.Take(), "c2 r2 c1 c3 r1 r3 h.launch h.resume");
    EXPECT_EQ(ServiceProviderExtension::GetService<IAppHost>(builder.ServiceContainer()), AppHost::Instance());
    // One host is already running, so running a second one is refused.
    EXPECT_THROW(CommonAppHostBuilder().Build()->RunAsync().Get(), InvalidOperationError);
}

TEST_F(FoundationTest, AFailingPluginIsLoggedAndNothingLaunches) {
    builder.AddPlugin(std::make_shared<Plugin<'!', AppHostLayer::Internal>>(trace));
    const Task<> run = AppHostBuilderExtension::BuildAndRunAsync(builder, std::make_shared<Handler>(trace, "h"));
    RunFrames(2);
    // The failure goes to the log and not into the task, so a caller that only looks at the task
    // sees success.
    EXPECT_EQ(run.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(trace.Take(), "c!");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("plug-in failed")));
}

TEST_F(FoundationTest, HandlersPauseInReverseAndAllHearOfTheQuit) {
    const auto host = std::dynamic_pointer_cast<CommonAppHost>(builder.Build());
    IAppLifecycleDispatcher& dispatcher = host->AppLifecycleDispatcher();
    const auto app = std::make_shared<Handler>(trace, "app");
    const auto early = std::make_shared<Handler>(trace, "early");
    const auto inner = std::make_shared<Handler>(trace, "inner");
    AppLifecycleDispatcherExtensions::Add(dispatcher, app);
    // The handler is already registered, so this second call has no effect: in the trace app
    // launches once, and after inner, as a member of Application.
    AppLifecycleDispatcherExtensions::Add(dispatcher, app, AppHostLayer::Internal);
    // The low number puts early ahead of app within the same layer, although it was added later.
    AppLifecycleDispatcherExtensions::Add(dispatcher, early, AppHostLayer::Application, -1000);
    AppLifecycleDispatcherExtensions::Add(dispatcher, inner, AppHostLayer::Internal);
    host->AppPause += [this] { trace.Note("Pause"); };
    host->AppQuit += [] { throw std::runtime_error("event"); };
    // Removes a handler in the middle of the pause. The round under way still reaches early, but
    // the quit that follows does not.
    app->onPause = [&] { dispatcher.Remove(*early); };
    app->onQuit = [] { throw std::runtime_error("handler"); };

    host->RunAsync();
    EXPECT_EQ(trace.Take(), "inner.launch early.launch app.launch inner.resume early.resume app.resume");
    // The two errors are the one from the AppQuit event and the one from app's handler. They are
    // collected and thrown at the end, so that inner still hears of the quit.
    EXPECT_THAT([&] { host->ProcessQuit(); },
                testing::Throws<AggregateError>(testing::Property(&AggregateError::InnerErrors, testing::SizeIs(2))));
    EXPECT_EQ(trace.Take(), "Pause app.pause early.pause inner.pause app.quit inner.quit");
    // The instance is cleared even though quitting threw.
    EXPECT_FALSE(AppHost::Instance());
}

TEST_F(FoundationTest, OnlyAnUnusedContainerCanBeReplaced) {
    const auto own = std::make_shared<ServiceContainer>();
    // Merely asking for the default container does not count as using it; building does, so the
    // replacement after Build is refused.
    builder.ServiceContainer();
    builder.SetServiceContainer(own);
    EXPECT_EQ(&builder.Build()->ServiceContainer(), own.get());
    EXPECT_THROW(builder.SetServiceContainer(std::make_shared<ServiceContainer>()), InvalidOperationError);
}

TEST_F(FoundationTest, ConfigurationStepsRunOnceAndAnErrorLeavesTheRestQueued) {
    ConfigurationQueue<Trace> queue;
    queue.Add([&](Trace& config) {
        config.Note("first");
        // Adds a step while the queue is being processed; it lines up behind the failing one.
        queue.Add([](Trace& later) { later.Note("added"); });
    });
    queue.Add([](Trace&) -> Task<> { throw std::runtime_error("step"); });

    EXPECT_THROW(queue.Process(trace).Get(), std::runtime_error);
    // The first pass ran "first" and stopped at the error. This one runs what is left, which is
    // "added": neither the finished step nor the failed one is repeated.
    queue.Process(trace);
    EXPECT_EQ(trace.Take(), "first added");
}

TEST(CompositeDisposable, DisposesWhatItHoldsAndThenRefusesMore) {
    CompositeDisposable outer;
    const auto inner = std::make_shared<CompositeDisposable>();
    outer.Add(inner);
    outer.Dispose();
    EXPECT_EQ(outer.Count(), 0);
    // The inner one refuses additions, which shows that disposing of the outer one reached it.
    EXPECT_THROW(inner->Add(std::make_shared<CompositeDisposable>()), ObjectDisposedError);
}

/// Takes a frame. A step named "fail" throws, and one named "cancel" cancels its pipeline.
struct Step final : IPipelineTask<Trace> {
    Step(std::string label, PipelineTaskRunCase when) : name(std::move(label)), runCase(when) {}

    PipelineTaskRunCase RunCase() const override { return runCase; }
    PipelineTaskStatus Status() const override { return PipelineTaskStatus::None; }
    // Leaves a mark for each prepared step, which shows that steps skipped later are prepared as
    // well, and before the first one executes.
    void Prepare(Pipeline<Trace>& pipeline) override { pipeline.Context().Note("+"); }
    Task<PipelineTaskStatus> ExecuteAsync(Pipeline<Trace>& pipeline, Trace& context) override {
        co_await Wait::NextFrame();
        // Written before the step fails or cancels, so the trace shows that it did start.
        context.Note(name);
        if (name == "fail") throw std::runtime_error("step failed");
        // The step itself still reports success; the cancelling shows in the status of the
        // pipeline.
        if (name == "cancel") pipeline.Cancel();
        co_return PipelineTaskStatus::Succeeded;
    }

    std::string name;
    PipelineTaskRunCase runCase;
};

TEST_F(FoundationTest, PipelinesRunOneAtATimeAndSkipByRunCase) {
    using enum PipelineTaskRunCase;
    // Shared by all three pipelines, so that one text shows how they follow each other.
    const auto context = std::make_shared<Trace>();
    const auto submit = [&](std::vector<std::pair<std::string, PipelineTaskRunCase>> steps) {
        auto pipeline = PipelineBuilder<Trace>::Create(context);
        for (const auto& [name, runCase] : steps) pipeline.AddTask(std::make_shared<Step>(name, runCase));
        return pipeline.BuildAndSubmit();
    };
    const auto failed = submit({{"fail", OnSuccess}, {"skipped", OnSuccess | OnCancel}, {"tidy", OnFailure}});
    const auto cancelled = submit({{"cancel", OnSuccess}, {"skipped", OnFailure}, {"fail", Always}});
    const auto succeeded = submit({{"anyway", OnFailure}});
    // Nothing has awaited a frame yet, and the third pipeline has two others ahead of it.
    EXPECT_EQ(succeeded->Status(), PipelineStatus::WaitingToRun);
    // A pipeline that has been submitted cannot be handed to another executor.
    EXPECT_THROW(PipelineExecutor().Add(succeeded), InvalidOperationError);

    ASSERT_TRUE(RunUntil([] { return !PipelineExecutor::Instance().IsRunning(); }));
    // After "fail" only the OnFailure step runs; after "cancel" the OnFailure step is skipped and
    // the Always step runs. The last pipeline has a lone OnFailure step as its first, and that
    // runs although nothing has failed.
    EXPECT_EQ(context->text, "+ + + fail tidy + + + cancel fail + anyway");
    EXPECT_EQ(failed->Status(), PipelineStatus::Failed);
    EXPECT_EQ(failed->Exceptions().InnerErrors().size(), 1u);
    // Stays cancelled although a later step threw.
    EXPECT_EQ(cancelled->Status(), PipelineStatus::Canceled);
    EXPECT_EQ(succeeded->Status(), PipelineStatus::Succeeded);
    // One logged error for each step that threw, in the first and in the second pipeline.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_THROW(succeeded->ExecuteAsync().Get(), InvalidOperationError);
}

// Decodes the whole text at once; the input is a local because the decoder reads from it until the
// end.
std::string Decoded(const std::string& text) {
    MemoryStream input(text);
    return Base64Stream(input, Base64StreamMode::Decode).ReadToEnd();
}

TEST(Base64Streams, FlushingAfterEveryByteChangesNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob\xff\xfe\xfd", "Zm9vYv/+/Q=="}};
    for (const auto& [bytes, text] : cases) {
        MemoryStream output;
        Base64Stream encoder(output, Base64StreamMode::Encode);
        for (const char byte : bytes) {
            // Three bytes make one group of four characters, so most flushes fall inside a group.
            // They must not pad it: "foo" has to give "Zm9v", not three padded pieces.
            encoder.Flush();
            // The cast keeps bytes such as 0xff from being taken as negative numbers.
            encoder.WriteByte(static_cast<uint8_t>(byte));
        }
        EXPECT_THROW(encoder.ReadByte(), NotSupportedError);
        // The last partial group and its padding are written on closing, so the content is
        // compared after this. The stream underneath stays open.
        encoder.Close();
        EXPECT_EQ(output.Content(), text);
        EXPECT_TRUE(output.CanWrite());
        EXPECT_EQ(Decoded(text), bytes);
    }
}

TEST(Base64Streams, RejectBadInput) {
    // Two characters stop in the middle of a group, which counts as an early end and not as a bad
    // format.
    EXPECT_THROW(Decoded("Zg"), EndOfStreamError);
    // Line breaks are not skipped, and '-' belongs to the URL variant of the alphabet. A group
    // with fewer than two real characters carries only 6 bits at most, too few for a byte.
    for (const char* text : {"Zm9v\nZg==", "Zm-v", "====", "A==="}) EXPECT_THROW(Decoded(text), FormatError) << text;
}

TEST(InteropCallbacks, ATokenResolvesOnceUnlessTheWrapperIsLasting) {
    using namespace native_interop;
    int sum = 0;
    const auto add = [&](int32_t value) { sum += value; };
    // The wrapper is a temporary, so the token itself has to keep it alive until the first call.
    const Int32Callback transient = std::make_shared<Int32CallbackWrapper>(add)->GetCallback();
    // Without the default options the wrapper survives its calls and stays valid until it is
    // disposed of.
    const auto wrapper = std::make_shared<Int32CallbackWrapper>(add, CallbackWrapperOptions::None);
    const Int32Callback lasting = wrapper->GetCallback();
    EXPECT_EQ(wrapper->ToIntPtr(), lasting.context);

    for (int i = 0; i < 2; ++i) {
        transient.function(transient.context, 1);
        lasting.function(lasting.context, 10);
    }
    wrapper->Dispose();
    lasting.function(lasting.context, 100);
    // The transient one counts once, the lasting one twice: 1 + 10 + 10 = 21. The call with 100
    // came after Dispose and is ignored.
    EXPECT_EQ(sum, 21);

    // Asking a disposed wrapper again gives it a new token.
    const CallbackToken token = wrapper->ToIntPtr();
    EXPECT_NE(token, lasting.context);
    // The token belongs to an integer callback, so this boolean call does not reach the function,
    // yet it uses the token up.
    BooleanCallbackWrapperBase::Invoke(token, true);
    EXPECT_FALSE(CallbackWrapper::FromIntPtr<Int32CallbackWrapper>(token)) << "a call of the wrong kind frees it";
}

TEST(InteropCallbacks, BothFamiliesParseJsonArguments) {
    std::vector<std::vector<int>> heard;
    const auto note = [&](std::vector<int> numbers) { heard.push_back(std::move(numbers)); };

    const auto native = std::make_shared<native_interop::JsonCallbackWrapper<std::vector<int>>>(note)->GetCallback();
    native.function(native.context, "[1, 2]");
    proxy_interop::JsonCallbackWrapper<std::vector<int>> proxy(note);
    // The proxy family takes a method name and a list of arguments, where the native one takes a
    // context and raw text.
    proxy.Invoke("onComplete", {"[3]"});

    EXPECT_THAT(heard, ElementsAre(ElementsAre(1, 2), ElementsAre(3)));
    // Native code cannot take an exception: text that is no list is logged and dropped.
    std::vector<std::string> logged;
    const Subscription listening = Log::Listen([&](const LogEntry& entry) { logged.push_back(entry.context); });
    const auto malformed = std::make_shared<native_interop::JsonCallbackWrapper<std::vector<int>>>(note)->GetCallback();
    // A list cut off in the middle, so parsing fails inside the callback.
    EXPECT_NO_THROW(malformed.function(malformed.context, "[1,"));
    EXPECT_THAT(logged, ElementsAre("a native callback"));
    EXPECT_EQ(heard.size(), 2u);
    // The proxy does throw, unlike the native side: a boolean is not JSON text.
    EXPECT_THROW(proxy.Invoke("onComplete", {true}), HostCallError);
    // A wrapper without a function can be invoked and does nothing.
    proxy_interop::VoidCallbackWrapper silent(nullptr);
    silent.Invoke("onComplete", {});
    EXPECT_EQ(silent.InterfaceName(), "org.orrery.foundation.callbacks.EngineVoidCallback");
}

} // namespace
} // namespace yard
