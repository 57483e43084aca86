#include "framework/ioc/ServiceProviderEngine.h"

#include <utility>

#include <fmt/format.h>

#include "framework/helpers/Errors.h"
#include "framework/ioc/CallSiteFactory.h"
#include "framework/ioc/CallSiteResolver.h"
#include "framework/ioc/TypeNameHelper.h"

namespace yard {

IServiceContainer& ServiceProviderEngineScope::ServiceContainer() {
    return *_engine;
}

ServiceObject ServiceProviderEngineScope::GetService(TypeId type) {
    ThrowIfDisposed();
    return CallSiteResolver().Resolve(type, *this);
}

std::vector<ServiceObject> ServiceProviderEngineScope::GetServices(TypeId elementType) {
    ThrowIfDisposed();
    return CallSiteResolver().ResolveAll(elementType, *this);
}

void ServiceProviderEngineScope::ThrowIfDisposed() const {
    if (_isDisposed) throw ObjectDisposedError("IServiceProvider");
    _engine->ThrowIfDisposed();
}

void ServiceProviderEngineScope::Dispose() {
    const std::lock_guard lock(_mutex);
    if (_isDisposed.exchange(true)) return;
    const auto disposables = std::exchange(_disposables, {});
    for (auto service = disposables.rbegin(); service != disposables.rend(); ++service) (*service)->Dispose();
    _resolvedServices.clear();
}

ServiceObject ServiceProviderEngineScope::GetOrCreate(TypeId cacheKey, const std::function<ServiceObject()>& create) {
    const std::lock_guard lock(_mutex);
    if (const auto cached = _resolvedServices.find(cacheKey); cached != _resolvedServices.end()) return cached->second;
    ServiceObject service = CaptureDisposable(create());
    _resolvedServices.emplace(cacheKey, service);
    return service;
}

ServiceObject ServiceProviderEngineScope::CaptureDisposable(ServiceObject service) {
    if (auto disposable = service.As<IDisposable>(); disposable && disposable.get() != this) {
        const std::lock_guard lock(_mutex);
        _disposables.push_back(std::move(disposable));
    }
    return service;
}

template <class Abstraction>
void ServiceProviderEngine::AddSelfAs() {
    AddService(ServiceDescriptorOf<Abstraction>(Unowned<Abstraction>(this), {{TypeIdOf<Abstraction>()}}));
}

ServiceProviderEngine::ServiceProviderEngine(const ServiceContainerOptions& options)
    : _options(options), _rootScope(Unowned(this)) {
    AddSelfAs<IServiceProvider>();
    AddSelfAs<IServiceContainer>();
    AddSelfAs<IServiceScopeFactory>();
}

int ServiceProviderEngine::Count() const {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(_implementations.size());
}

void ServiceProviderEngine::AddService(const IServiceDescriptor& descriptor) {
    ThrowIfDisposed();
    const auto entity = std::make_shared<ServiceEntity>(descriptor);
    const std::lock_guard lock(_mutex);
    if (HasImplementation(entity->ImplementationType())) {
        throw InvalidOperationError(
            fmt::format("Unable to add a new service of type '{}'. The service container already contains a service "
                        "with the same type.",
                        TypeNameHelper::GetTypeDisplayName(entity->ImplementationType())));
    }

    // Work on copies until every binding has passed, so that a refusal leaves no trace.
    std::vector<std::pair<TypeId, ServiceEntityCollection>> extended;
    for (const ServiceBinding& binding : entity->Bindings()) {
        extended.emplace_back(binding.type, GetServiceEntityCollection(binding.type))
            .second.CheckAndAdd(entity, binding);
    }
    for (auto& [abstraction, collection] : extended) _bindings[abstraction] = std::move(collection);
    _implementations.emplace(entity->ImplementationType(), entity);
}

bool ServiceProviderEngine::RemoveService(const IServiceDescriptor& descriptor) {
    ThrowIfDisposed();
    // Declared before the lock, so that a service which dies with its entity does so outside it.
    std::shared_ptr<ServiceEntity> entity;
    const std::lock_guard lock(_mutex);
    const auto found = _implementations.find(descriptor.ImplementationType());
    if (found == _implementations.end() || !found->second->Equals(descriptor)) return false;

    entity = found->second;
    for (const ServiceBinding& binding : entity->Bindings()) {
        ServiceEntityCollection& collection = _bindings[binding.type];
        collection.Remove(entity);
        if (collection.Empty()) _bindings.erase(binding.type);
    }
    _implementations.erase(found);
    return true;
}

bool ServiceProviderEngine::HasImplementation(TypeId implementationType) const {
    const std::lock_guard lock(_mutex);
    return _implementations.contains(implementationType);
}

std::shared_ptr<IServiceScope> ServiceProviderEngine::CreateScope() {
    ThrowIfDisposed();
    return std::make_shared<ServiceProviderEngineScope>(shared_from_this());
}

void ServiceProviderEngine::Dispose() {
    _isDisposed = true;
    _rootScope.Dispose();
}

ServiceObject ServiceProviderEngine::GetService(TypeId type) {
    ThrowIfDisposed();
    return _rootScope.GetService(type);
}

std::vector<ServiceObject> ServiceProviderEngine::GetServices(TypeId elementType) {
    ThrowIfDisposed();
    return _rootScope.GetServices(elementType);
}

ServiceEntityCollection ServiceProviderEngine::GetServiceEntityCollection(TypeId abstraction) const {
    const std::lock_guard lock(_mutex);
    const auto found = _bindings.find(abstraction);
    return found == _bindings.end() ? ServiceEntityCollection() : found->second;
}

const ICallSite& ServiceProviderEngine::GetServiceCallSite(ServiceEntity& entity, CallSiteChain& chain) {
    const std::lock_guard lock(_mutex);
    if (!entity.callSite) entity.callSite = CallSiteFactory(*this, chain).CreateCallSite(entity);
    return *entity.callSite;
}

void ServiceProviderEngine::ThrowIfDisposed() const {
    if (_isDisposed) throw ObjectDisposedError("IServiceContainer");
}

} // namespace yard
