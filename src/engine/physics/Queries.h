#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layers.h"

namespace yard {

class Collider;
class Rigidbody;
class SceneObject;

/// Which colliders a query may find. Written in place: `{.layers = mask, .triggers = false}`.
struct QueryFilter {
    LayerMask layers = LayerMask::All();
    bool triggers = true;
    /// The range of world z that the collider's transform must lie in.
    float minDepth = -kInfinity;
    float maxDepth = kInfinity;
    /// A cast passes through a collider that it starts in, unless this is set: then it hits it at distance 0,
    /// with the normal against the cast.
    bool hitAtStart = false;
};

/// Where a ray or a line enters a collider. False when nothing was hit.
struct RayHit {
    Ref<Collider> collider;
    Ref<Rigidbody> body; ///< Null for a collider without a body.
    Vec2 point;
    Vec2 normal;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }

    /// The object of the body, or of the collider when it has no body; null when nothing was hit.
    SceneObject* HitObject() const;
};

/// The shortest way between two colliders.
struct Separation {
    /// Negative when they overlap, and not above 0 while one rests on the other. Infinite when either has no shape.
    float distance = kInfinity;
    Vec2 normal; ///< Unit length, pointing from the other collider at the one that was asked.
    Vec2 ownPoint;
    Vec2 otherPoint;
};

} // namespace yard
