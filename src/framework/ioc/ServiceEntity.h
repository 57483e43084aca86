#pragma once

#include <memory>
#include <vector>

#include "framework/ioc/ServiceDescriptor.h"

namespace yard {

class ICallSite;

/// The container's own copy of a registration.
class ServiceEntity final : public ServiceDescriptor {
public:
    /// Built on first use and kept, so later registrations never change which constructor is called.
    std::shared_ptr<const ICallSite> callSite;

    explicit ServiceEntity(const IServiceDescriptor& descriptor) : ServiceDescriptor(descriptor) {}

    bool Equals(const IServiceDescriptor& descriptor) const;
    /// Throws when the registration could never be resolved. Adding a service does not call it.
    void Validate() const;
};

/// The services bound to one abstraction, oldest first.
class ServiceEntityCollection {
public:
    using Entity = std::shared_ptr<ServiceEntity>;

    bool Empty() const { return _serviceEntities.empty(); }
    int Count() const { return static_cast<int>(_serviceEntities.size()); }
    const Entity& Last() const { return Item(Count() - 1); }
    const Entity& Item(int index) const;
    auto begin() const { return _serviceEntities.begin(); }
    auto end() const { return _serviceEntities.end(); }

    /// Throws when this binding or an earlier one is exclusive.
    void CheckAndAdd(Entity entity, const ServiceBinding& binding);
    void Remove(const Entity& entity) { std::erase(_serviceEntities, entity); }

private:
    std::vector<Entity> _serviceEntities;
    /// Those of the newest binding.
    ServiceBindingOptions _serviceBindingOptions = ServiceBindingOptions::None;
};

} // namespace yard
