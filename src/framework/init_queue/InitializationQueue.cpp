#include "framework/init_queue/InitializationQueue.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "framework/Framework.h"
#include "framework/helpers/Errors.h"
#include "framework/helpers/ListExtensions.h"
#include "framework/init_queue/IInitializableService.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/init_queue/InitializationQueueConfiguration.h"
#include "framework/ioc/Services.h"

namespace yard {
namespace {

ServiceObject InstantiateService(const SceneObject& serviceTemplate, const TypeInfo& type) {
    if (!serviceTemplate.GetComponent(type)) return nullptr;
    SceneObject& object = Instantiate(serviceTemplate);
    Scenes::KeepAcrossLoads(object);
    return Unowned(object.GetComponent(type));
}

} // namespace

InitializationQueue& InitializationQueue::Instance() {
    return PerRun<InitializationQueue>();
}

InitializationQueue& InitializationQueue::SetOnComplete(Action onComplete) {
    _onComplete = std::move(onComplete);
    return *this;
}

InitializationQueue& InitializationQueue::SetOnError(ErrorCallback onError) {
    _onError = std::move(onError);
    return *this;
}

InitializationQueue& InitializationQueue::AddService(const TypeInfo& type, SceneObject* serviceTemplate,
                                                     std::shared_ptr<Asset> serviceAsset) {
    const auto* declaration = type.FindAttribute<InitQueueServiceAttribute>();
    if (!declaration)
        throw ArgumentError("Type " + type.name + " must implement by InitQueueServiceAttribute attribute!");
    _services.push_back({&type, declaration->order, declaration->bindTo, serviceTemplate, std::move(serviceAsset)});
    return *this;
}

void InitializationQueue::Apply(const InitializationQueueConfiguration& configuration) {
    for (const auto& binding : configuration.ServiceBindings()) {
        if (!binding.Supports(PlatformInfo::AndroidTarget())) continue;
        if (const TypeInfo* type = TypeRegistry::Global().Find(binding.serviceClass)) {
            AddService(*type, binding.serviceTemplate, binding.serviceAsset);
        } else {
            CustomDebug::LogError("Type " + binding.serviceClass +
                                  " doesn't exists. Check your Initialization Queue Configurator");
        }
    }
    Apply();
}

void InitializationQueue::Apply() {
    StartFramework();
    _queue.clear();
    for (InitializableService entry : std::vector(_services)) {
        Guarded([&] { entry.registerable = MakeService(entry); }, entry.serviceType->name);
        if (entry.registerable) _queue.push_back(std::move(entry));
    }
    std::ranges::stable_sort(_queue, {}, &InitializableService::order);
    StartNext();
}

ServiceObject InitializationQueue::MakeService(const InitializableService& entry) {
    const TypeInfo& type = *entry.serviceType;
    if (entry.serviceTemplate) return InstantiateService(*entry.serviceTemplate, type);
    if (entry.serviceAsset) return entry.serviceAsset;
    if (!type.create) return nullptr;
    const ServiceObject service(type.CreateShared(), &type);
    // A component cannot work outside a scene object.
    return service.As<Component>() ? nullptr : service;
}

void InitializationQueue::StartNext() {
    if (_queue.empty()) {
        Guarded(Action(_onComplete));
        return;
    }
    _started.push_back(ListExtensions::Dequeue(_queue));
    RegisterService(_started.size() - 1);
}

void InitializationQueue::RegisterService(std::size_t started) {
    const ServiceObject object = _started[started].registerable;
    OnServicePreInit(object);
    const auto service = object.As<IInitializableService>();
    if (!service) return Complete(started);

    // As delegates they do nothing if the service answers after the run has ended.
    const Action onComplete(this, [this, started] { Complete(started); });
    const Delegate<void(IInitializableService&, InitializationStatus)> onError(
        this, [this, started](IInitializableService&, InitializationStatus status) { ReportError(started, status); });
    if (!Guarded([&] { service->InitializeService(Services::Container(), onComplete, onError); },
                 object.Type()->name)) {
        ReportError(started, InitializationStatus::Failed);
    }
}

void InitializationQueue::Complete(std::size_t started) {
    if (!std::exchange(_started[started].hasAnswered, true)) Finish(_started[started]);
}

void InitializationQueue::ReportError(std::size_t started, InitializationStatus status) {
    if (std::exchange(_started[started].hasAnswered, true)) return;
    // A copy: the handler may start the queue again, and the list of started services may move as it grows.
    const ServiceObject service = _started[started].registerable;
    _onError(service, status);
    if (status == InitializationStatus::Warning) Finish(_started[started]);
}

void InitializationQueue::Finish(InitializableService entry) {
    // A service that was needed before its turn may have registered an object of its class by itself.
    IServiceContainer& container = Services::Container();
    if (entry.bindTo && !container.HasImplementation(entry.serviceType)) {
        ServiceFluentDescriptorExtensions::CreateService(container, entry.serviceType)
            .SetImplementationInstance(entry.registerable)
            .BindTo(entry.bindTo)
            .AsSingleton();
    }
    OnServicePostInit();
    StartNext();
}

} // namespace yard
