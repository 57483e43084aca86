/*
 * Turns registrations into objects and hands them their dependencies. A lookup finds a binding,
 * here or in a parent, and then runs through Resolve, Make, Create and ResolveAll, which call each
 * other until the whole chain of dependencies exists. Start puts the container on a per-run list
 * whose newest member injects components, and Dispose takes it off again. An object enters `_made`
 * after the dependencies its construction asked for, and teardown relies on that order by walking
 * the list backwards.
 */
#include "engine/inject/Container.h"

#include <fmt/core.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Lifecycle.h"

namespace yard {

namespace {

/// The started containers, oldest first. The newest injects the scenes' components.
struct StartedContainers {
    std::vector<Ref<Container>> all;

    // Installs the injection hook when the list is first created. The hook looks up the innermost
    // container at each call, so it follows later starts and disposals, and it returns false when
    // none is running. The `dynamic_cast<void*>` yields the address of the complete object, which
    // must match the real class that GetType names.
    StartedContainers() {
        Lifecycle::Get().injector = [](Component& component) {
            Container* container = Container::Innermost();
            if (container) container->Inject(component.GetType(), dynamic_cast<void*>(&component));
            return container != nullptr;
        };
    }
};

} // namespace

// The component is captured by reference, so it must still exist when Start runs the callback. By
// then the container is already on the started list.
void ContainerBuilder::InjectOnBuild(Component& component) {
    OnBuilt([&component](Container&) { Lifecycle::Get().Inject(component); });
}

Container::Container(ContainerBuilder builder, Container* parent) : _builder(std::move(builder)), _parent(parent) {
    // Must come before the loop below so that it gets a binding too. Being the last registration,
    // it also wins over an earlier one for Container. It is a borrowed instance, so the container
    // never enters its own `_made`.
    _builder.RegisterBorrowed(*this);
    // The bindings point into the builder's deque, so they are taken from the member after the
    // move, and no registration may be added or removed later.
    for (const Registration& registration : _builder._registrations) {
        for (const auto& [contract, upcast] : registration.contracts) {
            _bindings[contract].push_back({this, &registration, upcast});
        }
    }
}

Container::~Container() {
    // Objects are released one by one from the back because a vector does not promise an order for
    // destroying its elements. Dependents thus go before what they were built from.
    Dispose();
    while (!_made.empty()) _made.pop_back();
}

Container* Container::Innermost() {
    const auto& started = PerRun<StartedContainers>().all;
    return started.empty() ? nullptr : started.back().Get();
}

void Container::Start() {
    // Joins the list before the callbacks run, so that components injected by them get their
    // dependencies from this container.
    PerRun<StartedContainers>().all.emplace_back(this);
    // The callbacks are moved out first, so each runs at most once.
    for (const auto& callback : std::exchange(_builder._callbacks, {})) callback(*this);
    for (const Registration& registration : _builder._registrations) {
        if (!registration.toLoopEntry) continue;
        // The binding carries the loop entry upcast, so the returned address already points at the
        // ILoopEntry part and the cast from void* is valid. A singleton stays in `_made`, which
        // keeps the raw pointer good.
        _loopEntries.push_back(
            static_cast<ILoopEntry*>(Resolve({this, &registration, registration.toLoopEntry}).get()));
    }
    // A separate pass, so that all entries exist before the first Initialize.
    for (ILoopEntry* entry : _loopEntries) Guarded([entry] { entry->Initialize(); });
    if (!_loopEntries.empty()) JoinLoop();
}

void Container::JoinLoop() {
    // The flag is set before Drive is called, since Drive does nothing while it is false. It also
    // holds back the ticks of a container started in mid-frame until the next Start phase.
    Engine::On(Phase::Start) += {this, [this] {
                                     if (!std::exchange(_entriesStarted, true)) Drive(&ILoopEntry::Start);
                                 }};
    constexpr std::pair<Phase, void (ILoopEntry::*)()> kTicks[] = {
        {Phase::Step, &ILoopEntry::FixedTick},
        {Phase::Frame, &ILoopEntry::Tick},
        {Phase::AfterFrame, &ILoopEntry::PostTick},
        {Phase::LateFrame, &ILoopEntry::LateTick},
        {Phase::AfterLateFrame, &ILoopEntry::PostLateTick},
    };
    // The hook is copied into the lambda because the table is gone once this method returns.
    for (const auto& tick : kTicks) Engine::On(tick.first) += {this, [this, hook = tick.second] { Drive(hook); }};
}

void Container::Drive(void (ILoopEntry::*hook)()) {
    // Goes by index and checks the size on each pass, because a hook may dispose this container
    // and so empty the list. An entry that throws is logged and the next one still runs.
    for (std::size_t i = 0; _entriesStarted && i < _loopEntries.size(); ++i) {
        ILoopEntry& entry = *_loopEntries[i];
        try {
            (entry.*hook)();
        } catch (...) {
            Log::Exception(std::current_exception(), DynamicTypeOf(entry).name);
        }
    }
}

void Container::Dispose() {
    // A second call does nothing, as when the destructor follows an explicit Dispose.
    if (std::exchange(_disposed, true)) return;
    _loopEntries.clear();
    if (auto* started = FindPerRun<StartedContainers>()) std::erase(started->all, this);
    for (std::size_t i = _made.size(); i-- > 0;) {
        // A copy, because disposing may resolve something new, and a growing `_made` would move
        // its elements.
        const Made made = _made[i];
        if (!made.registration->toDisposable) continue;
        auto* disposable = static_cast<IDisposable*>(made.registration->toDisposable(made.object.get()));
        Guarded([disposable] { disposable->Dispose(); }, made.registration->type->name);
    }
}

// The last registration in the nearest container wins. Any registration here hides all of the
// parent's for that type. An empty binding means that nobody has one.
Container::Binding Container::FindBinding(const TypeInfo& type) const {
    if (const auto found = _bindings.find(&type); found != _bindings.end()) return found->second.back();
    return _parent ? _parent->FindBinding(type) : Binding();
}

// Looks at the type alone. Making it can still throw when one of its own dependencies is missing.
bool Container::CanResolve(const TypeInfo& type) const {
    return FindBinding(type).registration != nullptr;
}

std::shared_ptr<void> Container::Resolve(const TypeInfo& type) {
    const Binding binding = FindBinding(type);
    if (binding.registration) return Resolve(binding);
    // Names the innermost type being made here. If A is missing while B is built, the message
    // reads "Nothing is registered as A, which B needs".
    const std::string asker = _underConstruction.empty() ? "" : ", which " + _underConstruction.back()->name + " needs";
    throw std::logic_error(fmt::format("Nothing is registered as {}{}", type.name, asker));
}

std::shared_ptr<void> Container::Resolve(const Binding& binding) {
    const Registration& registration = *binding.registration;
    std::shared_ptr<void> object = registration.instance;
    if (!object && registration.lifetime == Lifetime::Transient) object = Make(registration);
    if (!object) {
        // A singleton is made and kept by the container that registered it, so it never sees a
        // child's registrations. A scoped object belongs to the container that was asked, even if
        // a parent registered it.
        Container& keeper = registration.lifetime == Lifetime::Singleton ? *binding.owner : *this;
        // The search goes by registration and not by type, so one registration with two contracts
        // yields one object.
        const auto made = std::ranges::find(keeper._made, &registration, &Made::registration);
        if (made != keeper._made.end()) {
            object = made->object;
        } else {
            // Recorded only after Make succeeds, so a failed attempt leaves nothing behind and the
            // next request tries again.
            object = keeper.Make(registration);
            keeper._made.push_back({&registration, object});
        }
    }
    // Shares ownership of the whole object but points at the part that the contract names.
    return {object, binding.upcast(object.get())};
}

std::shared_ptr<void> Container::Make(const Registration& registration) {
    return registration.factory ? registration.factory(*this) : Create(*registration.type);
}

std::shared_ptr<void> Container::Create(const TypeInfo& type) {
    // The type stays on this stack while its injection methods run, so a cycle through those is
    // caught as well. If X needs A, A needs B and B needs A, the message lists X -> A -> B -> A.
    if (std::ranges::count(_underConstruction, &type) > 0) {
        std::string cycle;
        for (const TypeInfo* link : _underConstruction) cycle += link->name + " -> ";
        throw std::logic_error("Dependency cycle: " + cycle + type.name);
    }
    if (type.constructors.empty()) throw std::logic_error(type.name + " describes no constructor");

    _underConstruction.push_back(&type);
    // Pops the type at the end of the scope, also when a dependency or the constructor throws.
    // Otherwise the next attempt would look like a cycle.
    const Subscription leave([this] { _underConstruction.pop_back(); });
    const ConstructorInfo& constructor = type.constructors.front();
    std::vector<Argument> arguments = ResolveAll(constructor.parameters);
    std::shared_ptr<void> object = constructor.invoke(arguments);
    for (const InjectorInfo& injector : type.injectors) {
        std::vector<Argument> injected = ResolveAll(injector.parameters);
        injector.Invoke(object.get(), injected);
        std::ranges::move(injected, std::back_inserter(arguments));
    }
    // What it was handed lives as long as it does, whichever container made that.
    return KeepingArguments(std::move(object), arguments);
}

// Unlike Create, this does not tie the arguments to the object. They are released after each call,
// so a transient survives only if the receiver keeps it.
void Container::Inject(const TypeInfo& type, void* object) {
    for (const InjectorInfo& injector : type.injectors) injector.Invoke(object, ResolveAll(injector.parameters));
}

std::vector<Argument> Container::ResolveAll(const std::vector<Parameter>& parameters) {
    std::vector<Argument> arguments;
    for (const Parameter& parameter : parameters) {
        Argument& argument = arguments.emplace_back();
        if (!parameter.isList) {
            // A single dependency must exist, whereas a list with no registrations stays empty.
            argument.one = Resolve(parameter.type());
        } else if (const Container* owner = FindBinding(parameter.type()).owner) {
            // A list comes whole from the nearest container that has any, in order of
            // registration. With two in the parent and one in the child, the child's list holds
            // one.
            for (const Binding& binding : owner->_bindings.at(&parameter.type()))
                argument.many.push_back(Resolve(binding));
        }
    }
    return arguments;
}

} // namespace yard
