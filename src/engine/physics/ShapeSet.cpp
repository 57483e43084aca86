/*
 * Builds solver shapes from circles, outlines and segments, then measures them with the solver's
 * distance and overlap routines, without needing a body or a world. The pieces stay in their own
 * frame, and the queries read `placement` when they are called, so it has to be set first. Most
 * distances are taken between cores, the shapes without their radii, and the radii are put back
 * afterwards. `AddTo` is the exception: it ignores `placement` and sums area in the frame of the
 * pieces.
 */
#include "engine/physics/ShapeSet.h"

#include <box2d/b2_distance.h>

#include "engine/physics/Polygons.h"
#include "engine/physics/Units.h"

namespace yard {
namespace {

constexpr float kMinRadius = 0.002f;
/// Cores closer than this give no usable direction between them.
constexpr float kTouchingDistance = 1e-5f;

/// Filled in directly: the solver's own hull builder cannot be trusted with near-collinear corners.
b2PolygonShape ToShape(const ConvexPolygon& polygon) {
    // Corners must run counterclockwise, as only then does (along.y, -along.x) point outwards: a
    // bottom edge along (1, 0) gets the normal (0, -1). Two equal corners in a row would give a
    // NaN normal, and the solver's arrays hold at most `b2_maxPolygonVertices` corners. The
    // centroid is the plain mean of the corners.
    b2PolygonShape shape;
    shape.m_count = polygon.count;
    for (int i = 0; i < polygon.count; ++i) {
        const Vec2 along = glm::normalize(polygon.corners[(i + 1) % polygon.count] - polygon.corners[i]);
        shape.m_vertices[i] = ToSolver(polygon.corners[i]);
        shape.m_normals[i].Set(along.y, -along.x);
        shape.m_centroid += (1.0f / static_cast<float>(polygon.count)) * shape.m_vertices[i];
    }
    return shape;
}

/// The part of a shape's radius that belongs to the collider, as opposed to the solver's skin.
float Rounding(const b2Shape& shape) {
    return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f;
}

/// The nearest points of the two cores: the shapes without their radii.
b2DistanceOutput BetweenCores(const b2DistanceInput& input) {
    // The empty cache makes the solver start its search afresh, so no answer depends on an earlier
    // query.
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    return output;
}

b2Vec2 Farthest(const b2DistanceProxy& core, const b2Transform& where, b2Vec2 direction) {
    return b2Mul(where, core.GetSupportVertex(b2MulT(where.q, direction)));
}

/// For cores that overlap: the shortest push that frees the first, found among the normals of all their edges.
Separation ShallowestPush(const b2DistanceInput& input) {
    // `normal` is the way the first core would be pushed, and a negative gap is how deep it sits
    // along it. If the first spans x 0.9 to 1.9 and the second 0 to 1, normal (1, 0) gives -0.1
    // and (-1, 0) gives -1.9; the greatest gap, -0.1, is the shortest push.
    Separation best{.distance = -kInfinity};
    const auto tryNormal = [&](b2Vec2 normal) {
        const b2Vec2 own = Farthest(input.proxyA, input.transformA, -normal);
        const float gap = b2Dot(own - Farthest(input.proxyB, input.transformB, normal), normal);
        if (gap > best.distance) best = {gap, FromSolver(normal), FromSolver(own), FromSolver(own - gap * normal)};
    };
    // `side` turns the normals of both cores the same way, from the second towards the first:
    // outwards for the second, inwards for the first. The single point of a circle yields an edge
    // of no length, which is skipped.
    const auto tryEdges = [&](const b2DistanceProxy& core, const b2Transform& where, float side) {
        for (int i = 0; i < core.m_count; ++i) {
            b2Vec2 edge = b2Mul(where.q, core.m_vertices[(i + 1) % core.m_count] - core.m_vertices[i]);
            if (edge.Normalize() > 0) tryNormal(b2Cross(edge, side));
        }
    };
    tryNormal(b2Vec2(0, 1)); // Two circles about one centre have no edges.
    tryEdges(input.proxyA, input.transformA, -1);
    tryEdges(input.proxyB, input.transformB, 1);
    return best;
}

Separation Between(const b2Shape& own, const b2Transform& ownPlace, const b2Shape& other,
                   const b2Transform& otherPlace) {
    b2DistanceInput input{
        .proxyA = {}, .proxyB = {}, .transformA = ownPlace, .transformB = otherPlace, .useRadii = false};
    input.proxyA.Set(&own, 0);
    input.proxyB.Set(&other, 0);

    const b2DistanceOutput cores = BetweenCores(input);
    Separation result = cores.distance < kTouchingDistance
                            ? ShallowestPush(input)
                            : Separation{cores.distance, FromSolver(cores.pointA - cores.pointB) / cores.distance,
                                         FromSolver(cores.pointA), FromSolver(cores.pointB)};
    // Radii come off last, moving both points from the cores to the surfaces. Circles of radius 1
    // at x = 3 and x = 0 have cores 3 apart, so the distance is 1 and the points are at 2 and 1.
    // Overlap makes the distance negative.
    result.distance -= own.m_radius + other.m_radius;
    result.ownPoint -= result.normal * own.m_radius;
    result.otherPoint += result.normal * other.m_radius;
    return result;
}

} // namespace

void ShapeSet::AddCircle(Vec2 center, float radius) {
    // The radius test is written as a negated range so that NaN is dropped too.
    if (!IsWithinReach(center) || !(radius >= kMinRadius && radius <= kMaxReach)) return;
    b2CircleShape circle;
    circle.m_p = ToSolver(center);
    circle.m_radius = radius;
    _pieces.emplace_back(circle);
}

void ShapeSet::AddOutline(std::span<const Vec2> outline) {
    for (const ConvexPolygon& polygon : SplitIntoConvex(outline)) _pieces.emplace_back(ToShape(polygon));
}

void ShapeSet::AddParallelogram(Vec2 center, Vec2 halfWidth, Vec2 halfHeight) {
    AddOutline(std::array{center - halfWidth - halfHeight, center + halfWidth - halfHeight,
                          center + halfWidth + halfHeight, center - halfWidth + halfHeight});
}

void ShapeSet::AddSegment(Vec2 from, Vec2 to) {
    if (!IsWithinReach(from) || !IsWithinReach(to) || Distance(from, to) < kWeldDistance) return;
    b2EdgeShape edge;
    edge.SetTwoSided(ToSolver(from), ToSolver(to));
    _pieces.emplace_back(edge);
}

// The reference points into the vector, so adding a piece or clearing the set can invalidate it.
const b2Shape& ShapeSet::operator[](size_t index) const {
    return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, _pieces[index]);
}

void ShapeSet::AddTo(Spread& spread) const {
    for (size_t i = 0; i < Size(); ++i) {
        // With density 1 the mass is the area. The solver gives `I` about the frame's origin, not
        // the piece's centre, so the pieces can simply be summed.
        b2MassData piece;
        (*this)[i].ComputeMass(&piece, 1);
        spread.area += piece.mass;
        spread.momentX += static_cast<double>(piece.mass) * piece.center.x;
        spread.momentY += static_cast<double>(piece.mass) * piece.center.y;
        spread.secondMoment += piece.I;
    }
}

b2AABB ShapeSet::Extent() const {
    b2AABB extent{placement.p, placement.p};
    for (size_t i = 0; i < Size(); ++i) {
        const b2Shape& shape = (*this)[i];
        const float skin = shape.m_radius - Rounding(shape);
        b2AABB box;
        shape.ComputeAABB(&box, placement, 0);
        box.lowerBound += b2Vec2(skin, skin);
        box.upperBound -= b2Vec2(skin, skin);
        // The first box replaces the starting point; otherwise the placement's origin would always
        // be part of the extent.
        extent.Combine(i == 0 ? box : extent, box);
    }
    return extent;
}

// A segment contains no point, not even one that lies on it.
bool ShapeSet::Contains(Vec2 point) const {
    if (!IsWithinReach(point)) return false;
    for (size_t i = 0; i < Size(); ++i) {
        if ((*this)[i].TestPoint(placement, ToSolver(point))) return true;
    }
    return false;
}

Vec2 ShapeSet::ClosestPoint(Vec2 point) const {
    if (Contains(point)) return point;
    Vec2 closest = FromSolver(placement.p);
    if (!IsWithinReach(point)) return closest;

    const b2Vec2 target = ToSolver(point);
    b2DistanceInput input{
        .proxyA = {}, .proxyB = {}, .transformA = placement, .transformB = {{0, 0}, b2Rot(0)}, .useRadii = false};
    input.proxyB.Set(&target, 1, 0);
    float shortest = kInfinity;
    for (size_t i = 0; i < Size(); ++i) {
        input.proxyA.Set(&(*this)[i], 0);
        const b2DistanceOutput cores = BetweenCores(input);
        const float rounding = Rounding((*this)[i]);
        if (cores.distance - rounding >= shortest) continue;
        shortest = cores.distance - rounding;
        closest = FromSolver(cores.pointA);
        // Moves from the circle's centre to its rim: for radius 1 about the origin and the point
        // (4, 0), the step is 4 * (1 / 4), giving (1, 0). The distance is not 0 here, as a point
        // at the centre was already returned as contained.
        if (rounding > 0) closest += (point - closest) * (rounding / cores.distance);
    }
    return closest;
}

// Radii count in this test, so polygons whose skins merely touch overlap here, although `Contains`
// ignores the skin.
bool ShapeSet::Overlaps(const b2Shape& shape, const b2Transform& where) const {
    for (size_t i = 0; i < Size(); ++i) {
        if (b2TestOverlap(&(*this)[i], 0, &shape, 0, placement, where)) return true;
    }
    return false;
}

// Takes the pair with the least distance, which for overlapping sets is the deepest one; the push
// that frees that pair need not free the others. If either set is empty, the default `Separation`
// comes back.
Separation ShapeSet::SeparationFrom(const ShapeSet& other) const {
    Separation shortest;
    for (size_t i = 0; i < Size(); ++i) {
        for (size_t j = 0; j < other.Size(); ++j) {
            const Separation candidate = Between((*this)[i], placement, other[j], other.placement);
            if (candidate.distance < shortest.distance) shortest = candidate;
        }
    }
    return shortest;
}

} // namespace yard
