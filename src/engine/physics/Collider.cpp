/*
 * Keeps a collider's fixtures in the solver in step with its shape, its transform and the body
 * above it. Such changes only queue the collider with the world; Refresh later settles the
 * carrier, which is the body's handle or a static body of its own, and remakes shapes and fixtures
 * where needed. Material and filter changes go straight to the existing fixtures. PlacedShapes
 * gives the shapes at their present place, also while the collider is disabled.
 */
#include "engine/physics/Collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeSet.h"
#include "engine/physics/Units.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

// Only position and angle are taken out, since a solver body has no scale. A child 1 unit to the
// side of a body scaled by 2 comes out 2 units away. Seen from itself, a collider keeps its scale
// but no place, so moving it leaves its shapes valid.
Affine InFrameOf(const Transform& frame, const Transform& transform) {
    return SeenFrom(frame.Position(), frame.Angle(), transform.LocalToWorld());
}

b2Vec2 SolverPosition(const Transform& transform) {
    return ToSolver(Tamed(Vec2(transform.Position()), kMaxReach));
}

float SolverAngle(const Transform& transform) {
    return Tamed(transform.Angle()) * kDegToRad;
}

} // namespace

Collider::Collider() : _shapes(std::make_unique<ShapeSet>()) {}

// Ignoring is mutual, so the others hold pointers to this one that must go with it.
Collider::~Collider() {
    for (Collider* other : _ignored) std::erase(other->_ignored, this);
}

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.ExecutionOrder(kColliderOrder);
    type.Property("trigger", &Collider::IsTrigger, &Collider::SetTrigger);
    type.Property("offset", &Collider::Offset, &Collider::SetOffset);
    type.Property("material", &Collider::SurfaceMaterial, &Collider::SetSurfaceMaterial);
    type.Property("bounds", &Collider::WorldBounds);
}

void Collider::OnEnable() {
    _world = &PhysicsWorld::Current();
    GetTransform().AddObserver(*this);
    Invalidate();
}

void Collider::OnDisable() {
    if (!_world) return;
    GetTransform().RemoveObserver(*this);
    Detach();
    // _world is already null when the pairs close, so a change made to this collider meanwhile
    // queues nothing. Detach still needed it.
    std::exchange(_world, nullptr)->Contacts().ClosePairsOf(*this);
}

void Collider::OnTransformChanged() {
    // Whatever the simulation moves takes its colliders along as they are.
    if (!_world->showing) Invalidate();
}

void Collider::Invalidate() {
    if (_world && !std::exchange(_queued, true)) _world->Queue(*this);
}

void Collider::Refresh() {
    _queued = false;
    if (!_world) return;

    Rigidbody* body = FindBody();
    if (body && !body->_handle) body = nullptr;
    const bool reattach = !_carrier || body != _body;
    if (reattach) Attach(body);
    if (!body) MoveStandingBody();

    const bool reshaped = RebuildShapes(InFrameOf(body ? body->GetTransform() : GetTransform(), GetTransform()));
    // A new carrier has no fixtures of this collider yet, even when the shapes are still good.
    if (reshaped || reattach) CreateFixtures();
}

bool Collider::RebuildShapes(const Affine& toFrame) const {
    // The tolerance keeps rounding in the transforms from making the fixtures anew.
    if (!_shapeStale && NearlyEqual(toFrame, _toFrame)) return false;
    _shapeStale = false;
    _toFrame = toFrame;
    _shapes->Clear();
    AddShapes(*_shapes, {toFrame.xAxis, toFrame.yAxis, toFrame.MapPoint(_offset)});
    return true;
}

Rigidbody* Collider::FindBody() const {
    for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
        Rigidbody* body = at->Owner().GetComponent<Rigidbody>();
        // A body with a world but no handle is passed over for one further up; one without a world
        // is still returned and ends the search.
        const bool destroyed = body && body->_world && !body->_handle;
        if (body && !destroyed) return body;
    }
    return nullptr;
}

Rigidbody* Collider::Body() const {
    return _carrier && !_queued ? _body : FindBody();
}

void Collider::Attach(Rigidbody* body) {
    Detach();
    _body = body;
    if (body) {
        body->_colliders.push_back(this);
        _carrier = body->_handle;
    } else {
        // A default definition is a static body at the origin; Refresh has MoveStandingBody place
        // it before any fixture is made.
        const b2BodyDef standing;
        _carrier = _world->Solver().CreateBody(&standing);
    }
}

void Collider::Detach() {
    if (!_carrier) return;
    DestroyFixtures();
    if (_body) {
        std::erase(_body->_colliders, this);
    } else {
        _world->Solver().DestroyBody(_carrier);
    }
    _body = nullptr;
    _carrier = nullptr;
}

void Collider::MoveStandingBody() {
    const b2Vec2 position = SolverPosition(GetTransform());
    const float angle = SolverAngle(GetTransform());
    // The solver gives back the very values that were set, so an exact comparison is enough to
    // leave the neighbours asleep.
    if (position == _carrier->GetPosition() && angle == _carrier->GetAngle()) return;
    _carrier->SetTransform(position, angle);
    WakeSurroundings();
}

void Collider::CreateFixtures() {
    DestroyFixtures();
    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    definition.isSensor = _trigger;
    definition.friction = Friction();
    definition.restitution = Bounciness();
    for (size_t i = 0; i < _shapes->Size(); ++i) {
        definition.shape = &(*_shapes)[i];
        _fixtures.push_back(_carrier->CreateFixture(&definition));
    }
    if (_carrier->GetType() != b2_dynamicBody) WakeSurroundings();
}

void Collider::DestroyFixtures() {
    for (b2Fixture* fixture : _fixtures) _carrier->DestroyFixture(fixture);
    _fixtures.clear();
    // Also reached when there were no fixtures: CreateFixtures begins with this method, and so
    // marks the body's mass as out of date for the shapes it adds.
    if (!_body) return;
    // The solver measures the body again, which moves its centre of mass.
    _body->CopySpeed();
    _body->InvalidateMass();
}

void Collider::WakeSurroundings() const {
    if (_fixtures.empty() || !_carrier->IsEnabled()) return;
    // The pairs hold what it touched where it was; the query below finds what is near where it is
    // now.
    for (const ContactPair* pair : _pairs) {
        if (b2Body* other = pair->Other(*this)._carrier) other->SetAwake(true);
    }
    _shapes->placement = _carrier->GetTransform();
    _world->ForEachNear(_shapes->Extent(), [](b2Fixture& near) { near.GetBody()->SetAwake(true); });
}

void Collider::SetSurfaceMaterial(std::shared_ptr<PhysicsMaterial> material) {
    if (_material == material) return;
    _material = std::move(material);
    ApplyMaterial();
}

const PhysicsMaterial* Collider::MaterialInEffect() const {
    if (_material) return _material.get();
    const Rigidbody* body = Body();
    return body ? body->SurfaceMaterial().get() : nullptr;
}

float Collider::Friction() const {
    const PhysicsMaterial* material = MaterialInEffect();
    return material ? Tamed(material->friction, 0) : PhysicsMaterial::kDefaultFriction;
}

float Collider::Bounciness() const {
    const PhysicsMaterial* material = MaterialInEffect();
    return material ? Tamed(material->bounciness, 0, 1) : 0;
}

void Collider::ApplyMaterial() {
    if (!_carrier) return;
    for (b2Fixture* fixture : _fixtures) {
        fixture->SetFriction(Friction());
        fixture->SetRestitution(Bounciness());
    }
    // Contacts keep the mix that they began with.
    for (b2ContactEdge* edge = _carrier->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
}

void Collider::Refilter() {
    if (!_carrier) return;
    for (b2Fixture* fixture : _fixtures) fixture->Refilter();
    _carrier->SetAwake(true);
    if (_carrier->GetType() != b2_dynamicBody) WakeSurroundings();
}

bool Collider::Ignores(const Collider& other) const {
    // The lists mirror each other, so the shorter one is searched. At equal lengths the search
    // stays here, which ends the recursion.
    if (_ignored.size() > other._ignored.size()) return other.Ignores(*this);
    return std::ranges::find(_ignored, &other) != _ignored.end();
}

const ShapeSet& Collider::PlacedShapes() const {
    if (_world) {
        // This must come first: until the first Refresh there is no carrier to ask.
        _world->Sync();
        _shapes->placement = _carrier->GetTransform();
    } else {
        // Made in the object's own frame, whereas Refresh may use a body's. _toFrame records
        // which, so Refresh remakes the shapes if the frames differ.
        RebuildShapes(InFrameOf(GetTransform(), GetTransform()));
        _shapes->placement.Set(SolverPosition(GetTransform()), SolverAngle(GetTransform()));
    }
    return *_shapes;
}

} // namespace yard
