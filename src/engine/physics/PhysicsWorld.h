#pragma once

// Internal to physics/.

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"

namespace yard {

/// Execution orders: bodies exist before their colliders and joints, and all of them before any game component.
inline constexpr int kBodyOrder = -1300;
inline constexpr int kColliderOrder = -1200;
inline constexpr int kJointOrder = -1100;

/// Stops a solver body. A static body ignores a velocity that is set, yet keeps one that a blown-up joint or contact
/// hands it, and the solver goes on moving it by that and passing it to everything it touches; only a change of type
/// clears it.
void BringToRest(b2Body& body);

/// Owns the solver and runs its steps. Components only queue their changes here; Sync applies them, in the order in
/// which they depend on each other, before anything is stepped or asked. No game code runs while the solver does.
class PhysicsWorld final : private b2ContactFilter {
public:
    int velocityIterations = 0;
    int positionIterations = 0;
    /// The body whose pose is being written to its transform, if any.
    const Rigidbody* showing = nullptr;

    PhysicsWorld();
    static PhysicsWorld& Current();

    b2World& Solver() { return _solver; }
    /// What joints without a connected body hold on to.
    b2Body& Ground() { return *_ground; }
    ContactTracker& Contacts() { return _contacts; }
    std::span<Rigidbody* const> Bodies() const { return _bodies; }

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    void QueueTransform(Rigidbody& body) { Enqueue(_movedBodies, body); }
    void QueueMass(Rigidbody& body) { Enqueue(_staleMasses, body); }
    void Queue(Collider& collider) { Enqueue(_changedColliders, collider); }
    void Queue(Joint& joint) { Enqueue(_changedJoints, joint); }
    /// Has a body's pose written again, since it was dragged along by the one that is showing.
    void QueueDisplaced(Rigidbody& body) { _displaced.push_back(&body); }
    void Sync() {
        if (_changed) ApplyChanges();
    }

    void Step(float seconds);

    bool LayersCollide(int layerA, int layerB) const;
    void SetLayersCollide(int layerA, int layerB, bool collide);
    /// Visits the fixtures that may reach into the area.
    void ForEachNear(const b2AABB& area, FunctionRef<void(b2Fixture&)> visit) const;

private:
    friend class ContactTracker;
    friend class Rigidbody;

    template <class T>
    static void Enlist(std::vector<T*>& list, T& item);
    template <class T>
    static void Delist(std::vector<T*>& list, T& item);
    template <class T>
    void Enqueue(std::vector<Ref<T>>& queue, T& item) {
        queue.emplace_back(item);
        _changed = true;
    }

    /// Of the solver body of a Rigidbody, found without reaching the component.
    const Rigidbody::Speed& LaunchOf(const b2Body& handle) const;
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void ApplyChanges();
    void CountContinuous(bool continuous, int change) { _continuousMotions += continuous ? change : 0; }
    /// Whether some body that asks for continuous collision takes part in the next step.
    bool AnyAwakeContinuous() const;
    void Solve(float seconds);
    /// Asks for the memory that the solver's step reads of its bodies, joints, fixtures and contacts (see Prefetch).
    void AskAheadForSolver() const;
    /// At the `report`th report of a touching contact in the contacts' update, of `reports` in the step before: asks
    /// again for a share of the joints' memory that the solve's first walks read.
    void AskAheadForJoints(std::size_t report, std::size_t reports) const;
    void ShowBodies(float fraction);

    ContactTracker _contacts{*this};
    b2World _solver{b2Vec2(0, 0)};
    b2Body* _ground = nullptr;
    std::array<LayerMask, Layers::kCount> _layersHit;

    std::vector<Rigidbody*> _bodies;
    /// Of each body, at the same place in the lists as the body. A solver body's user data is the place of its own.
    std::vector<Rigidbody::Motion> _motions;
    std::vector<Rigidbody::Speed> _launches;
    std::vector<Rigidbody::Speed> _speeds;
    /// Of the motions, those that ask for continuous collision.
    int _continuousMotions = 0;
    std::vector<Joint*> _joints;
    std::vector<Ref<Rigidbody>> _movedBodies;
    std::vector<Ref<Collider>> _changedColliders;
    std::vector<Ref<Rigidbody>> _staleMasses;
    std::vector<Ref<Joint>> _changedJoints;
    std::vector<Rigidbody*> _displaced;
    std::vector<Joint*> _breaking;
    bool _changed = false;
    bool _stepping = false;
};

// Here rather than in its class, where the world is not known: each velocity or pose read from a body goes through it.
inline b2Body* Rigidbody::Synced() const {
    if (_handle) _world->Sync();
    return _handle;
}

/// The collider that a fixture is a piece of.
Collider& ColliderOf(b2Fixture& fixture);

} // namespace yard
