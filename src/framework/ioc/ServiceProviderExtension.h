/*
 * Typed look-ups that turn T into its TypeId, ask the provider, and cast the untyped answer back
 * to T.
 */
#pragma once

#include "framework/ioc/IServiceContainer.h"

/// Typed look-ups. The Required forms throw InvalidOperationError where the others give null.
namespace yard::ServiceProviderExtension {

[[noreturn]] void ThrowMissingService(TypeId type);

ServiceObject GetRequiredService(IServiceProvider& provider, TypeId type);
std::vector<ServiceObject> GetRequiredServices(IServiceProvider& provider, TypeId elementType);

template <class T>
std::shared_ptr<T> GetService(IServiceProvider& provider) {
    const ServiceObject service = provider.GetService(TypeIdOf<T>());
    return service.As<T>();
}

template <class T>
std::shared_ptr<T> GetRequiredService(IServiceProvider& provider) {
    if (auto service = GetService<T>(provider)) return service;
    ThrowMissingService(TypeIdOf<T>());
}

// The list is asked for as a service of type ReadOnlyList<T>, through GetService and not through
// the provider's own GetServices.
template <class T>
std::shared_ptr<ReadOnlyList<T>> GetServices(IServiceProvider& provider) {
    return GetService<ReadOnlyList<T>>(provider);
}

template <class T>
std::shared_ptr<ReadOnlyList<T>> GetRequiredServices(IServiceProvider& provider) {
    // Only a null list throws; an empty one is returned, unlike in the untyped form. The error
    // names T, not the list.
    if (auto services = GetServices<T>(provider)) return services;
    ThrowMissingService(TypeIdOf<T>());
}

} // namespace yard::ServiceProviderExtension
