/*
 * Untyped look-ups that turn a missing service into an InvalidOperationError naming the type that
 * was asked for.
 */
#include "framework/ioc/ServiceProviderExtension.h"

#include "framework/helpers/Errors.h"
#include "framework/ioc/TypeNameHelper.h"

namespace yard::ServiceProviderExtension {

void ThrowMissingService(TypeId type) {
    throw InvalidOperationError("There is no service of type '" + TypeNameHelper::GetTypeDisplayName(type) + "'.");
}

ServiceObject GetRequiredService(IServiceProvider& provider, TypeId type) {
    if (ServiceObject service = provider.GetService(type)) return service;
    ThrowMissingService(type);
}

std::vector<ServiceObject> GetRequiredServices(IServiceProvider& provider, TypeId elementType) {
    // An empty list counts as missing, so whatever this returns has at least one element.
    if (auto services = provider.GetServices(elementType); !services.empty()) return services;
    ThrowMissingService(elementType);
}

} // namespace yard::ServiceProviderExtension
