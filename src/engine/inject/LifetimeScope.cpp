/*
 * Gives a scene component its own container: OnCreate lets the subclass fill a builder, links the
 * container to the adopting scope, if there is one, and starts it. The adopting scope is per-run
 * state that AdoptNewScopes swaps in and its subscription puts back.
 */
#include "engine/inject/LifetimeScope.h"

#include "engine/core/PerRun.h"
#include "engine/inject/Container.h"

namespace yard {

namespace {

struct Adoption {
    Ref<LifetimeScope> parent;
};

} // namespace

// Defined here, where Container is a complete type, as the unique_ptr member needs.
LifetimeScope::LifetimeScope() = default;

LifetimeScope::~LifetimeScope() = default;

void LifetimeScope::Describe(TypeBuilder<LifetimeScope>& type) {
    type.ExecutionOrder(kExecutionOrder);
}

Subscription LifetimeScope::AdoptNewScopes() {
    // Nested adoptions must end in reverse order, since each restores the scope it replaced.
    const Ref<LifetimeScope> former = std::exchange(PerRun<Adoption>().parent, this);
    return Subscription([former] {
        if (auto* adoption = FindPerRun<Adoption>()) adoption->parent = former;
    });
}

void LifetimeScope::OnCreate() {
    ContainerBuilder builder;
    builder.RegisterBorrowed<LifetimeScope>(*this);
    // The container does not exist yet, so Configure must not call GetContainer.
    Configure(builder);
    const LifetimeScope* parent = PerRun<Adoption>().parent;
    _container = std::make_unique<Container>(std::move(builder), parent ? &parent->GetContainer() : nullptr);
    _container->Start();
}

void LifetimeScope::OnDestroy() {
    // Only disposed here; the objects live on until this component is destroyed.
    if (_container) _container->Dispose();
}

} // namespace yard
