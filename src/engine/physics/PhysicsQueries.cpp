/*
 * Answers ray, line, point and shape queries against the solver's fixtures and turns them into
 * lists of colliders or hits. Overlap queries go through Collect, which syncs the world, takes
 * candidates from the broad phase, tests them exactly, then sorts them and drops repeats. Casts go
 * through Cast, which first asks which colliders hold the start and then lets HitCollector gather
 * the rest. Both return views of scratch vectors shared within a run, so the public functions copy
 * the result out before another query overwrites it.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/core/PerRun.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeSet.h"
#include "engine/physics/Units.h"

namespace yard {
namespace {

/// The solver cannot take a ray shorter than this, in world units.
constexpr float kMinCastLength = 1e-4f;

using Found = std::span<Collider* const>;

/// Results are collected here and copied out before any other query can run.
struct QueryScratch {
    std::vector<Collider*> colliders;
    std::vector<RayHit> hits;
};

/// The colliders that have a piece near `area` for which `test` holds.
Found Collect(const b2AABB& area, const QueryFilter& filter, FunctionRef<bool(const b2Fixture&)> test) {
    // The vector keeps its capacity between queries. The returned span points into it and holds
    // only until the next Collect.
    std::vector<Collider*>& found = PerRun<QueryScratch>().colliders;
    found.clear();
    PhysicsWorld& world = PhysicsWorld::Current();
    // Changes to bodies and colliders are only queued until now; without this the fixtures could
    // still be at their old places.
    world.Sync();
    if (!area.IsValid()) return found;

    world.ForEachNear(area, [&](b2Fixture& fixture) {
        Collider& collider = ColliderOf(fixture);
        if (collider.Passes(filter) && test(fixture)) found.push_back(&collider);
    });
    // A collider made of three fixtures can be found three times. Its entries share one key, so
    // sorting brings them together, which std::unique needs to drop the repeats.
    std::ranges::sort(found, {}, [](const Collider* collider) {
        return std::pair(collider->GetTransform().Position().z, collider->InstanceId());
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

Found AtPoint(Vec2 point, const QueryFilter& filter) {
    // The area is a box of no size, which still counts as valid. The broad phase works with
    // enlarged boxes, so TestPoint decides.
    const b2Vec2 at = ToSolver(point);
    return Collect({at, at}, filter, [at](const b2Fixture& fixture) { return fixture.TestPoint(at); });
}

Found InShape(const b2Shape& shape, const b2Transform& where, const QueryFilter& filter) {
    b2AABB area;
    shape.ComputeAABB(&area, where, 0);
    return Collect(area, filter, [&](const b2Fixture& fixture) {
        return b2TestOverlap(&shape, 0, fixture.GetShape(), 0, where, fixture.GetBody()->GetTransform());
    });
}

Found InCircle(Vec2 center, float radius, const QueryFilter& filter) {
    b2CircleShape circle;
    circle.m_radius = Tamed(radius, 0, kMaxReach);
    return InShape(circle, {ToSolver(center), b2Rot(0)}, filter);
}

Found InBox(const Box& box, float degrees, const QueryFilter& filter) {
    // A box given by swapped corners has negative extents, and a flat one has none in one
    // direction: (-1, 0) becomes (1, 0.0001), which still makes a proper polygon.
    const Vec2 half = glm::max(glm::abs(Tamed(box.extents, kMaxReach)), kMinCastLength);
    b2PolygonShape polygon;
    polygon.SetAsBox(half.x, half.y);
    // A polygon shape starts with a thin skin around it, which would let the query find colliders
    // just outside the box.
    polygon.m_radius = 0;
    return InShape(polygon, {ToSolver(box.center), b2Rot(Tamed(degrees) * kDegToRad)}, filter);
}

/// Keeps the nearest hit on each collider. When only the nearest of all is wanted, each hit shortens the ray.
class HitCollector final : public b2RayCastCallback {
public:
    HitCollector(const QueryFilter& filter, Found startedIn, float length, bool nearestOnly, std::vector<RayHit>& hits)
        : _filter(filter), _startedIn(startedIn), _length(length), _nearestOnly(nearestOnly), _hits(hits) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float kSkip = -1, kGoOn = 1;
        Collider& collider = ColliderOf(*fixture);
        // A negative return makes the solver pass over this fixture and leave the ray as it is.
        // Colliders that hold the start are left out whole, so none of their other pieces is hit
        // further along.
        if (!collider.Passes(_filter) || std::ranges::find(_startedIn, &collider) != _startedIn.end()) return kSkip;

        const RayHit hit{collider, collider.Body(), FromSolver(point), FromSolver(normal), fraction * _length};
        // Fixtures are not reported by distance. If one piece of a collider is hit at 6 and a
        // later one at 3, the entry is replaced by the hit at 3.
        const auto earlier = std::ranges::find_if(_hits, [&](const RayHit& old) { return old.collider == &collider; });
        if (earlier == _hits.end()) {
            _hits.push_back(hit);
        } else if (hit.distance < earlier->distance) {
            *earlier = hit;
        }
        // A hit at fraction 0.4 of a ray of length 10 cuts the search to the first 4 units. Later
        // fractions still refer to the full ray, so multiplying by _length stays right.
        return _nearestOnly ? fraction : kGoOn;
    }

private:
    const QueryFilter& _filter;
    // A view of the scratch colliders: no Collect may run while the ray is being cast.
    Found _startedIn;
    float _length;
    bool _nearestOnly;
    std::vector<RayHit>& _hits;
};

std::span<const RayHit> Cast(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter, bool nearestOnly) {
    std::vector<RayHit>& hits = PerRun<QueryScratch>().hits;
    hits.clear();
    if (!IsWithinReach(origin) || !IsFinite(direction)) return hits;
    // With unit length, the distance counts in world units: direction (3, 4) and distance 10 end
    // at (6, 8) from the origin.
    direction = Normalized(Tamed(direction));
    const Vec2 end = origin + direction * Tamed(distance, 0, kMaxReach);
    // Measured between the two points that the solver gets, so that a fraction of the ray gives
    // the matching distance.
    const float length = Distance(origin, end);
    // Too short a ray finds nothing, and only the start is asked for, or not even that.
    if (length < kMinCastLength && !filter.hitAtStart) {
        PhysicsWorld::Current().Sync();
        return hits;
    }

    // This also syncs the world, which the RayCast below does not do itself, so it has to come
    // first.
    const Found startedIn = AtPoint(origin, filter);
    if (filter.hitAtStart) {
        // A start hit has distance 0 and a normal facing back along the ray, so it sorts ahead of
        // hits further on.
        for (Collider* collider : startedIn) hits.push_back({collider, collider->Body(), origin, -direction, 0});
    }
    if (length >= kMinCastLength) {
        HitCollector collector(filter, startedIn, length, nearestOnly, hits);
        PhysicsWorld::Current().Solver().RayCast(&collector, ToSolver(origin), ToSolver(end));
    }
    // Even a nearest-only cast may have collected farther hits before the nearest, so the front is
    // right only after sorting. The id settles equal distances independently of the order of
    // reports.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->InstanceId()); });
    return hits;
}

template <class From, class To>
int CopyOut(std::span<From> found, std::span<To> results) {
    // The lists arrive sorted, so a short buffer gets the first entries. With 5 found and room for
    // 3, the result is 3; a full buffer does not tell whether there were more.
    const size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

Physics::Colliders ToList(Found found) {
    return {found.begin(), found.end()};
}

Collider* First(Found found) {
    return found.empty() ? nullptr : found.front();
}

} // namespace

// The body's owner goes before the collider's, so a hit on a collider attached to a body gives the
// body's object. A miss gives null.
SceneObject* RayHit::HitObject() const {
    return body ? &body->Owner() : collider ? &collider->Owner() : nullptr;
}

RayHit Physics::CastRay(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter) {
    const auto hits = Cast(origin, direction, distance, filter, true);
    return hits.empty() ? RayHit() : hits.front();
}

int Physics::CastRayAll(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter,
                        std::span<RayHit> results) {
    return CopyOut(Cast(origin, direction, distance, filter, false), results);
}

Physics::Hits Physics::CastRayAll(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter) {
    const auto hits = Cast(origin, direction, distance, filter, false);
    return {hits.begin(), hits.end()};
}

RayHit Physics::CastLine(Vec2 from, Vec2 to, const QueryFilter& filter) {
    // Cast normalises the direction, so the length of the line is passed separately.
    return CastRay(from, to - from, Distance(from, to), filter);
}

int Physics::CastLineAll(Vec2 from, Vec2 to, const QueryFilter& filter, std::span<RayHit> results) {
    return CastRayAll(from, to - from, Distance(from, to), filter, results);
}

Physics::Hits Physics::CastLineAll(Vec2 from, Vec2 to, const QueryFilter& filter) {
    return CastRayAll(from, to - from, Distance(from, to), filter);
}

Collider* Physics::FirstAtPoint(Vec2 point, const QueryFilter& filter) {
    return First(AtPoint(point, filter));
}

int Physics::FindAtPoint(Vec2 point, const QueryFilter& filter, std::span<Ref<Collider>> results) {
    return CopyOut(AtPoint(point, filter), results);
}

Physics::Colliders Physics::FindAtPoint(Vec2 point, const QueryFilter& filter) {
    return ToList(AtPoint(point, filter));
}

Collider* Physics::FirstInCircle(Vec2 center, float radius, const QueryFilter& filter) {
    return First(InCircle(center, radius, filter));
}

int Physics::FindInCircle(Vec2 center, float radius, const QueryFilter& filter, std::span<Ref<Collider>> results) {
    return CopyOut(InCircle(center, radius, filter), results);
}

Physics::Colliders Physics::FindInCircle(Vec2 center, float radius, const QueryFilter& filter) {
    return ToList(InCircle(center, radius, filter));
}

int Physics::FindInBox(const Box& box, float degrees, const QueryFilter& filter, std::span<Ref<Collider>> results) {
    return CopyOut(InBox(box, degrees, filter), results);
}

Physics::Colliders Physics::FindInBox(const Box& box, float degrees, const QueryFilter& filter) {
    return ToList(InBox(box, degrees, filter));
}

Found Physics::Overlapping(const Collider& collider, const QueryFilter& filter) {
    const ShapeSet& shapes = collider.PlacedShapes();
    // The extent of all the collider's pieces picks the candidates. Its own fixtures lie there too
    // and are left out by address, then each remaining fixture is tested against the whole set.
    return Collect(shapes.Extent(), filter, [&](const b2Fixture& fixture) {
        return std::ranges::find(collider._fixtures, &fixture) == collider._fixtures.end() &&
               shapes.Overlaps(*fixture.GetShape(), fixture.GetBody()->GetTransform());
    });
}

int Physics::FindOverlapping(const Collider& collider, const QueryFilter& filter, std::span<Ref<Collider>> results) {
    return CopyOut(Overlapping(collider, filter), results);
}

Physics::Colliders Physics::FindOverlapping(const Collider& collider, const QueryFilter& filter) {
    return ToList(Overlapping(collider, filter));
}

} // namespace yard
