#pragma once

#include <deque>
#include <functional>

#include "engine/core/Subscription.h"
#include "engine/inject/ILoopEntry.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

class Component;
class Container;

enum class Lifetime {
    Singleton, ///< One, made on first use with the dependencies of the container that registered it.
    Scoped,    ///< One for each container that asks, with that container's dependencies.
    Transient, ///< A new one each time, which the receiver must keep as a shared_ptr.
};

/// One entry of a container. It answers to its own class and to whatever As adds.
struct Registration {
    using Upcast = void* (*)(void*);

    const TypeInfo* type = nullptr;
    Lifetime lifetime = Lifetime::Singleton;
    std::function<std::shared_ptr<void>(Container&)> factory; ///< Empty: the described constructor.
    std::shared_ptr<void> instance;                           ///< Given from outside, and never disposed.
    std::vector<std::pair<const TypeInfo*, Upcast>> contracts;
    Upcast toDisposable = nullptr;
    Upcast toLoopEntry = nullptr;
};

template <class T>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(Registration& registration) : _registration(registration) {}

    template <class Contract>
    RegistrationBuilder& As() {
        _registration.contracts.emplace_back(&TypeOf<Contract>(), &Upcast<Contract>);
        return *this;
    }
    /// Made when the container is built, and driven by it.
    RegistrationBuilder& AsLoopEntry() {
        _registration.toLoopEntry = &Upcast<ILoopEntry>;
        return *this;
    }

    template <class Base>
    static void* Upcast(void* object) {
        return static_cast<Base*>(static_cast<T*>(object));
    }

private:
    Registration& _registration;
};

/// Collects the registrations of a container. Where two answer to one type, the later wins.
class ContainerBuilder {
public:
    /// `T` is made through its described constructor, whose arguments are resolved from left to right, and then
    /// through its injection methods.
    template <class T>
    RegistrationBuilder<T> Register(Lifetime lifetime = Lifetime::Singleton) {
        Registration& registration = _registrations.emplace_back();
        registration.type = &TypeOf<T>();
        registration.lifetime = lifetime;
        if constexpr (std::is_convertible_v<T*, IDisposable*>) {
            registration.toDisposable = &RegistrationBuilder<T>::template Upcast<IDisposable>;
        }
        return RegistrationBuilder<T>(registration).template As<T>();
    }
    template <class T>
    RegistrationBuilder<T> RegisterFactory(Lifetime lifetime, std::function<std::shared_ptr<T>(Container&)> factory) {
        auto builder = Register<T>(lifetime);
        _registrations.back().factory = std::move(factory);
        return builder;
    }
    template <class T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
        auto builder = Register<T>();
        _registrations.back().instance = std::move(instance);
        return builder;
    }
    /// For something that outlives the container.
    template <class T>
    RegistrationBuilder<T> RegisterBorrowed(T& instance) {
        return RegisterInstance(std::shared_ptr<T>(std::shared_ptr<T>(), &instance));
    }
    /// Also adds a build callback that injects the component.
    template <class T>
    RegistrationBuilder<T> RegisterComponent(T& component) {
        InjectOnBuild(component);
        return RegisterBorrowed(component);
    }
    template <class T>
    RegistrationBuilder<T> RegisterLoopEntry() {
        return Register<T>().AsLoopEntry();
    }
    /// Callbacks run in order once the container exists.
    void OnBuilt(std::function<void(Container&)> callback) { _callbacks.push_back(std::move(callback)); }

private:
    friend class Container;
    void InjectOnBuild(Component& component);

    std::deque<Registration> _registrations;
    std::vector<std::function<void(Container&)>> _callbacks;
};

/// Makes services and hands them their dependencies, falling back on its parent. `Container&` itself can be asked
/// for. It must outlive what it made, and its parent must outlive it. Main thread only.
class Container final : public Object {
public:
    explicit Container(ContainerBuilder builder, Container* parent = nullptr);
    Container(const Container&) = delete;
    ~Container() override;

    /// Runs the build callbacks, then makes and initialises the loop entries. From now on this container injects
    /// all new components, until a newer one is started.
    void Start();
    /// Stops the loop entries and disposes what it made (transients aside), newest first. The objects themselves
    /// last as long as the container.
    void Dispose();

    /// Throws if nothing answers to `T`, or on a dependency cycle.
    template <class T>
    std::shared_ptr<T> ResolveShared() {
        return std::static_pointer_cast<T>(Resolve(TypeOf<T>()));
    }
    /// Not for transients.
    template <class T>
    T& Resolve() {
        return *ResolveShared<T>();
    }
    std::shared_ptr<void> Resolve(const TypeInfo& type);
    bool CanResolve(const TypeInfo& type) const;

    /// A new instance of a class that need not be registered.
    template <class T>
    std::shared_ptr<T> Create() {
        return std::static_pointer_cast<T>(Create(TypeOf<T>()));
    }
    std::shared_ptr<void> Create(const TypeInfo& type);

    /// Calls the injection methods of the object's real class, those of its bases first.
    template <class T>
    void Inject(T& object) {
        const TypeInfo& type = DynamicTypeOf(object);
        if constexpr (std::is_polymorphic_v<T>) {
            if (&type != &TypeOf<T>()) return Inject(type, dynamic_cast<void*>(&object));
        }
        Inject(type, &object);
    }
    void Inject(const TypeInfo& type, void* object);

    /// The newest started container that has not been disposed.
    static Container* Innermost();

private:
    struct Binding {
        Container* owner = nullptr;
        const Registration* registration = nullptr;
        Registration::Upcast upcast = nullptr;
    };
    struct Made {
        const Registration* registration;
        std::shared_ptr<void> object;
    };

    Binding FindBinding(const TypeInfo& type) const;
    std::shared_ptr<void> Resolve(const Binding& binding);
    std::shared_ptr<void> Make(const Registration& registration);
    std::vector<Argument> ResolveAll(const std::vector<Parameter>& parameters);
    void JoinLoop();
    void Drive(void (ILoopEntry::*hook)());

    ContainerBuilder _builder;
    Ref<Container> _parent;
    std::map<const TypeInfo*, std::vector<Binding>> _bindings;
    std::vector<Made> _made;
    std::vector<const TypeInfo*> _underConstruction;
    std::vector<ILoopEntry*> _loopEntries;
    bool _entriesStarted = false;
    bool _disposed = false;
};

} // namespace yard
