#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Queries.h"

namespace yard {

class Joint;
class PhysicalBeh;

namespace Utils {

// Summaries of normal impulses: pass `collision.Points()`.
/// These two skip NaN, and give the lowest or the largest float when nothing is left.
float GetMaxImpulse(std::span<const ContactPoint> contacts);
float GetMinImpulse(std::span<const ContactPoint> contacts);
/// Over the finite ones; NaN when there are none.
float GetAverageImpulse(std::span<const ContactPoint> contacts);
/// The first with a finite impulse, or else the first.
ContactPoint GetFirstValidContact(std::span<const ContactPoint> contacts);

/// `baseStrength`, scaled by the heavier body's mass over `referenceMass` as far as `massInfluence` (0..1) says.
float CalculateBreakForceForCable(const Joint& joint, float baseStrength, float referenceMass, float massInfluence);
/// Changes the body's motion so that the point moves at that velocity.
void SetPointVelocity(Rigidbody& body, Vec2 velocity, Vec2 worldPoint);

/// Where a ray ended.
struct LaserHit {
    /// Empty when nothing stopped it.
    std::optional<RayHit> hit;
    Ref<PhysicalBeh> physicalBeh;
    Vec2 point;
    /// How many objects it passed through.
    int rayDepth = 0;
    /// 0 when it ran out of steps.
    float totalDistance = 0;
};

/// Casts a ray that passes through physical objects that do not absorb lasers, `maxSteps` of them at most.
LaserHit MaterialAwareRaycast(Vec2 origin, Vec2 dir, float maxDistance, LayerMask layers, int maxSteps = 8,
                              int depth = 0, float currentDistance = 0);
/// Appends the corners and the end of a laser's path, which objects that reflect lasers turn.
void GetLaserEndPoint(Vec2 origin, Vec2 dir, std::vector<LaserHit>& path, LayerMask layers, float maximumDistance,
                      unsigned maxIterations = 64);
/// The last of 32 points along the way, a tenth beyond `distance`, that lies in one of the target's colliders.
Vec2 CastRayUntilOutside(const SceneObject& target, Vec2 start, Vec2 direction, float distance,
                         std::span<Ref<Collider>> buffer = {});

} // namespace Utils

} // namespace yard
