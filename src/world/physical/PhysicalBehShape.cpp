/*
 * Sets a body's mass from its size and weight state, and answers questions about its shape. The
 * normal mass is trueInitialMass times the scale; Lighten swaps in a small mass and sets
 * isWeightless, and MakeWeightful works out the normal one again. Shape queries draw on the solid
 * colliders listed by ResetColliderArray or on the local points baked by BakeColliderGridPoints.
 * The random and lowest point queries need a baked grid and only warn without one, while
 * CalculateCircumference bakes it on demand. GetScaledCircumference reads the sum that
 * CalculateCircumference stored, so that call has to come first.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include "catalogue/ContextMenuData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "world/physical/PhysicalBeh.h"
#include "world/ports/IConfigs.h"
#include "world/utils/UtilsMath.h"

namespace yard {

namespace {

/// Lattice points closer than this to one visited before are skipped.
constexpr float kMinGridSpacing = 0.025f;
/// The grid's box is shrunk to this share of the colliders' bounds, so that the edge rows fall inside.
constexpr float kGridShrink = 0.999f;
// Counted along the circumference in the collider's local units, before the clamp to 6 to 32
// points.
constexpr float kCircleOutlinePointsPerUnit = 4;

// Lighten reads a share in two ways: as a fraction of the mass and as an absolute mass that serves
// as a floor.
constexpr float kWeightlessShare = 0.02f;
constexpr float kMinimalWeightShare = 0.001f;

} // namespace

// Mass

void PhysicalBeh::RecalculateMassBasedOnSize() {
    const Vec3 scale = GetTransform().WorldScale();
    // The signs are dropped because a mirrored item has a negative scale: a true mass of 1 at
    // scale (-2, 3) gives 6.
    initialMass = trueInitialMass * std::abs(scale.x) * std::abs(scale.y);
    // While the item is weightless only the stored value follows the size, so resizing does not
    // bring its weight back.
    if (!isWeightless && rigidbody) rigidbody->SetMass(initialMass);
}

void PhysicalBeh::Lighten(float share) {
    if (!rigidbody) return;
    initialMass = rigidbody->Mass();
    const float mass = rigidbody->Mass();
    // With a share of 0.02, a mass of 5 becomes 0.1. A mass of 0.5 would fall to 0.01 but stops at
    // 0.02, and a mass of 0.01 stays as it is, so lightening never makes a body heavier.
    rigidbody->SetMass(std::max(std::min(mass, share), mass * share));
    isWeightless = true;
}

void PhysicalBeh::MakeWeightless() {
    if (rigidbody) rigidbody->SetGravityScale(0);
    Lighten(kWeightlessShare);
    Owner().Broadcast(Messages::kOnMakeWeightless);
}

void PhysicalBeh::MakeMinimalWeight() {
    Lighten(kMinimalWeightShare);
    Owner().Broadcast(Messages::kOnMakeWeightless);
}

void PhysicalBeh::MakeWeightful() {
    // Cleared before the recalculation, which leaves the body's mass alone while the flag is set.
    // The result comes from trueInitialMass and the present scale, so a resize made while
    // weightless counts.
    isWeightless = false;
    RecalculateMassBasedOnSize();
    if (rigidbody) {
        rigidbody->SetMass(initialMass);
        rigidbody->SetGravityScale(initialGravityScale);
    }
    Owner().Broadcast(Messages::kOnMakeWeightful);
}

std::vector<ContextCommand> PhysicalBeh::GetCommands(bool isMultiSelect) {
    std::vector<ContextCommand> commands;
    if (auto weight = CreateWeightCommand(isMultiSelect)) commands.push_back(std::move(*weight));
    return commands;
}

std::optional<ContextCommand> PhysicalBeh::CreateWeightCommand(bool isMultiSelect) {
    if (isMultiSelect) return std::nullopt;
    const ContextMenuData& menu = Required(_configs).GetContextMenuData();
    if (isWeightless) return ContextCommand{menu.Single("Weight"), {this, &PhysicalBeh::MakeWeightful}};
    return ContextCommand{menu.Single("Unweight"), {this, &PhysicalBeh::MakeMinimalWeight}};
}

float PhysicalBeh::ObjectAreaByMass() const {
    const float mass = rigidbody ? rigidbody->Mass() : 0;
    // Scales the area by the mass that is left: a body at half its true initial mass counts for
    // half of objectArea. Without a rigidbody, or with no true initial mass to divide by, the area
    // is 0.
    return trueInitialMass > 0 ? mass / trueInitialMass * objectArea : 0;
}

Vec2 PhysicalBeh::GetWorldCenterOfMass() const {
    if (rigidbody && rigidbody->IsDynamic()) return rigidbody->WorldCenterOfMass();
    return Vec2(GetTransform().Position());
}

// Shape

void PhysicalBeh::ResetColliderArray() {
    colliders.clear();
    for (Collider* collider : GetComponents<Collider>()) {
        // Triggers stay out. The order matters too, since the stabbing code takes the first entry
        // as the blade.
        if (!collider->IsTrigger()) colliders.emplace_back(collider);
    }
}

bool PhysicalBeh::HasBakedGrid() const {
    return !localColliderGridPoints.empty();
}

void PhysicalBeh::BakeColliderGridPoints() {
    std::vector<Collider*> solid;
    for (Collider* collider : GetComponents<Collider>()) {
        if (!collider->IsTrigger()) solid.push_back(collider);
    }

    // The box grows from a zero-sized one at the object's position, so that position is part of it
    // even when the colliders lie to one side.
    Box bounds{Vec2(GetTransform().Position()), Vec2()};
    for (const Collider* collider : solid) bounds.Encapsulate(collider->WorldBounds());
    bounds.extents *= kGridShrink;

    const Transform& transform = GetTransform();
    const int resolution = std::max(gridRes, 1);
    const Vec2 min = bounds.Min();
    // A resolution of 4 makes 4 steps and 5 points on each side, 25 in all. The minimum of 1 above
    // keeps this division from dividing by zero.
    const Vec2 step = bounds.Size() / static_cast<float>(resolution);
    std::vector<Vec2> visited;
    std::vector<Vec2> points;
    for (int j = 0; j <= resolution; ++j) {
        for (int i = 0; i <= resolution; ++i) {
            const Vec2 point = min + Vec2(step.x * static_cast<float>(i), step.y * static_cast<float>(j));
            const bool crowded = std::any_of(visited.begin(), visited.end(),
                                             [&](Vec2 earlier) { return Distance(earlier, point) < kMinGridSpacing; });
            // Skipped points are recorded too, so later points are also measured against them.
            visited.push_back(point);
            if (crowded) continue;
            const bool inside =
                std::any_of(solid.begin(), solid.end(), [&](const Collider* c) { return c->Contains(point); });
            // The lattice and the containment test are in world space. The result is stored in
            // local space, so it stays valid when the item moves or turns.
            if (inside) points.push_back(transform.InverseTransformPoint(point));
        }
    }

    // The outline is added whatever the lattice gave, so a box or circle too thin to catch a
    // lattice point still has points. These are local already and need only the collider's offset.
    for (const Collider* collider : solid) {
        const Vec2 offset = collider->Offset();
        if (const auto* polygon = dynamic_cast<const PolygonCollider*>(collider)) {
            if (!polygon->Paths().empty()) {
                for (Vec2 point : polygon->Paths().front()) points.push_back(point + offset);
            }
        } else if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            const Vec2 half = box->Size() * 0.5f;
            points.push_back(offset + Vec2(half.x, half.y));
            points.push_back(offset + Vec2(-half.x, half.y));
            points.push_back(offset + Vec2(-half.x, -half.y));
            points.push_back(offset + Vec2(half.x, -half.y));
        } else if (const auto* circle = dynamic_cast<const CircleCollider*>(collider)) {
            const float radius = circle->Radius();
            // A radius of 0.5 gives 3.14 * 4 = 12.6, rounded up to 13 points. A radius of 0.1
            // would give 3 and is raised to 6; a radius of 2 would give 51 and is cut to 32.
            const int count = std::clamp(
                static_cast<int>(std::ceil(radius * 2 * std::numbers::pi_v<float> * kCircleOutlinePointsPerUnit)), 6,
                32);
            for (int k = 0; k < count; ++k) {
                const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(count);
                points.push_back(offset + radius * Vec2(std::cos(angle), std::sin(angle)));
            }
        }
    }
    localColliderGridPoints = std::move(points);
}

void PhysicalBeh::CalculateCircumference() {
    if (!HasBakedGrid()) BakeColliderGridPoints();
    // The hull is computed from a copy, which leaves the baked points untouched.
    std::vector<Vec2> points = localColliderGridPoints;
    std::vector<Vec2> hull;
    const int length = points.empty() ? 0 : Utils::ComputeConvexHull(points, hull);
    float sum = 0;
    for (int i = 0; i < length; ++i) {
        // The modulo closes the loop: with 4 hull points, the last edge runs from point 3 back to
        // point 0.
        sum += Distance(hull[static_cast<std::size_t>(i)], hull[static_cast<std::size_t>((i + 1) % length)]);
    }
    circumference = sum;
}

float PhysicalBeh::GetScaledCircumference() const {
    const Vec3 scale = GetTransform().LocalScale();
    // The root of the product is the mean scale of the two axes: 2 by 8 counts as 4. This is exact
    // for even scaling and an approximation for a stretched shape.
    return std::abs(circumference) * std::sqrt(std::abs(scale.x * scale.y));
}

// The point is in local space, unlike that of GetLowestGlobalGridPoint.
Vec2 PhysicalBeh::GetRandomGridPoint() const {
    if (!HasBakedGrid()) {
        Log::Warning("{} hasn't baked their local collider grid points", ObjectName());
        return {};
    }
    const int index = Random::RangeInt(0, LocalGridPointLength());
    return localColliderGridPoints[static_cast<std::size_t>(index)];
}

Vec2 PhysicalBeh::GetLowestGlobalGridPoint() const {
    if (!HasBakedGrid()) {
        Log::Warning("{} hasn't baked their local collider grid points", ObjectName());
        return {};
    }
    const Transform& transform = GetTransform();
    Vec2 lowest = transform.TransformPoint(localColliderGridPoints.front());
    // Which point is lowest depends on the item's rotation, so each call transforms all the points
    // anew.
    for (Vec2 local : localColliderGridPoints) {
        const Vec2 world = transform.TransformPoint(local);
        if (world.y < lowest.y) lowest = world;
    }
    return lowest;
}

Vec2 PhysicalBeh::GetNearestLocalHoldingPoint(Vec2 worldPoint, float& squaredDistance) const {
    const Vec2 local = GetTransform().InverseTransformPoint(worldPoint);
    // Stays at this maximum when there are no grips, which tells the caller that the returned
    // point is not a grip. The distance is measured in local units, so it ignores the item's
    // scale.
    squaredDistance = std::numeric_limits<float>::max();
    Vec2 nearest;
    for (const GripData& grip : gripDatas) {
        const float distance = LengthSquared(grip.gripPoint - local);
        // Equal distances go to the later point.
        if (distance <= squaredDistance) {
            squaredDistance = distance;
            nearest = grip.gripPoint;
        }
    }
    return nearest;
}

Vec2 PhysicalBeh::GetClosestPointTo(Vec2 worldPoint) const {
    bool found = false;
    // The object's own position is the answer when no listed collider still exists.
    Vec2 closest(GetTransform().Position());
    float best = std::numeric_limits<float>::max();
    for (const Ref<Collider>& entry : colliders) {
        const Collider* collider = entry.Get();
        if (!collider) continue;
        const Vec2 point = collider->ClosestPoint(worldPoint);
        const float distance = LengthSquared(point - worldPoint);
        if (!found || distance < best) {
            found = true;
            best = distance;
            closest = point;
        }
    }
    return closest;
}

bool PhysicalBeh::IsInsideOf(std::span<const Ref<Collider>> colliders, Vec2 worldPoint) {
    return std::any_of(colliders.begin(), colliders.end(),
                       [&](const Ref<Collider>& collider) { return collider && collider->Contains(worldPoint); });
}

} // namespace yard
