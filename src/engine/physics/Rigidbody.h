#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/FunctionRef.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

class b2Body;

namespace yard {

class PhysicsMaterial;
class PhysicsWorld;

enum class BodyType {
    Dynamic,   ///< Moved by gravity, forces, joints and contacts.
    Kinematic, ///< Moved by its velocity alone.
    Static,    ///< Stays where it is put.
};
void Describe(EnumBuilder<BodyType>& type);

/// Lets the simulation move an object. It carries the colliders of the object and of its descendants, down to the next
/// body. Body and transform are one: moving, turning or scaling the transform is seen by the body at once, so never
/// turn both. A body does not follow an ancestor that the simulation moves, unless it is not simulated itself.
///
/// Angles are degrees, counter-clockwise. Forces and velocities that are not finite are ignored.
class Rigidbody final : public Component, private TransformObserver {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    BodyType Type() const { return _bodyType; }
    void SetType(BodyType type);
    bool IsDynamic() const { return _bodyType == BodyType::Dynamic; }
    /// When off, the body stands still, touches nothing, is missed by queries and its joints rest.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);
    /// Keeps a fast body from passing through others. Costly for the whole world while such a body is awake.
    bool Continuous() const { return _continuous; }
    void SetContinuous(bool continuous);
    /// Between steps the transform glides from the previous pose to the current one.
    bool Interpolated() const { return _interpolated; }
    void SetInterpolated(bool interpolated);
    bool FixedRotation() const { return _fixedRotation; }
    void SetFixedRotation(bool fixed);

    /// Stays as set, whatever the scale, the colliders and the type.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Raised with the new mass whenever it changes, for those that keep a copy of it to spare reading the body.
    Event<float> massChanged;
    /// About the centre of mass: the mass spread evenly over the solid colliders.
    float Inertia() const;
    /// In the object's local space. Unless it is set, the centre of the solid colliders.
    const std::optional<Vec2>& CenterOfMass() const { return _centerOfMass; }
    void SetCenterOfMass(std::optional<Vec2> local);
    Vec2 WorldCenterOfMass() const;
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    /// Each step divides the velocity by 1 + step length * drag.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    /// For those of its colliders that have none of their own. May be null.
    const std::shared_ptr<PhysicsMaterial>& SurfaceMaterial() const { return _material; }
    void SetSurfaceMaterial(std::shared_ptr<PhysicsMaterial> material);

    /// The simulation's pose; an interpolated transform trails it.
    Vec2 Position() const;
    void SetPosition(Vec2 position) { Teleport(position, Angle()); }
    float Angle() const;
    void SetAngle(float degrees) { Teleport(Position(), degrees); }
    /// Like the transform's, but from the simulation's pose.
    Affine LocalToWorld() const;

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vec2 VelocityAt(Vec2 worldPoint) const;

    /// Forces and torques add up until the next step and act during it.
    void ApplyForce(Vec2 force);
    void ApplyForceAt(Vec2 force, Vec2 worldPoint);
    /// The force is turned by the body's angle, but not scaled or mirrored.
    void ApplyLocalForce(Vec2 force) { ApplyForce(Rotated(force, Angle())); }
    void ApplyTorque(float torque);
    /// Impulses change the velocity at once.
    void ApplyImpulse(Vec2 impulse);
    void ApplyImpulseAt(Vec2 impulse, Vec2 worldPoint);
    void ApplyLocalImpulse(Vec2 impulse) { ApplyImpulse(Rotated(impulse, Angle())); }
    void ApplyAngularImpulse(float impulse);

    bool IsAwake() const;
    void WakeUp();

    /// Asks ahead (see Prefetch) for what asking for its velocity, kind, mass or flags reads of it, without reading
    /// it: for a walk over many bodies, which would otherwise fetch the whole body for a few fields.
    void PrefetchHotReads() const {
        Prefetch(&_handle);
        Prefetch(&_massStale);
    }

    /// Its enabled colliders. The live list: copy it if the loop may enable or disable any.
    const std::vector<Collider*>& Colliders() const;
    /// Whether, in the last step, any of its colliders touched one on those layers.
    bool IsTouching(LayerMask layers) const;

private:
    friend class Collider;
    friend class ContactTracker;
    friend class Joint;
    friend class PhysicsWorld;

    struct Pose {
        Vec2 position;
        float angle = 0;

        bool operator==(const Pose&) const = default;
    };
    /// What each step and each write-back of the pose read and write of a body. The world keeps these side by side
    /// for all its bodies, one cache line each, so that its walks over them need not reach the components, nor, in
    /// writing back, the solver's bodies. A body has one while it has a solver body.
    struct alignas(64) Motion {
        Rigidbody* body = nullptr;
        b2Body* handle = nullptr;
        Transform* transform = nullptr;
        Pose previous; ///< Before the last step.
        /// The solver's, as the last step or placement left it: only those change a solver body's pose.
        Pose current;
        Pose shown; ///< What the transform is known to hold.
        bool interpolated = false;
        bool transformChanged = false;
        bool displaced = false; ///< Its transform was dragged along by a body above it.
        bool continuous = false;
    };
    static_assert(sizeof(Motion) == 64, "a field more goes to a list of its own, as the speeds do");
    /// A body's velocity. The world keeps two lists of these apart from the motions, at the same places: the speeds
    /// from before the last step, which only the recording of contacts reads, and those of now, which whatever changes
    /// a solver body's velocity copies there, so that asking for a velocity reaches no solver body.
    struct Speed {
        Vec2 velocity;
        float spin = 0; ///< Radians a second.
    };

    void OnCreate() override;
    void OnEnable() override { ApplySimulated(); }
    void OnDisable() override { ApplySimulated(); }
    void OnDestroy() override;
    void OnTransformChanged() override;

    /// The solver's body with all pending changes applied; null unless the component is created.
    b2Body* Synced() const;
    void ApplySimulated();
    void ForEachJoint(FunctionRef<void(Joint&)> visit) const;

    // RigidbodyMotion.cpp
    Motion& Moving() const;
    static Pose PoseOf(const b2Body& body);
    Pose SolverPose() const;
    void Teleport(Vec2 position, float degrees);
    void MoveSolverTo(const Pose& pose);
    void AdoptTransform();
    /// Takes the pose and the speed that the step left, the pose from before it becoming the previous one. Joints that
    /// fight each other can make the solver blow up: such a body is put back where it was, at rest.
    static void EndStep(Motion& motion, Speed& now);
    /// Writes to the transform the pose that lies `fraction` of the way through the last step. `world` is the body's:
    /// handed in, so that the walk over all motions reads nothing of the components themselves.
    static void Show(PhysicsWorld& world, Motion& motion, float fraction);
    static Vec2 VelocityBeforeStepAt(const Speed& launch, const b2Body& handle, Vec2 worldPoint);
    /// After anything but a step that may change the solver body's velocity: its mass, its type, a fixture less.
    void CopySpeed();
    /// Its entry among the world's speeds of now.
    const Speed& Now() const;
    bool Accepts(Vec2 push) const;

    void InvalidateMass();
    void MeasureColliders();
    void ApplyMass();

    // What the walks over all bodies read each step (the handle, the place, the kind, the mass and the flags) shares
    // a cache line, so that asking for a velocity and then for the mass or the kind costs one fetch of the body.
    b2Body* _handle = nullptr;
    PhysicsWorld* _world = nullptr;
    BodyType _bodyType = BodyType::Dynamic;
    float _mass = 1;
    /// Its place among the world's bodies, motions and speeds, which its solver body also carries as its user data.
    std::uint32_t _worldIndex = 0;
    bool _simulated = true;
    bool _continuous = false;
    bool _interpolated = false;
    bool _fixedRotation = false;
    bool _massStale = false;
    std::vector<Collider*> _colliders;
    Affine _scaling; ///< From the object's local space to the solver's frame, which only turns and moves.
    Vec2 _center;    ///< Of mass, in the solver's frame.
    float _inertiaPerMass = 1;
    /// Without a solver body: the velocity to start with, or the last one before a step.
    Vec2 _velocityBeforeStep;
    float _spinBeforeStep = 0; ///< Radians a second.

    std::shared_ptr<PhysicsMaterial> _material;
    std::optional<Vec2> _centerOfMass;
    float _gravityScale = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
};

} // namespace yard
