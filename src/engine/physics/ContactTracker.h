#pragma once

// Internal to physics/.

#include <box2d/b2_collision.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "engine/physics/Collision.h"

class b2Body;

namespace yard {

class PhysicsWorld;

/// Two colliders that touch, however many of their pieces do.
struct ContactPair {
    /// As `colliders[0]` sees it.
    struct Point {
        const b2Contact* source = nullptr;
        std::uint32_t feature = 0;
        Vec2 point, normal, relativeVelocity;
        float separation = 0, normalImpulse = 0, tangentImpulse = 0;
    };

    std::array<Collider*, 2> colliders{};
    std::array<Ref<Rigidbody>, 2> bodies;
    /// Who hears of the pair on each side: the collider's object, then its body's object if that is another one (the
    /// second is heard only while the body lives). Taken with `bodies`, so that delivering reads neither the colliders
    /// nor the bodies.
    std::array<std::array<SceneObject*, 2>, 2> receivers{};
    int touchingPieces = 0;
    int pointCount = 0;
    std::uint32_t recordedStep = 0;
    /// Tells this opening of a recycled pair from the ones before it.
    std::uint32_t serial = 0;
    bool trigger = false;
    bool announced = false; ///< Its begin has been delivered, and its end has not.
    bool closed = false;
    std::array<Point, Collision::kMaxPoints> points;

    int SideOf(const Collider& collider) const { return colliders[0] == &collider ? 0 : 1; }
    Collider& Other(const Collider& collider) const { return *colliders[1 - SideOf(collider)]; }
    ContactPoint PointFor(int side, int index) const;
};

/// Gathers the solver's contacts into pairs during a step and turns them into hooks after it. A pair whose pieces are
/// made anew between two steps goes on without an end and a begin. Pairs are recycled, so a step allocates nothing.
class ContactTracker final : public b2ContactListener {
public:
    explicit ContactTracker(const PhysicsWorld& world) : _world(world) {}

    /// Before each step: starts counting the solver's reports of touching contacts anew.
    void BeginStep() { _reportsBefore = std::exchange(_reports, 0); }
    /// Delivers the begins, stays and ends of the step that has just run.
    void EndStep();
    /// Ends the collider's pairs now or, from inside a hook, once the hooks that are due have run.
    void ClosePairsOf(Collider& collider);
    bool IsDelivering() const { return _delivering; }

private:
    /// What recording the points of a solid contact that touches needs, taken when it begins, so that the solver's
    /// report of each contact after each step reaches neither its fixtures nor their colliders. All of it lasts as long
    /// as the contact: a fixture keeps its body, its shape and its collider, and a collider its body while it has
    /// fixtures.
    struct Touch {
        const b2Contact* contact = nullptr; ///< Null for a free slot.
        ContactPair* pair = nullptr;
        std::array<const b2Body*, 2> solverBodies{}; ///< Of fixtures A and B.
        /// The same, where they are the handles of Rigidbodies, which are known to the world; null for a collider's
        /// standing body.
        std::array<const b2Body*, 2> moving{};
        std::array<float, 2> radii{};
        std::uint32_t serial = 0; ///< The pair's when the contact began; the pair has been recycled if it differs.
        bool flipped = false;     ///< Fixture A belongs to the pair's second collider.
    };

    enum class Stage : std::uint8_t { Begin, Stay, End };
    struct Notice {
        ContactPair* pair;
        Stage stage;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    /// Only asks ahead: the solver reports each solid contact that touches as it updates the contacts, just before it
    /// solves.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    static ContactPair* FindPair(b2Contact& contact);
    /// Where the contact's entry is looked for first.
    std::size_t HomeOf(const b2Contact& contact) const;
    /// The contact's entry, or the free slot where it would go.
    Touch& SlotOf(const b2Contact& contact);
    void Remember(b2Contact& contact, ContactPair& pair);
    void Forget(const b2Contact& contact);
    ContactPair& OpenPair(b2Contact& contact);
    static void Close(ContactPair& pair);
    void RecordPoints(ContactPair& pair, b2Contact& contact, const b2ContactImpulse& impulse) const;
    /// `moving`: the handles of the bodies of the pair's two colliders, where they have one; `flipped`: the solver's
    /// fixture A is on the pair's second side.
    void RecordPoints(ContactPair& pair, b2Contact& contact, const b2WorldManifold& world, bool flipped,
                      std::array<const b2Body*, 2> moving, const b2ContactImpulse& impulse) const;
    bool IsAwake(const ContactPair& pair) const;
    /// The pairs and the objects that hear of them lie all over the heap: a notice's pair is asked for well ahead, its
    /// receivers and colliders once the pair has arrived, the lists of the receivers' components once they have, and
    /// the components that handle the notice's hook last.
    enum class Ahead : std::uint8_t { Pair, Receivers, Components, Handlers };
    void PrefetchNotice(std::size_t index, Ahead what) const;
    void DeliverNotices();
    static void Deliver(const ContactPair& pair, int side, Stage stage);

    const PhysicsWorld& _world;
    std::deque<ContactPair> _storage;
    std::vector<ContactPair*> _spare;
    std::vector<ContactPair*> _pairs; ///< Oldest first, closed ones until the next step.
    std::vector<Notice> _notices;
    /// The solid contacts that touch, by address: open addressing, at most half full.
    std::vector<Touch> _touches;
    std::size_t _touchCount = 0;
    /// Reports before the solve in this step so far, and in the whole of the step before.
    std::size_t _reports = 0, _reportsBefore = 0;
    std::uint32_t _step = 1;
    std::uint32_t _serial = 0;
    bool _delivering = false;
};

} // namespace yard
