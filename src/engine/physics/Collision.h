#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace yard {

class Collider;
class Rigidbody;
class SceneObject;

/// One place where two colliders touch, as seen by one of them (the receiver).
struct ContactPoint {
    Vec2 point;               ///< In the world.
    Vec2 normal;              ///< Unit length, pointing at the receiver.
    Vec2 relativeVelocity;    ///< The other side's velocity minus the receiver's at this point, before the solve.
    float separation = 0;     ///< Negative when the colliders overlap.
    float normalImpulse = 0;  ///< What the solver spent in the last step to keep them apart.
    float tangentImpulse = 0; ///< What friction spent in the last step; signed.
    Ref<Collider> otherCollider;
};

/// What the contact hooks are told about one pair of colliders, as seen by the receiver.
/// A begin or a stay has at least one point and an end has none. A default-made record names nobody.
struct Collision {
    static constexpr int kMaxPoints = 8;

    Ref<Collider> ownCollider;
    Ref<Collider> otherCollider;
    Ref<Rigidbody> ownBody;   ///< Null for a collider without a body.
    Ref<Rigidbody> otherBody; ///< Null for a collider without a body.
    Vec2 relativeVelocity;    ///< That of the first point.
    std::array<ContactPoint, kMaxPoints> points;
    int pointCount = 0;

    std::span<const ContactPoint> Points() const { return {points.data(), static_cast<size_t>(pointCount)}; }

    /// The object of the other side's body, or of its collider when it has no body; null when neither exists.
    SceneObject* OtherObject() const;
};

} // namespace yard
