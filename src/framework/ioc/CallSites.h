#pragma once

#include <memory>
#include <utility>

#include "framework/ioc/ServiceDescriptor.h"

namespace yard {

class ICallSiteVisitor;
class ServiceProviderEngineScope;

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
    virtual ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const = 0;
};

using CallSitePtr = std::shared_ptr<const ICallSite>;

struct TransientCallSite;
struct ScopedCallSite;
struct SingletonCallSite;
struct ActivatorCallSite;
struct ConstructorCallSite;
struct ConstantCallSite;
struct FactoryCallSite;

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

/// A ready instance.
struct ConstantCallSite final : ICallSite {
    ServiceObject implementationInstance;

    explicit ConstantCallSite(ServiceObject instance) : implementationInstance(std::move(instance)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Constant; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitConstantCallSite(*this, scope);
    }
};

struct FactoryCallSite final : ICallSite {
    ServiceFactory implementationFactory;

    explicit FactoryCallSite(ServiceFactory factory) : implementationFactory(std::move(factory)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Factory; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitFactoryCallSite(*this, scope);
    }
};

/// A type whose only constructor takes nothing.
struct ActivatorCallSite final : ICallSite {
    TypeId implementationType;

    explicit ActivatorCallSite(TypeId type) : implementationType(type) {}
    CallSiteKind Kind() const override { return CallSiteKind::Activator; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitActivatorCallSite(*this, scope);
    }
};

/// The chosen constructor; its parameters are resolved anew for every instance.
struct ConstructorCallSite final : ICallSite {
    TypeId implementationType;
    const ConstructorInfo* constructorInfo;

    ConstructorCallSite(TypeId type, const ConstructorInfo* constructor)
        : implementationType(type), constructorInfo(constructor) {}
    CallSiteKind Kind() const override { return CallSiteKind::Constructor; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitConstructorCallSite(*this, scope);
    }
};

struct TransientCallSite final : ICallSite {
    CallSitePtr callSite;

    explicit TransientCallSite(CallSitePtr inner) : callSite(std::move(inner)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Transient; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitTransientCallSite(*this, scope);
    }
};

/// Cached by implementation type, so a service with several bindings is still one object.
struct ScopedCallSite : ICallSite {
    CallSitePtr callSite;
    TypeId cacheKey;

    ScopedCallSite(CallSitePtr inner, TypeId key) : callSite(std::move(inner)), cacheKey(key) {}
    CallSiteKind Kind() const override { return CallSiteKind::Scope; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitScopedCallSite(*this, scope);
    }
};

struct SingletonCallSite final : ScopedCallSite {
    using ScopedCallSite::ScopedCallSite;
    CallSiteKind Kind() const override { return CallSiteKind::Singleton; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitSingletonCallSite(*this, scope);
    }
};

} // namespace yard
