#pragma once

// Internal to physics/.

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/physics/Collision.h"

namespace yard {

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
    int touchingPieces = 0;
    int pointCount = 0;
    std::uint32_t recordedStep = 0;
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
    /// Delivers the begins, stays and ends of the step that has just run.
    void EndStep();
    /// Ends the collider's pairs now or, from inside a hook, once the hooks that are due have run.
    void ClosePairsOf(Collider& collider);
    bool IsDelivering() const { return _delivering; }

private:
    enum class Stage : std::uint8_t { Begin, Stay, End };
    struct Notice {
        ContactPair* pair;
        Stage stage;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    static ContactPair* FindPair(b2Contact& contact);
    ContactPair& OpenPair(b2Contact& contact);
    static void Close(ContactPair& pair);
    void RecordPoints(ContactPair& pair, b2Contact& contact, const b2ContactImpulse& impulse) const;
    bool IsAwake(const ContactPair& pair) const;
    void DeliverNotices();
    static void Deliver(const ContactPair& pair, int side, Stage stage);

    std::deque<ContactPair> _storage;
    std::vector<ContactPair*> _spare;
    std::vector<ContactPair*> _pairs; ///< Oldest first, closed ones until the next step.
    std::vector<Notice> _notices;
    std::uint32_t _step = 1;
    bool _delivering = false;
};

} // namespace yard
