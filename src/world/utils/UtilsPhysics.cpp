#include "world/utils/UtilsPhysics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace Utils {

namespace {

/// How far beyond a pass-through hit the next leg starts, in lengths of the direction as given.
constexpr float kPassThroughSkip = 0.01f;
constexpr int kOutsideProbeSamples = 32;
constexpr int kSharedProbeSlots = 16;

} // namespace

float GetMaxImpulse(std::span<const ContactPoint> contacts) {
    float largest = std::numeric_limits<float>::lowest();
    for (const ContactPoint& contact : contacts) {
        if (!std::isnan(contact.normalImpulse)) largest = std::max(largest, contact.normalImpulse);
    }
    return largest;
}

float GetMinImpulse(std::span<const ContactPoint> contacts) {
    float smallest = std::numeric_limits<float>::max();
    for (const ContactPoint& contact : contacts) {
        if (!std::isnan(contact.normalImpulse)) smallest = std::min(smallest, contact.normalImpulse);
    }
    return smallest;
}

float GetAverageImpulse(std::span<const ContactPoint> contacts) {
    float sum = 0;
    int count = 0;
    for (const ContactPoint& contact : contacts) {
        if (!std::isfinite(contact.normalImpulse)) continue;
        sum += contact.normalImpulse;
        ++count;
    }
    return count == 0 ? std::numeric_limits<float>::quiet_NaN() : sum / static_cast<float>(count);
}

ContactPoint GetFirstValidContact(std::span<const ContactPoint> contacts) {
    for (const ContactPoint& contact : contacts) {
        if (std::isfinite(contact.normalImpulse)) return contact;
    }
    return contacts.empty() ? ContactPoint{} : contacts.front();
}

float CalculateBreakForceForCable(const Joint& joint, float baseStrength, float referenceMass, float massInfluence) {
    if (baseStrength == kInfinity) return kInfinity;
    const Rigidbody* own = joint.OwnBody();
    const float ownMass = own ? own->Mass() : referenceMass;
    const Rigidbody* connected = joint.ConnectedBody();
    const float connectedMass = connected ? connected->Mass() : ownMass;
    const float ratio = std::max(ownMass, connectedMass) / referenceMass;
    const float influence = std::clamp(massInfluence, 0.0f, 1.0f);
    return baseStrength * (ratio + (1 - influence) * (1 - ratio));
}

void SetPointVelocity(Rigidbody& body, Vec2 velocity, Vec2 worldPoint) {
    if (glm::dot(velocity, velocity) < 1e-15f) return;
    // Solve for the impulse at the point that gives it exactly that velocity.
    const float mass = body.Mass();
    const float inertia = body.Inertia();
    const Vec2 arm = worldPoint - body.WorldCenterOfMass();
    const Vec2 change = velocity - body.VelocityAt(worldPoint);
    const float inverseMass = mass > 0 ? 1 / mass : 0;
    const float inverseInertia = inertia > 0 ? 1 / inertia : 0;
    const float k11 = inverseMass + inverseInertia * arm.y * arm.y;
    const float k12 = -inverseInertia * arm.x * arm.y;
    const float k22 = inverseMass + inverseInertia * arm.x * arm.x;
    const float determinant = k11 * k22 - k12 * k12;
    if (determinant == 0) return;
    const Vec2 impulse{(k22 * change.x - k12 * change.y) / determinant,
                       (k11 * change.y - k12 * change.x) / determinant};
    body.SetVelocity(body.Velocity() + impulse * inverseMass);
    const float spin = (arm.x * impulse.y - arm.y * impulse.x) * inverseInertia;
    body.SetAngularVelocity(body.AngularVelocity() + spin / kDegToRad);
}

LaserHit MaterialAwareRaycast(Vec2 origin, Vec2 dir, float maxDistance, LayerMask layers, int maxSteps, int depth,
                              float currentDistance) {
    if (maxDistance <= 0 || maxSteps <= 0) return {.point = origin, .rayDepth = depth};
    const RayHit hit =
        glm::dot(dir, dir) > 0 ? Physics::CastRay(origin, dir, maxDistance, {.layers = layers}) : RayHit{};
    SceneObject* hitObject = hit.HitObject();
    if (!hitObject) {
        return {.point = origin + dir * maxDistance, .rayDepth = depth, .totalDistance = maxDistance + currentDistance};
    }
    PhysicalBeh* physical = World::FindPhysical(&hitObject->GetTransform());
    if (physical && !physical->absorbsLasers) {
        return MaterialAwareRaycast(hit.point + dir * kPassThroughSkip, dir, maxDistance - hit.distance, layers,
                                    maxSteps - 1, depth + 1, currentDistance + hit.distance);
    }
    return {.hit = hit,
            .physicalBeh = physical,
            .point = hit.point,
            .rayDepth = depth,
            .totalDistance = hit.distance + currentDistance};
}

void GetLaserEndPoint(Vec2 origin, Vec2 dir, std::vector<LaserHit>& path, LayerMask layers, float maximumDistance,
                      unsigned maxIterations) {
    if (path.size() >= maxIterations) return;
    LaserHit cast = MaterialAwareRaycast(origin, dir, maximumDistance, layers, 8, 0, 0);
    const int index = static_cast<int>(path.size());
    if (!cast.hit) {
        const float length = glm::length(dir);
        const Vec2 unit = length > 1e-5f ? dir / length : Vec2();
        path.push_back({.point = origin + unit * maximumDistance, .rayDepth = index});
        return;
    }
    const RayHit hit = *cast.hit;
    PhysicalBeh* physical = cast.physicalBeh;
    path.push_back({.hit = hit, .physicalBeh = physical, .point = hit.point, .rayDepth = index});
    if (physical && physical->reflectsLasers) {
        const Vec2 mirrored = dir - 2 * glm::dot(dir, hit.normal) * hit.normal;
        GetLaserEndPoint(hit.point, mirrored, path, layers, maximumDistance - cast.totalDistance, 64);
    }
}

Vec2 CastRayUntilOutside(const SceneObject& target, Vec2 start, Vec2 direction, float distance,
                         std::span<Ref<Collider>> buffer) {
    std::array<Ref<Collider>, kSharedProbeSlots> shared;
    if (buffer.empty()) buffer = shared;
    const Vec2 end = start + direction * (distance * 1.1f);
    std::optional<Vec2> inside;
    for (int i = 0; i < kOutsideProbeSamples; ++i) {
        const Vec2 point = glm::mix(start, end, static_cast<float>(i) / (kOutsideProbeSamples - 1));
        const int found = Physics::FindAtPoint(point, {}, buffer);
        for (int j = 0; j < found; ++j) {
            Collider* collider = buffer[static_cast<std::size_t>(j)];
            if (collider && &collider->Owner() == &target) inside = point;
        }
    }
    if (inside) return *inside;
    Log::Warning("Attempt to CastRayUntilOutside but the ray never reaches the target body");
    return start;
}

} // namespace Utils

} // namespace yard
