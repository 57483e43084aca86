/*
 * Creates services by visiting call sites. A request finds its descriptors in the engine, gets the
 * call site of each and lets it call back the matching visit method. Lifetime sites decide which
 * scope holds the result and then visit the site they wrap; a constructor site resolves its
 * parameters first, which starts the same path again one level down.
 */
#include "framework/ioc/CallSiteResolver.h"

#include <exception>

#include <fmt/format.h>

#include "framework/helpers/Errors.h"
#include "framework/ioc/CallSiteFactory.h"
#include "framework/ioc/ServiceProviderEngine.h"
#include "framework/ioc/TypeNameHelper.h"

namespace yard {
namespace {

/// An error that wraps another one comes out as the inner one.
ServiceObject Construct(TypeId type, const ConstructorInfo& constructor, std::span<const Argument> arguments) {
    try {
        return {KeepingArguments(constructor.invoke(arguments), arguments), type};
    } catch (const std::nested_exception& outer) {
        // `rethrow_nested` ends the program when nothing is nested, hence the test. One layer is
        // unwrapped; an error without an inner one goes on as it is.
        if (outer.nested_ptr()) outer.rethrow_nested();
        throw;
    }
}

} // namespace

void CallSiteResolver::ValidateServiceImplementation(TypeId serviceType, const ServiceObject& instance) {
    if (instance.As(serviceType)) return;
    throw InvalidCastError(fmt::format("A service type '{}' is not assignable from service implementation type '{}'.",
                                       TypeNameHelper::GetTypeDisplayName(serviceType),
                                       TypeNameHelper::GetTypeDisplayName(instance)));
}

ServiceObject CallSiteResolver::Resolve(TypeId serviceType, Scope& scope) {
    if (const auto exact = scope.Engine().GetServiceEntityCollection(serviceType); !exact.Empty()) {
        // A binding that yields null does not end the search: the type is then tried as a list.
        if (ServiceObject service = ResolveEntity(*exact.Last(), scope)) return service;
    }
    const TypeId elementType = ServiceList::ElementType(serviceType);
    if (!elementType) return nullptr;
    std::vector<ServiceObject> items = ResolveAll(elementType, scope);
    // A list type without bound elements gives null, not an empty list.
    if (items.empty()) return nullptr;

    // The list object is new on each call, while its items follow their own lifetimes: two
    // requests for a list of two singletons give two lists of the same two objects.
    const ServiceObject list(serviceType->CreateShared(), serviceType);
    list.As<ServiceList>()->items = std::move(items);
    return list;
}

std::vector<ServiceObject> CallSiteResolver::ResolveAll(TypeId elementType, Scope& scope) {
    std::vector<ServiceObject> services;
    // Nulls are kept, so there is one entry for each binding.
    for (const auto& entity : scope.Engine().GetServiceEntityCollection(elementType))
        services.push_back(ResolveEntity(*entity, scope));
    return services;
}

ServiceObject CallSiteResolver::ResolveEntity(ServiceEntity& entity, Scope& scope) {
    // The chain serves only the building of this call site. A fresh one for each entity keeps the
    // path of one request out of the next.
    CallSiteChain chain;
    return scope.Engine().GetServiceCallSite(entity, chain).Accept(*this, scope);
}

Argument CallSiteResolver::ResolveArgument(const Parameter& parameter, Scope& scope) {
    const TypeId type = &parameter.type();
    Argument argument;
    if (parameter.isList) {
        // Goes to ResolveAll directly, so with no bindings the parameter gets an empty list rather
        // than null.
        for (const ServiceObject& service : ResolveAll(type, scope)) argument.many.push_back(service.As(type));
    } else {
        argument.one = Resolve(type, scope).As(type);
    }
    return argument;
}

ServiceObject CallSiteResolver::VisitTransientCallSite(const TransientCallSite& site, Scope& scope) {
    const ServiceObject service = site.callSite->Accept(*this, scope);
    // Nothing caches a transient, so the scope learns of it only here, and only with the option
    // on.
    return scope.Engine().Options().captureDisposableTransientServices ? scope.CaptureDisposable(service) : service;
}

ServiceObject CallSiteResolver::VisitScopedCallSite(const ScopedCallSite& site, Scope& scope) {
    // The inner site is visited from a callback, so the scope decides whether a new object is
    // needed.
    return scope.GetOrCreate(site.cacheKey, [&] { return site.callSite->Accept(*this, scope); });
}

ServiceObject CallSiteResolver::VisitSingletonCallSite(const SingletonCallSite& site, Scope& scope) {
    // The root scope replaces the caller's for everything below as well: a scoped dependency of a
    // singleton is looked up in the root scope, not in the scope that asked.
    return VisitScopedCallSite(site, scope.Engine().RootScope());
}

ServiceObject CallSiteResolver::VisitActivatorCallSite(const ActivatorCallSite& site, Scope&) {
    // Relies on the factory, which makes this site only for a type with exactly one constructor
    // and no parameters.
    return Construct(site.implementationType, site.implementationType->constructors.front(), {});
}

ServiceObject CallSiteResolver::VisitConstructorCallSite(const ConstructorCallSite& site, Scope& scope) {
    std::vector<Argument> arguments;
    // Arguments are collected in the order of the parameters, and all of them exist before the
    // constructor runs.
    for (const Parameter& parameter : site.constructorInfo->parameters)
        arguments.push_back(ResolveArgument(parameter, scope));
    return Construct(site.implementationType, *site.constructorInfo, arguments);
}

ServiceObject CallSiteResolver::VisitConstantCallSite(const ConstantCallSite& site, Scope&) {
    return site.implementationInstance;
}

ServiceObject CallSiteResolver::VisitFactoryCallSite(const FactoryCallSite& site, Scope& scope) {
    return site.implementationFactory(scope);
}

} // namespace yard
