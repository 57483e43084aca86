#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

class Rigidbody;

/// Gives a projectile a push of its own when it starts.
class ProjectileBehaviour final : public Component {
public:
    Ref<Rigidbody> body;
    Vec2 localDirection{1, 0};
    Vec2 centerOfMass;
    /// An impulse.
    float force = 5;

    static void Describe(TypeBuilder<ProjectileBehaviour>& type);

private:
    void OnStart() override;
};

/// Turns a flying body nose first.
class BallisticTorque final : public Component {
public:
    /// Torque per degree off course and unit of speed: keep it in proportion to the body's inertia.
    float intensity = 1;
    /// The nose, in local space.
    Vec2 direction{1, 0};

    static void Describe(TypeBuilder<BallisticTorque>& type);

private:
    void OnCreate() override;
    void OnStep() override;

    Ref<Rigidbody> _body;
};

} // namespace yard
