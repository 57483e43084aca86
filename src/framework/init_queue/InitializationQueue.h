#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/init_queue/InitializationStatus.h"
#include "framework/ioc/ServiceObject.h"

namespace yard {

class Asset;
class InitializationQueueConfiguration;
class SceneObject;

/// Starts the app's services one after another, by the order their classes declare, and registers each finished one in
/// Services. It waits without limit for each answer, and stops for good at any error but Warning.
class InitializationQueue final : public Object {
public:
    using ErrorCallback = Delegate<void(const ServiceObject& service, InitializationStatus status)>;

    Event<const ServiceObject&> OnServicePreInit;
    /// After a finished service has been registered, before the next one starts.
    Event<> OnServicePostInit;

    static InitializationQueue& Instance();

    InitializationQueue& SetOnComplete(Action onComplete);
    InitializationQueue& SetOnError(ErrorCallback onError);

    /// Throws ArgumentError when the class declares no InitQueueServiceAttribute.
    InitializationQueue& AddService(const TypeInfo& type, SceneObject* serviceTemplate,
                                    std::shared_ptr<Asset> serviceAsset);
    template <class T>
    InitializationQueue& AddService(SceneObject* serviceTemplate = nullptr) {
        return AddService(TypeOf<T>(), serviceTemplate, nullptr);
    }
    template <class T>
    InitializationQueue& AddService(std::shared_ptr<Asset> serviceAsset) {
        return AddService(TypeOf<T>(), nullptr, std::move(serviceAsset));
    }
    int ServicesCount() const { return static_cast<int>(_services.size()); }

    /// Adds the bindings meant for this build's store, and starts.
    void Apply(const InitializationQueueConfiguration& configuration);
    /// Makes an object for every service added so far, and starts the first. With none, it completes at once.
    void Apply();

private:
    struct InitializableService {
        TypeId serviceType;
        int order;
        TypeId bindTo;
        Ref<SceneObject> serviceTemplate;
        std::shared_ptr<Asset> serviceAsset;
        ServiceObject registerable;
        bool hasAnswered = false;
    };

    static ServiceObject MakeService(const InitializableService& entry);
    void StartNext();
    void RegisterService(std::size_t started);
    /// These two take only an entry's first answer.
    void Complete(std::size_t started);
    void ReportError(std::size_t started, InitializationStatus status);
    void Finish(InitializableService entry);

    std::vector<InitializableService> _services;
    std::vector<InitializableService> _queue;
    /// Keeps alive the services that are registered nowhere. Callbacks name their entry by its index here.
    std::vector<InitializableService> _started;
    Action _onComplete;
    ErrorCallback _onError;
};

} // namespace yard
