#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace yard {

class Container;
class ContainerBuilder;

/// A container that lives with a scene. It is built after the engine's own components of the scene are enabled and
/// before any other is created. A subclass's Describe begins with `type.Base<LifetimeScope>()`.
class LifetimeScope : public Component {
public:
    /// The engine's own components (bodies, renderers, widgets) have lower orders.
    static constexpr int kExecutionOrder = -1000;

    LifetimeScope();
    ~LifetimeScope() override;
    static void Describe(TypeBuilder<LifetimeScope>& type);

    Container& GetContainer() const { return Required(_container.get()); }
    /// Scopes created while the subscription lasts become children of this one.
    [[nodiscard]] Subscription AdoptNewScopes();

private:
    virtual void Configure(ContainerBuilder& builder) = 0;
    void OnCreate() final;
    void OnDestroy() final;

    std::unique_ptr<Container> _container;
};

} // namespace yard
