#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"
#include "engine/physics/Queries.h"

namespace yard {

/// The simulation as a whole. Main thread only.
///
/// Queries see transforms as they are now, also while time is stopped. They find each enabled collider once, leave out
/// those of bodies that are not simulated, and take no notice of ignored pairs or the layer matrix. Each comes in two
/// forms: one fills a buffer, cuts the list to its size and returns the length; the other returns the whole list.
class Physics {
public:
    using Hits = std::vector<RayHit>;
    using Colliders = std::vector<Ref<Collider>>;

    static Vec2 Gravity();
    /// Wakes every body.
    static void SetGravity(Vec2 gravity);
    static int VelocityIterations();
    static int PositionIterations();
    static void SetIterations(int velocityIterations, int positionIterations);

    static bool LayersCollide(int layerA, int layerB);
    static void SetLayersCollide(int layerA, int layerB, bool collide);
    /// An ignored pair neither collides nor triggers, and a contact it has is ended. This lasts until it is taken back
    /// or one of the two is destroyed; it is not counted.
    static void SetIgnored(Collider& a, Collider& b, bool ignored);
    static bool IsIgnored(const Collider& a, const Collider& b);

    /// One extra step with its contact and break hooks, but without OnStep; it works while time is stopped.
    /// Not to be called from one of those hooks.
    static void Step(float seconds = Time::kStep);
    /// Of all bodies' poses and velocities: equal for two runs that went exactly alike.
    static std::uint64_t StateHash();

    // Casts, nearest first. The direction need not have unit length; a cast of no length hits only at its start.
    static RayHit CastRay(Vec2 origin, Vec2 direction, float distance = kInfinity, const QueryFilter& filter = {});
    static int CastRayAll(Vec2 origin, Vec2 direction, float distance, const QueryFilter& filter,
                          std::span<RayHit> results);
    static Hits CastRayAll(Vec2 origin, Vec2 direction, float distance = kInfinity, const QueryFilter& filter = {});
    static RayHit CastLine(Vec2 from, Vec2 to, const QueryFilter& filter = {});
    static int CastLineAll(Vec2 from, Vec2 to, const QueryFilter& filter, std::span<RayHit> results);
    static Hits CastLineAll(Vec2 from, Vec2 to, const QueryFilter& filter = {});

    // Overlaps, by rising z and then in order of creation.
    static Collider* FirstAtPoint(Vec2 point, const QueryFilter& filter = {});
    static int FindAtPoint(Vec2 point, const QueryFilter& filter, std::span<Ref<Collider>> results);
    static Colliders FindAtPoint(Vec2 point, const QueryFilter& filter = {});
    static Collider* FirstInCircle(Vec2 center, float radius, const QueryFilter& filter = {});
    static int FindInCircle(Vec2 center, float radius, const QueryFilter& filter, std::span<Ref<Collider>> results);
    static Colliders FindInCircle(Vec2 center, float radius, const QueryFilter& filter = {});
    /// The box is turned about its centre. `Box::FromMinMax` takes any two opposite corners here.
    static int FindInBox(const Box& box, float degrees, const QueryFilter& filter, std::span<Ref<Collider>> results);
    static Colliders FindInBox(const Box& box, float degrees = 0, const QueryFilter& filter = {});
    /// What overlaps or rests on the collider, itself left out.
    static int FindOverlapping(const Collider& collider, const QueryFilter& filter, std::span<Ref<Collider>> results);
    static Colliders FindOverlapping(const Collider& collider, const QueryFilter& filter = {});

private:
    static std::span<Collider* const> Overlapping(const Collider& collider, const QueryFilter& filter);
};

} // namespace yard
