#pragma once

#include <vector>

#include "framework/ioc/CallSites.h"

namespace yard {

class ServiceEntity;
class ServiceProviderEngine;

/// The types whose constructors are being chosen on the current path, outermost first.
class CallSiteChain {
public:
    /// Throws, naming the whole path, when the type is on it already.
    void Add(TypeId type);
    void Remove(TypeId type) { std::erase(_services, type); }

private:
    std::vector<TypeId> _services;
};

/// Builds the call site of a service and of everything it depends on, so a cycle shows before anything is created.
class CallSiteFactory {
public:
    CallSiteFactory(ServiceProviderEngine& engine, CallSiteChain& chain) : _engine(engine), _chain(chain) {}

    CallSitePtr CreateCallSite(const ServiceEntity& entity);
    /// Builds the call sites behind one dependency, and says whether anything is bound to it.
    bool CheckCircularDependency(TypeId clientType, const Parameter& dependency, bool throwIfMissing);

private:
    CallSitePtr CreateConstructorCallSite(TypeId type);
    const ConstructorInfo& ChooseConstructor(TypeId type);
    bool IsUsable(TypeId type, const ConstructorInfo& constructor);

    ServiceProviderEngine& _engine;
    CallSiteChain& _chain;
};

} // namespace yard
