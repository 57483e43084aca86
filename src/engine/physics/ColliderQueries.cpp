/*
 * Answers questions about where a collider is and what it touches. Bounds, containment, distance
 * and separation go through the shapes that PlacedShapes gives, while the line test syncs the
 * world and then asks the solver's own fixtures. The touch queries read _pairs, which the contact
 * tracker fills and empties, so they do no geometry of their own.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeSet.h"
#include "engine/physics/Units.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

// Corners lie 360 / 24 = 15 degrees apart.
constexpr int kCircleCorners = 24;

// A shape that is neither a polygon nor a circle, such as an edge, gives no corners and so no
// triangles.
std::vector<Vec2> CornersOf(const b2Shape& shape) {
    std::vector<Vec2> corners;
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        for (int i = 0; i < polygon.m_count; ++i) corners.push_back(FromSolver(polygon.m_vertices[i]));
    } else if (shape.GetType() == b2Shape::e_circle) {
        const Vec2 center = FromSolver(static_cast<const b2CircleShape&>(shape).m_p);
        for (int i = 0; i < kCircleCorners; ++i) {
            corners.push_back(center + shape.m_radius * DirectionOf(360.0f * static_cast<float>(i) / kCircleCorners));
        }
    }
    return corners;
}

} // namespace

Box Collider::WorldBounds() const {
    const b2AABB extent = PlacedShapes().Extent();
    return Box::FromMinMax(FromSolver(extent.lowerBound), FromSolver(extent.upperBound));
}

// The box around the line is a cheap first test, and the exact cast runs just for pieces whose
// bounds overlap it.
bool Collider::MayMeetLine(Vec2 from, Vec2 to) const {
    if (!_world) return false;
    _world->Sync();
    // Lengthened a little at both ends, so that rounding cannot make a cast along the line find what this misses.
    const b2Vec2 start = ToSolver(from), end = ToSolver(to);
    b2Vec2 along = end - start;
    // The divisor is kept above zero for a line whose ends coincide; such a line gets no
    // lengthening.
    along *= b2_linearSlop / std::max(along.Length(), b2_epsilon);
    const b2RayCastInput line{start - along, end + along, 1};
    b2AABB box{b2Min(line.p1, line.p2), b2Max(line.p1, line.p2)};
    for (const b2Fixture* fixture : _fixtures) {
        const b2Shape& shape = *fixture->GetShape();
        const b2Transform& pose = fixture->GetBody()->GetTransform();
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB extent;
            shape.ComputeAABB(&extent, pose, child);
            b2RayCastOutput hit;
            if (b2TestOverlap(extent, box) && shape.RayCast(&hit, line, pose, child)) return true;
        }
    }
    return false;
}

bool Collider::Contains(Vec2 point) const {
    return PlacedShapes().Contains(point);
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    return PlacedShapes().ClosestPoint(point);
}

Separation Collider::SeparationFrom(const Collider& other) const {
    return PlacedShapes().SeparationFrom(other.PlacedShapes());
}

// Works in the collider's own space with just its offset applied. Each piece is cut as a fan
// around its first corner, which is enough because the solver's polygons are convex: four corners
// give (0, 1, 2) and (0, 2, 3), and a circle's 24 give 22 triangles.
std::vector<Collider::Triangle> Collider::Triangulate() const {
    ShapeSet local;
    AddShapes(local, {.origin = _offset});
    std::vector<Triangle> triangles;
    for (size_t piece = 0; piece < local.Size(); ++piece) {
        const std::vector<Vec2> corners = CornersOf(local[piece]);
        for (size_t i = 2; i < corners.size(); ++i) triangles.push_back({corners[0], corners[i - 1], corners[i]});
    }
    return triangles;
}

// Both depth limits are inclusive, and the depth is the z of the transform.
bool Collider::Passes(const QueryFilter& filter) const {
    if (!filter.layers.Has(Owner().Layer()) || (_trigger && !filter.triggers)) return false;
    const float depth = GetTransform().Position().z;
    return depth >= filter.minDepth && depth <= filter.maxDepth;
}

bool Collider::IsTouching(const Collider& other) const {
    return std::ranges::any_of(_pairs, [&](const ContactPair* pair) { return &pair->Other(*this) == &other; });
}

bool Collider::IsTouching(LayerMask layers) const {
    return std::ranges::any_of(_pairs,
                               [&](const ContactPair* pair) { return layers.Has(pair->Other(*this).Owner().Layer()); });
}

// Returns how many results were written, which is less than the number that match when the span is
// too short.
int Collider::FindTouching(const QueryFilter& filter, std::span<Ref<Collider>> results) const {
    size_t count = 0;
    for (const ContactPair* pair : _pairs) {
        if (count < results.size() && pair->Other(*this).Passes(filter)) results[count++] = pair->Other(*this);
    }
    return static_cast<int>(count);
}

// Trigger pairs record no points and so add nothing here. Points are given as this collider sees
// them, with normals pointing at it.
int Collider::FindContacts(const QueryFilter& filter, std::span<ContactPoint> results) const {
    size_t count = 0;
    for (const ContactPair* pair : _pairs) {
        if (!pair->Other(*this).Passes(filter)) continue;
        for (int i = 0; i < pair->pointCount && count < results.size(); ++i) {
            results[count++] = pair->PointFor(pair->SideOf(*this), i);
        }
    }
    return static_cast<int>(count);
}

} // namespace yard
