#pragma once

// Internal to physics/: what the kinds of joint share.

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include "engine/physics/Joints.h"
#include "engine/physics/Units.h"

namespace yard {

/// What every kind of joint is made from, in the solver's terms. The own body is the solver's body A.
struct JointEnds {
    b2Body* ownBody = nullptr;
    b2Body* connectedBody = nullptr;
    b2Vec2 ownAnchor{0, 0};
    b2Vec2 connectedAnchor{0, 0};
    Affine ownScaling;
    /// Radians; of the angles a whole turn apart that stand for the pose of rest, the nearest to the present pose.
    float restAngle = 0;
    bool collideConnected = false;

    /// Completes a kind's definition and makes the joint.
    template <class Definition>
    b2Joint* Create(Definition definition) const {
        definition.bodyA = ownBody;
        definition.bodyB = connectedBody;
        definition.localAnchorA = ownAnchor;
        definition.localAnchorB = connectedAnchor;
        definition.collideConnected = collideConnected;
        if constexpr (requires { definition.referenceAngle; }) definition.referenceAngle = restAngle;
        return ownBody->GetWorld()->CreateJoint(&definition);
    }
};

template <class Kind>
void DescribeSpring(TypeBuilder<Kind>& type) {
    type.Property("frequency", &Kind::Frequency, &Kind::SetFrequency);
    type.Property("dampingRatio", &Kind::DampingRatio, &Kind::SetDampingRatio);
}

/// `toStiffness` is the solver's linear or angular conversion, which depends on the bodies' masses.
template <class SolverJoint>
void ApplySpring(SolverJoint& joint, Springiness spring, decltype(b2LinearStiffness)& toStiffness) {
    constexpr float kMaxFrequency = 1e6f, kMaxDampingRatio = 1e3f;
    float stiffness = 0, damping = 0;
    toStiffness(stiffness, damping, Tamed(spring.frequency, 0, kMaxFrequency),
                Tamed(spring.dampingRatio, 0, kMaxDampingRatio), joint.GetBodyA(), joint.GetBodyB());
    joint.SetStiffness(stiffness);
    joint.SetDamping(damping);
}

} // namespace yard
