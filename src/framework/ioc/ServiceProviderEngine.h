#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "framework/ioc/ServiceContainer.h"
#include "framework/ioc/ServiceEntity.h"

namespace yard {

class CallSiteChain;
class ServiceProviderEngine;

/// A cache of made services and the list of those to dispose.
class ServiceProviderEngineScope final : public IServiceScope {
public:
    /// A child scope keeps its engine alive; the root scope, which the engine owns, is given a pointer that does not.
    explicit ServiceProviderEngineScope(std::shared_ptr<ServiceProviderEngine> engine) : _engine(std::move(engine)) {}

    ServiceProviderEngine& Engine() const { return *_engine; }
    IServiceContainer& ServiceContainer() override;
    ServiceObject GetService(TypeId type) override;
    std::vector<ServiceObject> GetServices(TypeId elementType) override;
    /// Disposes the captured services, newest first.
    void Dispose() override;

    /// The cached service, made under the scope's lock when there is none.
    ServiceObject GetOrCreate(TypeId cacheKey, const std::function<ServiceObject()>& create);
    /// Notes a disposable service for Dispose, and returns the service either way.
    ServiceObject CaptureDisposable(ServiceObject service);

private:
    void ThrowIfDisposed() const;

    std::shared_ptr<ServiceProviderEngine> _engine;
    std::recursive_mutex _mutex;
    std::unordered_map<TypeId, ServiceObject> _resolvedServices;
    std::vector<std::shared_ptr<IDisposable>> _disposables;
    std::atomic<bool> _isDisposed = false;
};

/// The inside of a ServiceContainer: its registrations and its root scope.
/// Locks are taken in the order child scope, root scope, engine; no service code runs under the engine's.
class ServiceProviderEngine final : public IServiceContainer,
                                    public std::enable_shared_from_this<ServiceProviderEngine> {
public:
    explicit ServiceProviderEngine(const ServiceContainerOptions& options);

    const ServiceContainerOptions& Options() const { return _options; }
    ServiceProviderEngineScope& RootScope() { return _rootScope; }

    int Count() const override;
    void AddService(const IServiceDescriptor& descriptor) override;
    bool RemoveService(const IServiceDescriptor& descriptor) override;
    bool HasImplementation(TypeId implementationType) const override;
    ServiceObject GetService(TypeId type) override;
    std::vector<ServiceObject> GetServices(TypeId elementType) override;
    std::shared_ptr<IServiceScope> CreateScope() override;
    void Dispose() override;

    void ThrowIfDisposed() const;
    ServiceEntityCollection GetServiceEntityCollection(TypeId abstraction) const;
    const ICallSite& GetServiceCallSite(ServiceEntity& entity, CallSiteChain& chain);

private:
    template <class Abstraction>
    void AddSelfAs();

    const ServiceContainerOptions _options;
    /// Guards both maps and the building of every call site. One lock for all, so that two threads cannot deadlock on
    /// services that depend on each other.
    mutable std::recursive_mutex _mutex;
    std::unordered_map<TypeId, std::shared_ptr<ServiceEntity>> _implementations;
    std::unordered_map<TypeId, ServiceEntityCollection> _bindings;
    ServiceProviderEngineScope _rootScope;
    std::atomic<bool> _isDisposed = false;
};

} // namespace yard
