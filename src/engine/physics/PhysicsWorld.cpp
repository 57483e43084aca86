#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_revolute_joint.h>

#include <algorithm>

#include "engine/assets/ContentNames.h"
#include "engine/assets/Resources.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Units.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

constexpr std::string_view kSettingsPath = EngineNames::kPhysicsSettings;
constexpr float kMinStepSeconds = 1e-5f;

template <class T, class Apply>
void Drain(std::vector<Ref<T>>& queue, Apply apply) {
    for (const Ref<T>& item : queue) {
        if (item) apply(*item);
    }
    queue.clear();
}

/// Where in a solver joint its members lie: they are protected, but a pointer to them taken through a subclass reaches
/// them.
struct SolverJointLayout : b2Joint {
    /// The bytes from the joint's start through its island mark. The link to the next joint and the edges to the
    /// bodies lie before the mark.
    static std::size_t ThroughIslandMark(const b2Joint& joint) {
        const bool& mark = joint.*(&SolverJointLayout::m_islandFlag);
        return static_cast<std::size_t>(reinterpret_cast<const char*>(&mark) - reinterpret_cast<const char*>(&joint)) +
               1;
    }
};

} // namespace

Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

PhysicsWorld::PhysicsWorld() {
    auto settings = Resources::Find<PhysicsSettings>(kSettingsPath);
    if (!settings) settings = std::make_shared<PhysicsSettings>();
    velocityIterations = settings->velocityIterations;
    positionIterations = settings->positionIterations;
    _solver.SetGravity(ToSolver(Tamed(settings->gravity)));
    _layersHit.fill(LayerMask::All());
    for (const auto& [layers, passThrough] : settings->layerRules) {
        for (int layer = 0; layer < Layers::kCount; ++layer) {
            if (layers.Has(layer)) _layersHit[layer] = _layersHit[layer] & ~passThrough;
            if (passThrough.Has(layer)) _layersHit[layer] = _layersHit[layer] & ~layers;
        }
    }

    const b2BodyDef ground;
    _ground = _solver.CreateBody(&ground);
    _solver.SetContactFilter(this);
    _solver.SetContactListener(&_contacts);

    // OnStep sees the true poses, and the frame's hooks the interpolated ones.
    Engine::On(Phase::Step) += [this] { ShowBodies(1); };
    Engine::On(Phase::Simulate) += [this] { Step(Time::kStep); };
    Engine::On(Phase::Interpolate) += [this] { ShowBodies(Time::StepFraction()); };
}

void BringToRest(b2Body& body) {
    if (body.GetType() == b2_staticBody) {
        body.SetType(b2_kinematicBody);
        body.SetType(b2_staticBody);
    } else {
        body.SetLinearVelocity(b2Vec2_zero);
        body.SetAngularVelocity(0);
    }
}

PhysicsWorld& PhysicsWorld::Current() {
    return PerRun<PhysicsWorld>();
}

template <class T>
void PhysicsWorld::Enlist(std::vector<T*>& list, T& item) {
    item._worldIndex = list.size();
    list.push_back(&item);
}

template <class T>
void PhysicsWorld::Delist(std::vector<T*>& list, T& item) {
    list.back()->_worldIndex = item._worldIndex;
    list[item._worldIndex] = list.back();
    list.pop_back();
}

void PhysicsWorld::Add(Rigidbody& body) {
    Enlist(_bodies, body);
    _motions.push_back({.body = &body,
                        .transform = &body.GetTransform(),
                        .interpolated = body._interpolated,
                        .continuous = body._continuous});
    _launches.push_back({body._velocityBeforeStep, body._spinBeforeStep});
    _speeds.push_back(_launches.back());
    CountContinuous(body._continuous, 1);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    CountContinuous(_motions[body._worldIndex].continuous, -1);
    _motions[body._worldIndex] = _motions.back();
    _motions.pop_back();
    _launches[body._worldIndex] = _launches.back();
    _launches.pop_back();
    _speeds[body._worldIndex] = _speeds.back();
    _speeds.pop_back();
    Delist(_bodies, body);
    if (body._worldIndex < _bodies.size()) _bodies[body._worldIndex]->_handle->GetUserData().pointer = body._worldIndex;
}

const Rigidbody::Speed& PhysicsWorld::LaunchOf(const b2Body& handle) const {
    // The solver hands out the user data only of a body that may be changed.
    return _launches[const_cast<b2Body&>(handle).GetUserData().pointer];
}

void PhysicsWorld::Add(Joint& joint) {
    Enlist(_joints, joint);
}

void PhysicsWorld::Remove(Joint& joint) {
    Delist(_joints, joint);
}

void PhysicsWorld::ApplyChanges() {
    // Each stage adds only to the queues of later stages, and only the last one asks for a Sync itself.
    Drain(_movedBodies, [](Rigidbody& body) { body.AdoptTransform(); });
    Drain(_changedColliders, [](Collider& collider) { collider.Refresh(); });
    Drain(_staleMasses, [](Rigidbody& body) { body.MeasureColliders(); });
    _changed = false;
    Drain(_changedJoints, [](Joint& joint) { joint.Rebuild(); });
}

void PhysicsWorld::Step(float seconds) {
    if (_stepping || _contacts.IsDelivering()) {
        Log::Error("A physics step was asked for from inside a contact or joint hook");
        return;
    }
    if (!(seconds >= kMinStepSeconds)) return;
    seconds = std::min(seconds, Time::kMaxFrame);

    _stepping = true;
    Solve(seconds);
    // What happened is settled before any hook can change it.
    for (std::size_t i = 0, count = _joints.size(); i < count; ++i) {
        if (i + 2 * kPrefetchDistance < count) Prefetch(_joints[i + 2 * kPrefetchDistance], sizeof(Joint));
        if (i + kPrefetchDistance < count) Prefetch(_joints[i + kPrefetchDistance]->_handle, sizeof(b2RevoluteJoint));
        if (_joints[i]->EndStep(1 / seconds)) _breaking.push_back(_joints[i]);
    }
    ShowBodies(1);
    _contacts.EndStep();
    for (Joint* joint : _breaking) joint->Break();
    _breaking.clear();
    _stepping = false;
}

bool PhysicsWorld::AnyAwakeContinuous() const {
    if (_continuousMotions == 0) return false;
    return std::ranges::any_of(_motions, [](const Rigidbody::Motion& motion) {
        return motion.continuous && motion.handle->IsAwake() && motion.handle->IsEnabled();
    });
}

void PhysicsWorld::Solve(float seconds) {
    Sync();
    // The speeds of now become those from before the step. Their list takes the step's own, which every body's
    // reckoning after the step writes, and nothing reads before.
    _launches.swap(_speeds);
    // The time-of-impact pass softens every fall onto static ground, so it runs only when someone needs it.
    _solver.SetContinuousPhysics(AnyAwakeContinuous());
    AskAheadForSolver();
    _contacts.BeginStep();
    _solver.Step(seconds, velocityIterations, positionIterations);
    for (std::size_t i = 0, count = _motions.size(); i < count; ++i) {
        if (i + kPrefetchDistance < count) Prefetch(_motions[i + kPrefetchDistance].handle, sizeof(b2Body));
        Rigidbody::EndStep(_motions[i], _speeds[i]);
    }
    // Joints that hold to the world poison it like any other body they are fixed to.
    if (_ground->GetLinearVelocity() != b2Vec2_zero || _ground->GetAngularVelocity() != 0) {
        BringToRest(*_ground);
        _ground->SetTransform(b2Vec2_zero, 0);
    }
}

void PhysicsWorld::AskAheadForSolver() const {
    // The solver walks its bodies, joints and contacts as linked lists, each node's miss after the last, and what the
    // game does between two steps pushes them all out of the cache. Asked for here from the world's own lists, they
    // come in side by side instead. A body's first fixture and first contact are named in the body itself; the
    // contacts after it mostly lie next to it.
    for (const Rigidbody::Motion& motion : _motions) {
        const b2Body& body = *motion.handle;
        Prefetch(&body, sizeof(b2Body));
        Prefetch(body.GetFixtureList(), sizeof(b2Fixture));
        if (const b2ContactEdge* edge = body.GetContactList()) Prefetch(edge->contact, sizeof(b2Contact));
    }
    // The broad phase's box of each fixture, which updating the contacts and moving the fixtures after the step read,
    // and its shape, which colliding it reads. A fixture's box is the first member of its proxy, which names the box's
    // place in the tree. A disabled body's fixtures have no proxy. The shape is asked for as far as a polygon reaches,
    // the largest that a body carries, without reading its kind.
    const b2BroadPhase& broadPhase = _solver.GetContactManager().m_broadPhase;
    for (const Rigidbody::Motion& motion : _motions) {
        if (!motion.handle->IsEnabled()) continue;
        for (const b2Fixture* fixture = motion.handle->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const auto& proxy = reinterpret_cast<const b2FixtureProxy&>(fixture->GetAABB(0));
            Prefetch(&broadPhase.GetFatAABB(proxy.proxyId), sizeof(b2AABB));
            Prefetch(fixture->GetShape(), sizeof(b2PolygonShape));
        }
    }
    // The joints last: the contacts' update reads none of them, and the solver's walk over them comes after it. Nearly
    // every joint is a hinge.
    for (const Joint* joint : _joints) Prefetch(joint->_handle, sizeof(b2RevoluteJoint));
}

void PhysicsWorld::AskAheadForJoints(std::size_t report, std::size_t reports) const {
    // The contacts' update reads more than the cache holds, so the joints asked for before the step are gone again
    // when the solve starts. It begins with a walk down the joints' list, each joint's load waiting on the one before,
    // and then builds the islands, reading each joint's mark again through the bodies' edges. Those lines are asked for
    // once more, spread over the second half of the update's reports of touching contacts (as many as in the step
    // before), so that they come in shortly before the solve.
    const std::size_t first = reports / 2;
    if (report < first || report >= reports) return;
    const std::size_t share = (_joints.size() + (reports - first) - 1) / (reports - first);
    const std::size_t from = (report - first) * share, to = std::min(_joints.size(), from + share);
    for (std::size_t i = from; i < to; ++i) {
        if (const b2Joint* joint = _joints[i]->_handle) Prefetch(joint, SolverJointLayout::ThroughIslandMark(*joint));
    }
}

void PhysicsWorld::ShowBodies(float fraction) {
    Sync();
    for (std::size_t i = 0, count = _motions.size(); i < count; ++i) {
        // Each body reaches its transform, but not its solver body: asked for ahead.
        if (i + kPrefetchDistance < count) Prefetch(_motions[i + kPrefetchDistance].transform->PoseReads());
        Rigidbody::Show(*this, _motions[i], fraction);
    }
    for (size_t i = 0; i < _displaced.size(); ++i) Rigidbody::Show(*this, _displaced[i]->Moving(), fraction);
    _displaced.clear();
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    return LayerMask::All().Has(layerA) && _layersHit[layerA].Has(layerB);
}

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    if (!LayerMask::All().Has(layerA) || !LayerMask::All().Has(layerB)) return;
    if (LayersCollide(layerA, layerB) == collide) return;
    _layersHit[layerA].bits ^= LayerMask::Of(layerB).bits;
    if (layerA != layerB) _layersHit[layerB].bits ^= LayerMask::Of(layerA).bits;
    for (Rigidbody* body : _bodies) {
        for (Collider* collider : body->_colliders) collider->Refilter();
    }
}

bool PhysicsWorld::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider& a = ColliderOf(*fixtureA);
    const Collider& b = ColliderOf(*fixtureB);
    // The pairs turned away are mostly colliders told to ignore each other, which come back whenever their bounds
    // move: asked first, that reads no object.
    return !a.Ignores(b) && LayersCollide(a.Owner().Layer(), b.Owner().Layer());
}

void PhysicsWorld::ForEachNear(const b2AABB& area, FunctionRef<void(b2Fixture&)> visit) const {
    struct Visitor final : b2QueryCallback {
        FunctionRef<void(b2Fixture&)> visit;

        explicit Visitor(FunctionRef<void(b2Fixture&)> call) : visit(call) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
    } visitor(visit);
    _solver.QueryAABB(&visitor, area);
}

} // namespace yard
