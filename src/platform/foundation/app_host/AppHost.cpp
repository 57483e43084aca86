/*
 * Gathers the parts of an app host, builds the host and keeps track of the attached one. The
 * builder makes its container and event aggregator on demand, and either can be replaced only
 * until it is in use, so replacements go before plug-ins and subscriptions. Attaching and
 * detaching work on one shared slot. The extension functions start a built host and turn a failed
 * run into a log entry.
 */
#include "platform/foundation/app_host/AppHost.h"

#include <fmt/format.h>

#include <thread>

#include "engine/core/PerRun.h"
#include "framework/helpers/Errors.h"
#include "framework/ioc/EventAggregator.h"
#include "framework/ioc/ServiceContainer.h"
#include "platform/foundation/storage/StorageServicePlugin.h"

namespace yard {
namespace {

/// A new container already answers for its own three interfaces.
constexpr int kBuiltInServiceCount = 3;

struct AttachedHost {
    std::shared_ptr<IAppHost> instance;
};

[[noreturn]] void ThrowAlreadyInUse(std::string_view part) {
    throw InvalidOperationError(
        fmt::format("Failed to change a {0} implementation because current implementation is already in use. To avoid "
                    "this issue you should call Set{0} on top before any other methods of IAppHostBuilder.",
                    part));
}

} // namespace

IServiceContainer& CommonAppHostBuilder::ServiceContainer() {
    if (!_parts.serviceContainer) _parts.serviceContainer = std::make_shared<yard::ServiceContainer>();
    return *_parts.serviceContainer;
}

IEventAggregator& CommonAppHostBuilder::EventAggregator() {
    if (!_parts.eventAggregator) _parts.eventAggregator = std::make_shared<yard::EventAggregator>();
    return *_parts.eventAggregator;
}

IAppHostBuilder& CommonAppHostBuilder::SetServiceContainer(std::shared_ptr<IServiceContainer> container) {
    // The getter makes a container if there is none, so the count is always readable. A count of 3
    // is still untouched; a fourth registration blocks the change. Setting null is accepted, and
    // the next use makes a default container.
    if (ServiceContainer().Count() > kBuiltInServiceCount) ThrowAlreadyInUse("ServiceContainer");
    _parts.serviceContainer = std::move(container);
    return *this;
}

CommonAppHostBuilder& CommonAppHostBuilder::SetEventAggregator(std::shared_ptr<IEventAggregator> aggregator) {
    if (EventAggregator().SubscribersCount() > 0) ThrowAlreadyInUse("EventAggregator");
    _parts.eventAggregator = std::move(aggregator);
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> handler) {
    if (handler) AppLifecycleDispatcherExtensions::Add(*_parts.dispatcher, std::move(handler));
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) {
    // The plug-in joins the hub before its setup runs, so a second one of the same class throws
    // before it can touch the builder, and a plug-in can already be found from within its own
    // `Setup`.
    _parts.plugins->AddPlugin(plugin);
    if (plugin) plugin->Setup(*this);
    return *this;
}

std::shared_ptr<IAppHostPlugin> CommonAppHostBuilder::GetPlugin(std::type_index pluginType) const {
    return _parts.plugins->GetPlugin(pluginType);
}

std::shared_ptr<IAppHost> CommonAppHostBuilder::Build() {
    // These two calls matter for their side effect: they fill in a container or aggregator that
    // nobody has asked for yet, before the parts go to the host.
    ServiceContainer();
    EventAggregator();
    return std::make_shared<CommonAppHostAndroid>(_parts);
}

std::shared_ptr<IAppHost> AppHost::Instance() {
    return PerRun<AttachedHost>().instance;
}

void AppHost::AttachAppHost(std::shared_ptr<IAppHost> host) {
    std::shared_ptr<IAppHost>& attached = PerRun<AttachedHost>().instance;
    // Attaching the same host again passes, and so does null, which is how detaching clears the
    // slot.
    if (host && attached && host != attached)
        throw InvalidOperationError("Another application host is already active.");
    attached = std::move(host);
}

void AppHost::DetachAppHost(const IAppHost& host) {
    // Hosts are compared by address, so one host cannot detach another; a mismatch only logs a
    // warning.
    if (Instance().get() == &host) {
        AttachAppHost(nullptr);
    } else {
        Log::Warning("Failed to detach application host because it is not attached.");
    }
}

std::shared_ptr<IAppHostBuilder> AppHost::CreateDefault() {
    const auto builder = std::make_shared<CommonAppHostBuilder>();
    StorageServicePluginExtension::AddStorageService(*builder);
    return builder;
}

Task<> AppHostBuilderExtension::BuildAndRunAsync(IAppHostBuilder& builder,
                                                 std::shared_ptr<IAppLifecycleHandler> handler) {
    // Not a coroutine: the host is built during the call, so an exception from building reaches
    // the caller directly and not through the task.
    return ApplyEngineExceptionLogger(builder.AddAppLifecycleHandler(std::move(handler)).Build()->RunAsync());
}

Task<> AppHostBuilderExtension::ApplyEngineExceptionLogger(Task<> task) {
    std::exception_ptr error;
    try {
        co_await task;
    } catch (...) {
        // An exception from a task whose status is not `Failed` is dropped without an error entry.
        if (task.Status() == TaskStatus::Failed) error = std::current_exception();
    }
    Log::Info("Thread Id = {0}", std::hash<std::thread::id>()(std::this_thread::get_id()));
    if (error) Log::Exception(error);
}

} // namespace yard
