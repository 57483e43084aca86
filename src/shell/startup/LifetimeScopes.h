#pragma once

#include "engine/inject/LifetimeScope.h"

namespace yard {

/// The services that live for the whole run. Sits in the first scene.
class RootLifetimeScope final : public LifetimeScope {
public:
    static void Describe(TypeBuilder<RootLifetimeScope>& type);

private:
    void Configure(ContainerBuilder& builder) override;
};

/// The services of the sandbox's scene. Once they are built the game enters its in-game state.
class InGameLifetimeScope final : public LifetimeScope {
public:
    static void Describe(TypeBuilder<InGameLifetimeScope>& type);

private:
    void Configure(ContainerBuilder& builder) override;
};

} // namespace yard
