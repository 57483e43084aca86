#pragma once

#include "framework/ioc/CallSites.h"

namespace yard {

class ServiceEntity;

/// Turns call sites into instances.
class CallSiteResolver final : public ICallSiteVisitor {
public:
    /// Throws InvalidCastError unless the instance is a `serviceType`.
    static void ValidateServiceImplementation(TypeId serviceType, const ServiceObject& instance);

    /// The newest service bound to the type; failing that, for a list type, all services bound to its element type.
    ServiceObject Resolve(TypeId serviceType, Scope& scope);
    std::vector<ServiceObject> ResolveAll(TypeId elementType, Scope& scope);

    ServiceObject VisitTransientCallSite(const TransientCallSite& site, Scope& scope) override;
    ServiceObject VisitScopedCallSite(const ScopedCallSite& site, Scope& scope) override;
    ServiceObject VisitSingletonCallSite(const SingletonCallSite& site, Scope& scope) override;
    ServiceObject VisitActivatorCallSite(const ActivatorCallSite& site, Scope& scope) override;
    ServiceObject VisitConstructorCallSite(const ConstructorCallSite& site, Scope& scope) override;
    ServiceObject VisitConstantCallSite(const ConstantCallSite& site, Scope& scope) override;
    ServiceObject VisitFactoryCallSite(const FactoryCallSite& site, Scope& scope) override;

private:
    ServiceObject ResolveEntity(ServiceEntity& entity, Scope& scope);
    Argument ResolveArgument(const Parameter& parameter, Scope& scope);
};

} // namespace yard
