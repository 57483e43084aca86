#include "framework/ioc/ServiceDescriptor.h"

namespace yard {

ServiceDescriptor::ServiceDescriptor(ServiceLifetime lifetime, TypeId implementationType,
                                     std::vector<ServiceBinding> bindings, ServiceFactory factory)
    : _lifetime(lifetime),
      _implementationType(implementationType),
      _bindings(std::move(bindings)),
      _factory(std::move(factory)) {}

ServiceDescriptor::ServiceDescriptor(ServiceObject instance, std::vector<ServiceBinding> bindings)
    : _implementationType(instance.Type()), _bindings(std::move(bindings)), _instance(std::move(instance)) {}

ServiceDescriptor::ServiceDescriptor(const IServiceDescriptor& other)
    : ServiceDescriptor(other.Lifetime(), other.ImplementationType(), other.Bindings(), other.ImplementationFactory()) {
    _instance = other.ImplementationInstance();
}

} // namespace yard
