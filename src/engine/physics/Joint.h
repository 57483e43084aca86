#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Joint;

namespace yard {

class PhysicsWorld;
class Rigidbody;
struct JointEnds;

/// Ties the body of its own object (one is added if there is none) to a connected body, or without one to the world;
/// the kinds are in Joints.h. Angles, speeds and translations are the connected body's minus the own body's.
/// Anchors follow the scale, also a negative one; limits and motors are not mirrored.
///
/// It measures the bodies when it is first used, so it may be set up in any order. Once its connected body is destroyed
/// it holds nothing. It can be read inside OnJointBreak, and is destroyed afterwards.
class Joint : public Component {
public:
    /// Raised after OnJointBreak has reached the own object, for listeners elsewhere.
    Event<Joint&> broke;

    static void Describe(TypeBuilder<Joint>& type);

    /// Null only before the joint is created and after its body is destroyed.
    Ref<Rigidbody> OwnBody() const { return _ownBody; }
    Ref<Rigidbody> ConnectedBody() const { return _connectedBody; }
    /// The bodies' present pose becomes the joint's pose of rest, also when the body is the same as before.
    void SetConnectedBody(Ref<Rigidbody> body);
    /// Whether the two bodies still collide with each other.
    bool CollideConnected() const { return _collideConnected; }
    void SetCollideConnected(bool collide);

    /// In the own object's local space.
    Vec2 Anchor() const { return _anchor; }
    void SetAnchor(Vec2 anchor);
    /// In the connected body's local space, or in the world when there is none.
    Vec2 ConnectedAnchor() const;
    void SetConnectedAnchor(Vec2 anchor);
    /// While on, the connected anchor is put where the own anchor is whenever an anchor or the connected body is set,
    /// whatever it was set to. An anchor in the world also goes along when the own transform is moved.
    bool AutoConnectedAnchor() const { return _autoConnectedAnchor; }
    void SetAutoConnectedAnchor(bool automatic);
    /// From the simulation's poses.
    Vec2 WorldAnchor() const;
    Vec2 WorldConnectedAnchor() const;

    /// The joint breaks after a step in which its reaction exceeds either limit. A limit of 0 breaks it after the next
    /// step whatever the load, also asleep or with a body that is not simulated.
    float BreakForce() const { return _breakForce; }
    void SetBreakForce(float force) { _breakForce = force; }
    float BreakTorque() const { return _breakTorque; }
    void SetBreakTorque(float torque) { _breakTorque = torque; }
    bool IsBroken() const { return _broken; }
    /// What the joint exerted on the connected body in the last step that moved them.
    Vec2 ReactionForce() const { return _reactionForce; }
    float ReactionTorque() const { return _reactionTorque; }

protected:
    explicit Joint(bool autoConnectedAnchor = true) : _autoConnectedAnchor(autoConnectedAnchor) {}

    /// The solver's joint as it is; null while there is none.
    template <class SolverJoint>
    SolverJoint* Handle() const {
        return static_cast<SolverJoint*>(_handle);
    }
    /// The same, with all pending changes applied.
    template <class SolverJoint>
    SolverJoint* Synced() const {
        Sync();
        return Handle<SolverJoint>();
    }
    /// Takes the measurements that are due: automatic anchor, pose of rest and whatever the kind adds.
    void Measure() const;
    /// Has the solver's joint made anew.
    void Invalidate();
    /// And the anchors measured anew.
    void InvalidateAnchors();
    /// Sets a member that ApplySettings passes on.
    template <class T>
    void Adjust(T& member, T value) {
        if (member == value) return;
        member = value;
        if (_handle) ApplySettings();
    }
    /// The pose of rest: the connected body's angle minus the own body's, in degrees within -180..180.
    float RestAngle() const;
    void WakeBodies() const;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    virtual b2Joint* Create(const JointEnds& ends) const = 0;
    /// Passes the kind's settings to the solver's joint. Also called when a mass has changed.
    virtual void ApplySettings() = 0;
    virtual void OnAnchorsMeasured(float /*gap*/) const {}
    /// Whether the kind holds its two anchors together rigidly, so that a gap between them is a fault.
    virtual bool JoinsAnchors() const { return false; }

    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final;

    void Sync() const;
    /// A body of the joint was moved or scaled from outside the simulation.
    void OnBodyPlaced();
    bool HoldsToWorld() const { return _connectedBody.Identity().serial == 0; }
    /// A joint that holds to the world is measured anew where its body now is.
    void FollowOwnBody();
    bool CanHold() const;
    float RelativeAngle() const;
    void MeasureRestAngle() const;
    void Rebuild();
    /// Drops the solver's joint for good, so that the bodies may collide again.
    void Release();
    void DestroyHandle();
    /// Reads the reaction of the step that has just run; true if the joint gives way.
    bool EndStep(float stepsPerSecond);
    /// A rigid joint whose anchors the step left far apart: the solver could not hold them together, and left alone it
    /// would stretch what it holds across the map or blow up a later step.
    bool IsTornApart() const;
    void Break();

    // Set up once, and read when a body is placed or the joint is measured anew.
    std::size_t _worldIndex = 0;
    Ref<Rigidbody> _ownBody;
    Ref<Rigidbody> _connectedBody;
    Vec2 _anchor;
    // What reading the reaction after each step needs, and what the limbs read of the connected anchor each step,
    // after a look at the world, comes last: the kinds' motor and limits follow directly, so that a limb's joint
    // touches one run of lines besides its first.
    b2Joint* _handle = nullptr;
    float _breakForce = kInfinity;
    float _breakTorque = kInfinity;
    Vec2 _reactionForce;
    float _reactionTorque = 0;
    bool _broken = false;
    bool _queued = false;
    bool _autoConnectedAnchor;
    bool _collideConnected = false;
    PhysicsWorld* _world = nullptr; ///< While enabled.
    mutable Vec2 _connectedAnchor;
    mutable float _restAngle = 0;
    mutable bool _anchorsStale = true;
    mutable bool _restAngleStale = true;
    mutable bool _ownMirrored = false; ///< When the rest angle was taken.
    mutable bool _connectedMirrored = false;
};

} // namespace yard
