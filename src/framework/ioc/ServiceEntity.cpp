#include "framework/ioc/ServiceEntity.h"

#include <fmt/format.h>

#include "engine/reflect/TypeInfo.h"
#include "framework/helpers/Errors.h"
#include "framework/ioc/CallSiteResolver.h"
#include "framework/ioc/TypeNameHelper.h"

namespace yard {

using TypeNameHelper::GetTypeDisplayName;

bool ServiceEntity::Equals(const IServiceDescriptor& descriptor) const {
    return _lifetime == descriptor.Lifetime() && _implementationType == descriptor.ImplementationType() &&
           _instance == descriptor.ImplementationInstance() && _factory == descriptor.ImplementationFactory() &&
           _bindings == descriptor.Bindings();
}

void ServiceEntity::Validate() const {
    if (!_implementationType) throw ArgumentNullError("ImplementationType");
    if (_bindings.empty()) throw ArgumentError("Bindings is null or empty.");

    if (_instance) {
        CallSiteResolver::ValidateServiceImplementation(_implementationType, _instance);
        if (_factory) throw ArgumentError("Ambiguous between ImplementationInstance and ImplementationFactory.");
        if (_lifetime != ServiceLifetime::Singleton) {
            throw ArgumentError("A service implementation defined by ImplementationInstance can only be a singleton.");
        }
    } else if (!_factory && _implementationType->constructors.empty()) {
        throw ArgumentError(fmt::format("Cannot instantiate implementation type '{}'.", _implementationType->fullName));
    }

    for (const ServiceBinding& binding : _bindings) {
        if (IsAssignable(_implementationType, binding.type)) continue;
        throw InvalidCastError(
            fmt::format("A service of type '{0}' cannot be resolved by type '{1}'. Ensure the service of type '{0}' "
                        "inherits all required abstractions.",
                        GetTypeDisplayName(_implementationType), GetTypeDisplayName(binding.type)));
    }
}

const ServiceEntityCollection::Entity& ServiceEntityCollection::Item(int index) const {
    if (index < 0 || index >= Count()) throw IndexOutOfRangeError("No service is bound at this index.");
    return _serviceEntities[index];
}

void ServiceEntityCollection::CheckAndAdd(Entity entity, const ServiceBinding& binding) {
    if (_serviceBindingOptions == ServiceBindingOptions::Exclusive) {
        throw InvalidOperationError(
            fmt::format("Unable to make a binding between a service of type '{}' and a service abstraction of type "
                        "'{}' because the abstraction is already reserved by another service and marked as exclusive.",
                        GetTypeDisplayName(entity->ImplementationType()), GetTypeDisplayName(binding.type)));
    }
    if (binding.options == ServiceBindingOptions::Exclusive && !Empty()) {
        throw InvalidOperationError(
            fmt::format("Unable to make an exclusive binding between a service of type '{}' and a service abstraction "
                        "of type '{}' because the abstraction is already reserved by other services.",
                        GetTypeDisplayName(entity->ImplementationType()), GetTypeDisplayName(binding.type)));
    }
    _serviceEntities.push_back(std::move(entity));
    _serviceBindingOptions = binding.options;
}

} // namespace yard
