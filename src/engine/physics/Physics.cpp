/*
 * Reads and changes the settings of the current PhysicsWorld, steps it by hand and hashes its
 * state. Nothing is kept here: each call goes to PhysicsWorld::Current(), to its solver, or to the
 * two colliders it is given. Vectors pass through ToSolver and FromSolver on the way in and out.
 */
#include "engine/physics/Physics.h"

#include <bit>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Units.h"

namespace yard {

Vec2 Physics::Gravity() {
    return FromSolver(PhysicsWorld::Current().Solver().GetGravity());
}

void Physics::SetGravity(Vec2 gravity) {
    // Setting the gravity that already holds returns here, so sleeping bodies stay asleep.
    if (!IsFinite(gravity) || gravity == Gravity()) return;
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Solver().SetGravity(ToSolver(Tamed(gravity)));
    // The solver does not apply gravity to a sleeping body, so one at rest would hang where it is
    // until something touched it.
    for (Rigidbody* body : world.Bodies()) body->WakeUp();
}

int Physics::VelocityIterations() {
    return PhysicsWorld::Current().velocityIterations;
}

int Physics::PositionIterations() {
    return PhysicsWorld::Current().positionIterations;
}

void Physics::SetIterations(int velocityIterations, int positionIterations) {
    PhysicsWorld::Current().velocityIterations = std::max(velocityIterations, 1);
    PhysicsWorld::Current().positionIterations = std::max(positionIterations, 1);
}

bool Physics::LayersCollide(int layerA, int layerB) {
    return PhysicsWorld::Current().LayersCollide(layerA, layerB);
}

void Physics::SetLayersCollide(int layerA, int layerB, bool collide) {
    PhysicsWorld::Current().SetLayersCollide(layerA, layerB, collide);
}

void Physics::SetIgnored(Collider& a, Collider& b, bool ignored) {
    // Leaving when nothing changes keeps each collider at most once in the other's list, so that
    // one erase takes the pair back.
    if (&a == &b || a.Ignores(b) == ignored) return;
    if (ignored) {
        a._ignored.push_back(&b);
        b._ignored.push_back(&a);
    } else {
        std::erase(a._ignored, &b);
        std::erase(b._ignored, &a);
    }
    // Either will do, and a dynamic one disturbs nothing around it.
    (a._body && a._body->IsDynamic() ? a : b).Refilter();
}

bool Physics::IsIgnored(const Collider& a, const Collider& b) {
    return a.Ignores(b);
}

void Physics::Step(float seconds) {
    PhysicsWorld::Current().Step(seconds);
}

std::uint64_t Physics::StateHash() {
    // FNV-1a, a number at a time.
    constexpr std::uint64_t kOffset = 0xcbf29ce484222325, kPrime = 0x100000001b3;
    std::uint64_t hash = kOffset;
    for (const Rigidbody* body : PhysicsWorld::Current().Bodies()) {
        const Vec2 place = body->Position(), velocity = body->Velocity();
        for (const float value : {place.x, place.y, body->Angle(), velocity.x, velocity.y, body->AngularVelocity()}) {
            // The bits are hashed, not the value: 0 and -0 give different results, and so does
            // another order of the bodies.
            hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * kPrime;
        }
    }
    return hash;
}

} // namespace yard
