/*
 * Defines the tree that describes how a service is made, and the visitor that walks it. Inner
 * sites are sources, which hold or make an object; outer ones are lifetimes, which wrap a source
 * and say how long its result is kept. Each concrete site gets its kind and its visit method
 * through CallSiteOf, so a caller needs only `Accept` to reach the right code.
 */
#pragma once

#include <memory>
#include <utility>

#include "framework/ioc/ServiceDescriptor.h"

namespace yard {

class ICallSiteVisitor;
class ServiceProviderEngineScope;

// The first three are lifetimes around another site, the last four are sources.
enum class CallSiteKind {
    Transient = 0,
    Scope = 1,
    Singleton = 2,
    Activator = 3,
    Constructor = 4,
    Constant = 5,
    Factory = 6
};

/// A recipe for one service: a source of instances, usually wrapped in a lifetime.
class ICallSite {
public:
    virtual ~ICallSite() = default;

    virtual CallSiteKind Kind() const = 0;
    // Const, because a site keeps nothing from a visit: instances that are to be reused live in
    // the scope. One site can therefore serve many scopes.
    virtual ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const = 0;
};

using CallSitePtr = std::shared_ptr<const ICallSite>;

// Declared ahead because the two sides need each other: the visitor names the sites in its
// signatures, and the sites pass pointers to the visitor's methods as template arguments, for
// which the visitor must be complete.
struct TransientCallSite;
struct ScopedCallSite;
struct SingletonCallSite;
struct ActivatorCallSite;
struct ConstructorCallSite;
struct ConstantCallSite;
struct FactoryCallSite;

// Has one method for each concrete site. A new site needs its own method here before it can name
// one in its base clause.
class ICallSiteVisitor {
public:
    using Scope = ServiceProviderEngineScope;

    virtual ~ICallSiteVisitor() = default;

    virtual ServiceObject VisitTransientCallSite(const TransientCallSite& site, Scope& scope) = 0;
    virtual ServiceObject VisitScopedCallSite(const ScopedCallSite& site, Scope& scope) = 0;
    virtual ServiceObject VisitSingletonCallSite(const SingletonCallSite& site, Scope& scope) = 0;
    virtual ServiceObject VisitActivatorCallSite(const ActivatorCallSite& site, Scope& scope) = 0;
    virtual ServiceObject VisitConstructorCallSite(const ConstructorCallSite& site, Scope& scope) = 0;
    virtual ServiceObject VisitConstantCallSite(const ConstantCallSite& site, Scope& scope) = 0;
    virtual ServiceObject VisitFactoryCallSite(const FactoryCallSite& site, Scope& scope) = 0;
};

/// Gives a call site of the class `Site` its kind and its visit; `Base` is what it extends.
template <class Site, CallSiteKind K,
          ServiceObject (ICallSiteVisitor::*Visit)(const Site&, ServiceProviderEngineScope&), class Base = ICallSite>
struct CallSiteOf : Base {
    using Base::Base;
    CallSiteKind Kind() const override { return K; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        // The cast holds only if the class passes itself as `Site`. The call through the method
        // pointer is still virtual, so it lands in the actual visitor.
        return (visitor.*Visit)(static_cast<const Site&>(*this), scope);
    }
};

/// A ready instance.
struct ConstantCallSite final
    : CallSiteOf<ConstantCallSite, CallSiteKind::Constant, &ICallSiteVisitor::VisitConstantCallSite> {
    ServiceObject implementationInstance;

    explicit ConstantCallSite(ServiceObject instance) : implementationInstance(std::move(instance)) {}
};

// Calls the function on each visit; reuse of the result comes only from the lifetime around it.
struct FactoryCallSite final
    : CallSiteOf<FactoryCallSite, CallSiteKind::Factory, &ICallSiteVisitor::VisitFactoryCallSite> {
    ServiceFactory implementationFactory;

    explicit FactoryCallSite(ServiceFactory factory) : implementationFactory(std::move(factory)) {}
};

/// A type whose only constructor takes nothing.
struct ActivatorCallSite final
    : CallSiteOf<ActivatorCallSite, CallSiteKind::Activator, &ICallSiteVisitor::VisitActivatorCallSite> {
    TypeId implementationType;

    explicit ActivatorCallSite(TypeId type) : implementationType(type) {}
};

/// The chosen constructor; its parameters are resolved anew for every instance.
struct ConstructorCallSite final
    : CallSiteOf<ConstructorCallSite, CallSiteKind::Constructor, &ICallSiteVisitor::VisitConstructorCallSite> {
    TypeId implementationType;
    // Not owned: it points into the type's list of constructors, which must stay in place as long
    // as this site is used.
    const ConstructorInfo* constructorInfo;

    ConstructorCallSite(TypeId type, const ConstructorInfo* constructor)
        : implementationType(type), constructorInfo(constructor) {}
};

// Needs no cache key, as nothing is reused. The wrapper still matters: visiting it is what lets
// the resolver hand the new object to the scope.
struct TransientCallSite final
    : CallSiteOf<TransientCallSite, CallSiteKind::Transient, &ICallSiteVisitor::VisitTransientCallSite> {
    CallSitePtr callSite;

    explicit TransientCallSite(CallSitePtr inner) : callSite(std::move(inner)) {}
};

/// Cached by implementation type, so a service with several bindings is still one object.
struct ScopedCallSite : CallSiteOf<ScopedCallSite, CallSiteKind::Scope, &ICallSiteVisitor::VisitScopedCallSite> {
    CallSitePtr callSite;
    // The factory passes the descriptor's implementation type, even when a function makes the
    // object.
    TypeId cacheKey;

    ScopedCallSite(CallSitePtr inner, TypeId key) : callSite(std::move(inner)), cacheKey(key) {}
};

// Extends ScopedCallSite so that the resolver can treat it as a scoped site in the root scope.
// CallSiteOf sits on top and overrides `Kind` and `Accept` again; without that it would be visited
// as a scoped site.
struct SingletonCallSite final : CallSiteOf<SingletonCallSite, CallSiteKind::Singleton,
                                            &ICallSiteVisitor::VisitSingletonCallSite, ScopedCallSite> {
    using CallSiteOf::CallSiteOf;
};

} // namespace yard
