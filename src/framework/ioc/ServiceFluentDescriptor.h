#pragma once

#include "framework/ioc/ServiceDescriptor.h"

namespace yard {

/// A registration that is put together step by step and added to its container by the last one:
///
///     CreateService<Cache>(container).BindTo<ICache>().AsScoped();
///
/// `Self` is the class that the steps return.
template <class Self>
class FluentDescriptorBase : public ServiceDescriptor {
public:
    Self& SetLifetime(ServiceLifetime lifetime) {
        _lifetime = lifetime;
        return This();
    }
    /// A service without any binding is stored but cannot be found.
    Self& BindTo(TypeId abstraction, ServiceBindingOptions options = ServiceBindingOptions::Default) {
        _bindings.push_back({abstraction, options});
        return This();
    }
    template <class TAbstraction>
    Self& BindTo(ServiceBindingOptions options = ServiceBindingOptions::Default) {
        return BindTo(TypeIdOf<TAbstraction>(), options);
    }
    Self& SetImplementationInstance(ServiceObject instance) {
        _instance = std::move(instance);
        return This();
    }

    /// Throws what the container throws.
    void Apply() {
        Build();
        _container.AddService(*this);
    }
    void AsTransient() { SetLifetime(ServiceLifetime::Transient).Apply(); }
    void AsScoped() { SetLifetime(ServiceLifetime::Scoped).Apply(); }
    void AsSingleton() { SetLifetime(ServiceLifetime::Singleton).Apply(); }

protected:
    explicit FluentDescriptorBase(IServiceContainer& container) : _container(container) {}

private:
    /// Fills in what the steps left open.
    virtual void Build() = 0;
    Self& This() { return static_cast<Self&>(*this); }

    IServiceContainer& _container;
};

/// Without an implementation type, the service is registered under its instance's own class.
class ServiceFluentDescriptor final : public FluentDescriptorBase<ServiceFluentDescriptor> {
public:
    explicit ServiceFluentDescriptor(IServiceContainer& container) : FluentDescriptorBase(container) {}

    ServiceFluentDescriptor& SetImplementationType(TypeId type) {
        _implementationType = type;
        return *this;
    }
    template <class TImplementation>
    ServiceFluentDescriptor& SetImplementationType() {
        return SetImplementationType(TypeIdOf<TImplementation>());
    }
    ServiceFluentDescriptor& SetImplementationFactory(ServiceFactory factory) {
        _factory = std::move(factory);
        return *this;
    }

private:
    void Build() override {
        if (!_implementationType && _instance) _implementationType = _instance.Type();
    }
};

namespace ServiceFluentDescriptorExtensions {

inline ServiceFluentDescriptor CreateService(IServiceContainer& container, TypeId implementationType = nullptr) {
    return ServiceFluentDescriptor(container).SetImplementationType(implementationType);
}

inline ServiceFluentDescriptor CreateService(IServiceContainer& container, ServiceObject instance) {
    return ServiceFluentDescriptor(container).SetImplementationInstance(std::move(instance));
}

/// Registers under T, also when the instance is of a subclass.
template <class T>
ServiceFluentDescriptor CreateService(IServiceContainer& container,
                                      std::type_identity_t<std::shared_ptr<T>> instance = nullptr) {
    return CreateService(container, TypeIdOf<T>()).SetImplementationInstance(instance);
}

} // namespace ServiceFluentDescriptorExtensions

} // namespace yard
