/*
 * Follows which colliders touch and tells the objects on both sides. The solver's callbacks change
 * counts, lists and recorded points during the step. EndStep then compares each pair's count with
 * what was announced and queues notices, which DeliverNotices turns into hooks. An open pair is
 * listed here and in both of its colliders, while a table keyed by contact address spares
 * PostSolve the search through those lists. Hooks may close pairs during delivery, so a closed
 * pair is recycled no sooner than the next EndStep.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/Prefetch.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Units.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

namespace yard {
namespace {

// Indexed by Stage, so the order here must stay that of Begin, Stay, End.
constexpr Hook kCollisionHooks[] = {Hook::CollisionEnter, Hook::CollisionStay, Hook::CollisionExit};
constexpr Hook kTriggerHooks[] = {Hook::TriggerEnter, Hook::TriggerStay, Hook::TriggerExit};
/// What telling an object of a contact reads of it first: its hooks, their handlers and its list of components.
constexpr std::size_t kReceiverBytes = 128;

/// `stage` is a ContactTracker::Stage.
Hook HookOf(const ContactPair& pair, std::size_t stage) {
    return (pair.trigger ? kTriggerHooks : kCollisionHooks)[stage];
}

bool IsTrigger(const b2Contact& contact) {
    return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
}

/// Where to record a point: continuous collision can solve the same one several times in a step. Null when full.
ContactPair::Point* SlotFor(ContactPair& pair, const b2Contact& source, std::uint32_t feature) {
    // A point solved again gets its old slot back, so its impulses add up instead of taking
    // another place.
    for (int i = 0; i < pair.pointCount; ++i) {
        if (pair.points[i].source == &source && pair.points[i].feature == feature) return &pair.points[i];
    }
    if (pair.pointCount == Collision::kMaxPoints) return nullptr;
    return &(pair.points[pair.pointCount++] = {&source, feature});
}

Collision CollisionFor(const ContactPair& pair, int side, bool withPoints) {
    Collision collision{pair.colliders[side], pair.colliders[1 - side], pair.bodies[side], pair.bodies[1 - side]};
    collision.pointCount = withPoints ? pair.pointCount : 0;
    for (int i = 0; i < collision.pointCount; ++i) collision.points[i] = pair.PointFor(side, i);
    // Without points this reads the default-made first entry, as an end has no velocity to tell.
    collision.relativeVelocity = collision.points[0].relativeVelocity;
    return collision;
}

} // namespace

SceneObject* Collision::OtherObject() const {
    return RayHit{otherCollider, otherBody}.HitObject();
}

// Points are stored as side 0 sees them. For side 1 the normal and the relative velocity change
// sign, so (0, 1) becomes (0, -1); the other values are the same for both.
ContactPoint ContactPair::PointFor(int side, int index) const {
    const Point& recorded = points[index];
    const float sign = side == 0 ? 1.0f : -1.0f;
    return {recorded.point,      sign * recorded.normal, sign * recorded.relativeVelocity,
            recorded.separation, recorded.normalImpulse, recorded.tangentImpulse,
            colliders[1 - side]};
}

// Runs once for each piece that starts to touch. The first opens the pair and later ones raise its
// count.
void ContactTracker::BeginContact(b2Contact* contact) {
    ContactPair* found = FindPair(*contact);
    ContactPair& pair = found ? *found : OpenPair(*contact);
    // Taken anew at each begin, because an open pair can outlast its pieces and the colliders may
    // have other bodies by then.
    pair.bodies = {pair.colliders[0]->_body, pair.colliders[1]->_body};
    for (int side = 0; side < 2; ++side) {
        SceneObject& owner = pair.colliders[side]->Owner();
        const Rigidbody* body = pair.colliders[side]->_body;
        // The second receiver stays null when the body sits on the collider's own object, so that
        // object is not told twice.
        pair.receivers[side] = {&owner, body && &body->Owner() != &owner ? &body->Owner() : nullptr};
    }
    ++pair.touchingPieces;
    if (!pair.trigger) Remember(*contact, pair);
    // A begin has its points even if the solver never gets to this contact.
    if (!pair.announced && !pair.trigger) RecordPoints(pair, *contact, b2ContactImpulse{});
}

// Reaching zero does not close the pair: EndStep decides that. If pieces are remade before then,
// the count goes 1, 0, 1 and the pair gets a stay. No pair is found if its collider's pairs were
// closed earlier.
void ContactTracker::EndContact(b2Contact* contact) {
    Forget(*contact);
    if (ContactPair* pair = FindPair(*contact)) --pair->touchingPieces;
}

void ContactTracker::PreSolve(b2Contact* /*contact*/, const b2Manifold* /*oldManifold*/) {
    _world.AskAheadForJoints(_reports++, _reportsBefore);
}

void ContactTracker::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    static const Touch kNone;
    // SlotOf needs a table with slots, and there is none until the first solid contact begins.
    const Touch& touch = _touches.empty() ? kNone : SlotOf(*contact);
    // The pair that the contact began in is the one to find as long as it is open: no two open pairs join the same
    // colliders in the same way.
    if (touch.contact && touch.pair->serial == touch.serial && !touch.pair->closed) {
        // Worked out from the kept bodies and radii, which gives what the contact would compute
        // through its fixtures.
        b2WorldManifold world;
        world.Initialize(contact->GetManifold(), touch.solverBodies[0]->GetTransform(), touch.radii[0],
                         touch.solverBodies[1]->GetTransform(), touch.radii[1]);
        // The entry holds the bodies in fixture order, whereas RecordPoints wants them in the
        // order of the pair's colliders.
        const std::array moving = touch.flipped ? std::array{touch.moving[1], touch.moving[0]} : touch.moving;
        RecordPoints(*touch.pair, *contact, world, touch.flipped, moving, *impulse);
    } else if (ContactPair* pair = FindPair(*contact)) {
        RecordPoints(*pair, *contact, *impulse);
    }
}

// The mask picks a valid slot only while the table's size is a power of two.
std::size_t ContactTracker::HomeOf(const b2Contact& contact) const {
    // Contacts come from one allocator in blocks of a few hundred bytes: the low bits say little.
    return (reinterpret_cast<std::uintptr_t>(&contact) >> 6) * 0x9E3779B97F4A7C15u >> 20 & (_touches.size() - 1);
}

// Steps to the next slot until it meets the contact or a free one. The search ends because the
// table is at most half full; it must not be called on an empty table.
ContactTracker::Touch& ContactTracker::SlotOf(const b2Contact& contact) {
    const std::size_t mask = _touches.size() - 1;
    std::size_t at = HomeOf(contact);
    while (_touches[at].contact && _touches[at].contact != &contact) at = (at + 1) & mask;
    return _touches[at];
}

void ContactTracker::Remember(b2Contact& contact, ContactPair& pair) {
    // Grows before more than half the slots are taken: the first entry makes 64 slots, and the
    // 33rd, as 2 * 33 > 64, makes 128.
    if (2 * (_touchCount + 1) > _touches.size()) {
        std::vector<Touch> old(std::max<std::size_t>(64, 2 * _touches.size()));
        // After the swap the new slots are in place and SlotOf searches them. Entries must be
        // placed afresh, since their homes depend on the table's size.
        old.swap(_touches);
        for (const Touch& touch : old) {
            if (touch.contact) SlotOf(*touch.contact) = touch;
        }
    }
    Touch& touch = SlotOf(contact);
    if (!touch.contact) ++_touchCount;
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    touch = {.contact = &contact,
             .pair = &pair,
             .solverBodies = {a.GetBody(), b.GetBody()},
             .moving = {ColliderOf(a)._body ? a.GetBody() : nullptr, ColliderOf(b)._body ? b.GetBody() : nullptr},
             .radii = {a.GetShape()->m_radius, b.GetShape()->m_radius},
             .serial = pair.serial,
             .flipped = &ColliderOf(a) != pair.colliders[0]};
}

// Finding nothing is normal, as trigger contacts are not remembered.
void ContactTracker::Forget(const b2Contact& contact) {
    if (_touches.empty()) return;
    Touch* gap = &SlotOf(contact);
    if (!gap->contact) return;
    --_touchCount;
    // Later entries of the same run move up into the gap, so that no search stops short of them.
    const std::size_t mask = _touches.size() - 1;
    std::size_t hole = static_cast<std::size_t>(gap - _touches.data());
    for (std::size_t at = (hole + 1) & mask; _touches[at].contact; at = (at + 1) & mask) {
        // With the hole at 5 and an entry at 6, a home of 5 gives 1 >= 1 and it moves, while a
        // home of 6 gives 0 >= 1 and it stays, because a search for it starts behind the hole.
        const std::size_t home = HomeOf(*_touches[at].contact);
        // It may fill the hole if its home lies outside the stretch (hole, at].
        if (((at - home) & mask) >= ((at - hole) & mask)) {
            _touches[hole] = _touches[at];
            hole = at;
        }
    }
    _touches[hole] = {};
}

// Walks the shorter of the two lists and compares _pairEnds, which runs parallel to _pairs, so no
// pair is read before it matches. A solid and a trigger contact between the same colliders belong
// to different pairs.
ContactPair* ContactTracker::FindPair(b2Contact& contact) {
    const Collider* few = &ColliderOf(*contact.GetFixtureA());
    const Collider* many = &ColliderOf(*contact.GetFixtureB());
    if (few->_pairs.size() > many->_pairs.size()) std::swap(few, many);
    const bool trigger = IsTrigger(contact);
    for (std::size_t i = 0; i < few->_pairEnds.size(); ++i) {
        if (few->_pairEnds[i].other == many && few->_pairEnds[i].trigger == trigger) return few->_pairs[i];
    }
    return nullptr;
}

ContactPair& ContactTracker::OpenPair(b2Contact& contact) {
    // A deque leaves its elements where they are when it grows at the end, so the pointers held
    // elsewhere stay valid.
    if (_spare.empty()) _spare.push_back(&_storage.emplace_back());
    ContactPair& pair = *_spare.back();
    _spare.pop_back();

    // Assigning the whole record clears the counts, flags and points of its earlier use. The new
    // serial makes table entries from that use stale.
    pair = {.colliders = {&ColliderOf(*contact.GetFixtureA()), &ColliderOf(*contact.GetFixtureB())},
            .serial = ++_serial,
            .trigger = IsTrigger(contact)};
    // Both lists are extended together, because FindPair and Close use one index for the two.
    for (Collider* collider : pair.colliders) {
        collider->_pairs.push_back(&pair);
        collider->_pairEnds.push_back({&pair.Other(*collider), pair.trigger});
    }
    _pairs.push_back(&pair);
    return pair;
}

// The slower way, through fixtures and colliders, for a contact that begins or has no usable table
// entry.
void ContactTracker::RecordPoints(ContactPair& pair, b2Contact& contact, const b2ContactImpulse& impulse) const {
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    const auto handleOf = [](const Collider& collider) -> const b2Body* {
        return collider._body ? collider._body->_handle : nullptr;
    };
    RecordPoints(pair, contact, world, &ColliderOf(*contact.GetFixtureA()) != pair.colliders[0],
                 {handleOf(*pair.colliders[0]), handleOf(*pair.colliders[1])}, impulse);
}

void ContactTracker::RecordPoints(ContactPair& pair, b2Contact& contact, const b2WorldManifold& world, bool flipped,
                                  std::array<const b2Body*, 2> moving, const b2ContactImpulse& impulse) const {
    // The first report of a step drops the points of the step before, and later ones add to what
    // is there: impulses of 2 and 3 on the same point end as 5. Steps count from 1, so a new
    // pair's 0 matches none.
    if (pair.recordedStep != _step) pair.pointCount = 0;
    pair.recordedStep = _step;

    // The solver's normal points from its first fixture to its second.
    const float sign = flipped ? 1.0f : -1.0f;
    // From the world's list of velocities before the step, found through the solver bodies: the solver's report of each
    // contact reads no component.
    const auto velocityAt = [&](int side, Vec2 point) {
        const b2Body* handle = moving[side];
        // A side without a Rigidbody counts as standing still.
        return handle ? Rigidbody::VelocityBeforeStepAt(_world.LaunchOf(*handle), *handle, point) : Vec2();
    };

    const b2Manifold& manifold = *contact.GetManifold();
    for (int i = 0; i < manifold.pointCount; ++i) {
        ContactPair::Point* slot = SlotFor(pair, contact, manifold.points[i].id.key);
        if (!slot) return;
        slot->point = FromSolver(world.points[i]);
        slot->normal = sign * FromSolver(world.normal);
        // Side 1 minus side 0, because the record is as the first collider sees it.
        slot->relativeVelocity = velocityAt(1, slot->point) - velocityAt(0, slot->point);
        slot->separation = world.separations[i];
        if (i >= impulse.count) continue; // The solver drops a second point that adds nothing.
        slot->normalImpulse += impulse.normalImpulses[i];
        slot->tangentImpulse += impulse.tangentImpulses[i];
    }
}

// The solver reports solid contacts that it solves, so a record from this step shows that the pair
// is awake. Triggers get no such report and their carriers are asked instead.
bool ContactTracker::IsAwake(const ContactPair& pair) const {
    if (!pair.trigger) return pair.recordedStep == _step;
    return std::ranges::any_of(pair.colliders, [](const Collider* side) { return side->_carrier->IsAwake(); });
}

// Open pairs are moved to the front in their old order, and closed ones become spare.
void ContactTracker::EndStep() {
    size_t kept = 0;
    for (ContactPair* pair : _pairs) {
        if (pair->closed) {
            _spare.push_back(pair);
            continue;
        }
        _pairs[kept++] = pair;
        if (!pair->announced) {
            _notices.push_back({pair, Stage::Begin});
        } else if (pair->touchingPieces > 0 && IsAwake(*pair)) {
            _notices.push_back({pair, Stage::Stay});
        }
        // Not an alternative to the begin above: a pair that came and went within one step gets
        // both, in that order.
        if (pair->touchingPieces == 0) _notices.push_back({pair, Stage::End});
    }
    _pairs.resize(kept);
    // Raised after the loop, since IsAwake compares records with the step that has just run.
    ++_step;
    DeliverNotices();
}

// Close takes the pair off the collider's list, which ends the loop. During a delivery the new
// notices are left to the loop that is already running.
void ContactTracker::ClosePairsOf(Collider& collider) {
    while (!collider._pairs.empty()) {
        _notices.push_back({collider._pairs.back(), Stage::End});
        Close(*collider._pairs.back());
    }
    if (!_delivering) DeliverNotices();
}

void ContactTracker::Close(ContactPair& pair) {
    if (std::exchange(pair.closed, true)) return;
    for (Collider* collider : pair.colliders) {
        const auto at = std::ranges::find(collider->_pairs, &pair);
        if (at == collider->_pairs.end()) continue;
        // Erased first, while the iterator that gives the shared index is still valid.
        collider->_pairEnds.erase(collider->_pairEnds.begin() + (at - collider->_pairs.begin()));
        collider->_pairs.erase(at);
    }
}

// Each kind of request follows pointers that an earlier, farther one should have brought in, so
// the order of the distances in DeliverNotices matters.
void ContactTracker::PrefetchNotice(std::size_t index, Ahead what) const {
    if (index >= _notices.size()) return;
    const auto [pair, stage] = _notices[index];
    if (what == Ahead::Pair) return Prefetch(pair, sizeof(ContactPair));
    // Telling a collision names both colliders, which reads the identity on each one's first line.
    if (what == Ahead::Receivers) {
        for (const Collider* collider : pair->colliders) Prefetch(collider);
    }
    for (const auto& [owner, bodyOwner] : pair->receivers) {
        // Only the collider's object is sure to be there still: the body may have gone with its own.
        if (what == Ahead::Receivers) {
            Prefetch(owner, kReceiverBytes);
            if (bodyOwner) Prefetch(bodyOwner, kReceiverBytes);
        } else if (what == Ahead::Components) {
            Prefetch(owner->Components().data(), owner->Components().size() * sizeof(owner->Components()[0]));
        } else {
            owner->PrefetchHandlers(HookOf(*pair, static_cast<std::size_t>(stage)));
        }
    }
}

void ContactTracker::DeliverNotices() {
    _delivering = true;
    // Hooks add to the list when they disable colliders.
    for (size_t i = 0; i < _notices.size(); ++i) {
        PrefetchNotice(i + 2 * kPrefetchDistance, Ahead::Pair);
        PrefetchNotice(i + kPrefetchDistance, Ahead::Receivers);
        PrefetchNotice(i + kPrefetchDistance / 2, Ahead::Components);
        PrefetchNotice(i + 1, Ahead::Handlers);
        // A copy, because a hook can make the list grow and move its elements.
        const auto [pair, stage] = _notices[i];
        // Closed before its hooks run, so that they no longer find the two colliders touching.
        if (stage == Stage::End) Close(*pair);
        // An end is due only after a delivered begin, so a second end for the same pair does
        // nothing. A begin or a stay is dropped if an earlier hook closed the pair.
        const bool due = stage == Stage::End ? pair->announced : !pair->closed;
        if (!due) continue;
        // Set before the hooks, so that a pair closed by its own begin still gets its end.
        pair->announced = stage != Stage::End;
        if (stage == Stage::End && (Scenes::IsTearingDown() || !Engine::IsRunning())) continue;
        Deliver(*pair, 0, stage);
        Deliver(*pair, 1, stage);
    }
    _notices.clear();
    _delivering = false;
}

void ContactTracker::Deliver(const ContactPair& pair, int side, Stage stage) {
    const Hook hook = HookOf(pair, static_cast<std::size_t>(stage));
    const auto notify = [&](SceneObject& receiver) {
        // Asked first, to spare building a record of up to eight points that nobody reads.
        if (!receiver.Handles(hook)) return;
        if (pair.trigger) {
            receiver.Notify(hook, *pair.colliders[1 - side]);
        } else {
            receiver.Notify(hook, CollisionFor(pair, side, stage != Stage::End));
        }
    };

    const auto [owner, bodyOwner] = pair.receivers[side];
    notify(*owner);
    // The body is checked after the first hook has run, as that hook may have destroyed it. The
    // plain pointer to its object must not be followed then.
    if (bodyOwner && pair.bodies[side]) notify(*bodyOwner);
}

} // namespace yard
