#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "framework/ioc/ServiceObject.h"

namespace yard {

class IServiceContainer;
class IServiceDescriptor;

/// Finds services by the abstractions they are bound to. ServiceProviderExtension.h has the typed look-ups.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;

    /// Null when nothing is bound to exactly this type.
    virtual ServiceObject GetService(TypeId type) = 0;
    /// Every service bound to the type, oldest first.
    virtual std::vector<ServiceObject> GetServices(TypeId elementType) = 0;
};

/// Holds one instance of each scoped service, and disposes what it made when it is disposed.
class IServiceScope : public IServiceProvider, public IDisposable {
public:
    virtual IServiceContainer& ServiceContainer() = 0;
};

class IServiceScopeFactory {
public:
    virtual ~IServiceScopeFactory() = default;

    /// Whoever asks for a scope disposes it; the container does not.
    virtual std::shared_ptr<IServiceScope> CreateScope() = 0;
};

/// A registry of services. Safe on any thread.
class IServiceContainer : public IServiceProvider, public IServiceScopeFactory, public IDisposable {
public:
    /// Counts the container's three built-in entries too.
    virtual int Count() const = 0;
    /// Throws, and changes nothing, when the class is already registered or an exclusive binding is in the way.
    virtual void AddService(const IServiceDescriptor& descriptor) = 0;
    /// Removes the registration that equals the descriptor in every field. Instances already made stay in their scopes.
    virtual bool RemoveService(const IServiceDescriptor& descriptor) = 0;
    /// Whether this class is registered, under whatever bindings.
    virtual bool HasImplementation(TypeId implementationType) const = 0;
};

} // namespace yard
