#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "framework/ioc/IServiceContainer.h"

namespace yard {

enum class ServiceLifetime { Singleton = 0, Scoped = 1, Transient = 2 };

enum class ServiceBindingOptions {
    None = 0,
    /// The service holds the abstraction alone: it must be the first, and no other may follow.
    Exclusive = 1,
    Default = None,
};

/// An abstraction under which a service can be found.
struct ServiceBinding {
    TypeId type = nullptr;
    ServiceBindingOptions options = ServiceBindingOptions::Default;

    bool operator==(const ServiceBinding&) const = default;
};

/// Makes a service from any function of an `IServiceProvider&` that returns a shared pointer or a ServiceObject.
/// Two factories are equal when one is a copy of the other or their functions compare equal.
class ServiceFactory {
public:
    ServiceFactory() = default;
    template <std::invocable<IServiceProvider&> Function>
    requires(!std::same_as<Function, ServiceFactory>) ServiceFactory(Function function)
        : _callable(std::make_shared<Holder<Function>>(std::move(function))) {}

    explicit operator bool() const { return _callable != nullptr; }
    ServiceObject operator()(IServiceProvider& provider) const { return _callable->Call(provider); }
    bool operator==(const ServiceFactory& other) const {
        return _callable == other._callable || (_callable && _callable->Equals(other._callable.get()));
    }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual ServiceObject Call(IServiceProvider& provider) = 0;
        virtual bool Equals(const Callable* other) const = 0;
    };

    template <class Function>
    struct Holder final : Callable {
        Function function;

        explicit Holder(Function held) : function(std::move(held)) {}
        ServiceObject Call(IServiceProvider& provider) override { return ServiceObject(function(provider)); }
        bool Equals([[maybe_unused]] const Callable* other) const override {
            if constexpr (std::equality_comparable<Function>) {
                if (const auto* twin = dynamic_cast<const Holder*>(other)) return function == twin->function;
            }
            return false;
        }
    };

    std::shared_ptr<Callable> _callable;
};

/// One registration. The service is the instance if there is one, else the factory's result, else a new object made by
/// one of the type's registered constructors.
class IServiceDescriptor {
public:
    virtual ~IServiceDescriptor() = default;

    virtual ServiceLifetime Lifetime() const = 0;
    virtual TypeId ImplementationType() const = 0;
    virtual std::vector<ServiceBinding> Bindings() const = 0;
    virtual ServiceObject ImplementationInstance() const = 0;
    virtual ServiceFactory ImplementationFactory() const = 0;
};

/// A registration given all at once.
class ServiceDescriptor : public IServiceDescriptor {
public:
    ServiceDescriptor(ServiceLifetime lifetime, TypeId implementationType, std::vector<ServiceBinding> bindings,
                      ServiceFactory factory = {});
    /// A singleton, registered under the instance's own class.
    ServiceDescriptor(ServiceObject instance, std::vector<ServiceBinding> bindings);
    explicit ServiceDescriptor(const IServiceDescriptor& other);

    ServiceLifetime Lifetime() const override { return _lifetime; }
    TypeId ImplementationType() const override { return _implementationType; }
    std::vector<ServiceBinding> Bindings() const override { return _bindings; }
    ServiceObject ImplementationInstance() const override { return _instance; }
    ServiceFactory ImplementationFactory() const override { return _factory; }

protected:
    ServiceDescriptor() = default;

    ServiceLifetime _lifetime = ServiceLifetime::Singleton;
    TypeId _implementationType = nullptr;
    std::vector<ServiceBinding> _bindings;
    ServiceObject _instance;
    ServiceFactory _factory;
};

/// A registration under TImplementation, also when its instance is of a subclass.
template <class TImplementation>
class ServiceDescriptorOf final : public ServiceDescriptor {
public:
    ServiceDescriptorOf(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings, ServiceFactory factory = {})
        : ServiceDescriptor(lifetime, TypeIdOf<TImplementation>(), std::move(bindings), std::move(factory)) {}
    ServiceDescriptorOf(std::shared_ptr<TImplementation> instance, std::vector<ServiceBinding> bindings)
        : ServiceDescriptorOf(ServiceLifetime::Singleton, std::move(bindings)) {
        _instance = ServiceObject(std::move(instance));
    }
};

/// Registration under one abstraction in one call. The source is a factory, or for a singleton also an instance;
/// without one the container calls a constructor.
namespace ServiceDescriptorExtensions {

template <class TImplementation, class TAbstraction>
void AddTransientService(IServiceContainer& container, ServiceFactory factory,
                         ServiceBindingOptions options = ServiceBindingOptions::Default) {
    container.AddService(ServiceDescriptorOf<TImplementation>(
        ServiceLifetime::Transient, {{TypeIdOf<TAbstraction>(), options}}, std::move(factory)));
}

template <class TImplementation, class TAbstraction>
void AddTransientService(IServiceContainer& container, ServiceBindingOptions options = ServiceBindingOptions::Default) {
    AddTransientService<TImplementation, TAbstraction>(container, ServiceFactory(), options);
}

template <class TImplementation, class TAbstraction>
void AddScopedService(IServiceContainer& container, ServiceFactory factory,
                      ServiceBindingOptions options = ServiceBindingOptions::Default) {
    container.AddService(ServiceDescriptorOf<TImplementation>(
        ServiceLifetime::Scoped, {{TypeIdOf<TAbstraction>(), options}}, std::move(factory)));
}

template <class TImplementation, class TAbstraction>
void AddScopedService(IServiceContainer& container, ServiceBindingOptions options = ServiceBindingOptions::Default) {
    AddScopedService<TImplementation, TAbstraction>(container, ServiceFactory(), options);
}

template <class TImplementation, class TAbstraction>
void AddSingletonService(IServiceContainer& container, ServiceFactory factory,
                         ServiceBindingOptions options = ServiceBindingOptions::Default) {
    container.AddService(ServiceDescriptorOf<TImplementation>(
        ServiceLifetime::Singleton, {{TypeIdOf<TAbstraction>(), options}}, std::move(factory)));
}

template <class TImplementation, class TAbstraction>
void AddSingletonService(IServiceContainer& container, ServiceBindingOptions options = ServiceBindingOptions::Default) {
    AddSingletonService<TImplementation, TAbstraction>(container, ServiceFactory(), options);
}

template <class TImplementation, class TAbstraction>
void AddSingletonService(IServiceContainer& container, std::shared_ptr<TImplementation> instance,
                         ServiceBindingOptions options = ServiceBindingOptions::Default) {
    container.AddService(
        ServiceDescriptorOf<TImplementation>(std::move(instance), {{TypeIdOf<TAbstraction>(), options}}));
}

} // namespace ServiceDescriptorExtensions
} // namespace yard
