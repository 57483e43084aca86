/*
 * Keeps a solver body in line with the component's settings. The settings live in the component,
 * so setters also work without a solver body, and OnCreate builds one from them. Changes to mass,
 * centre or colliders only mark the mass stale and queue the body; MeasureColliders later works
 * out centre and inertia, and ApplyMass hands them over. Velocities are read from a copy in the
 * world, so whatever may alter the solver's velocity here ends in CopySpeed.
 */
#include "engine/physics/Rigidbody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeSet.h"
#include "engine/physics/Units.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

constexpr float kMinMass = 1e-4f;
constexpr float kMaxMass = 1e6f;
/// Inertia for each unit of mass, in square world units: of a body without solid colliders, and the least of any.
constexpr float kBareInertiaPerMass = 1;
constexpr float kMinInertiaPerMass = 1e-5f;

b2BodyType SolverType(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

Joint& JointOf(const b2JointEdge& edge) {
    // Holds only while each joint in the solver carries the address of its Joint as user data.
    return *reinterpret_cast<Joint*>(edge.joint->GetUserData().pointer);
}

} // namespace

void Describe(EnumBuilder<BodyType>& type) {
    type.Names({"Dynamic", "Kinematic", "Static"});
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.ExecutionOrder(kBodyOrder);
    type.Property("type", &Rigidbody::Type, &Rigidbody::SetType);
    type.Property("simulated", &Rigidbody::Simulated, &Rigidbody::SetSimulated);
    type.Property("continuous", &Rigidbody::Continuous, &Rigidbody::SetContinuous);
    type.Property("interpolated", &Rigidbody::Interpolated, &Rigidbody::SetInterpolated);
    type.Property("fixedRotation", &Rigidbody::FixedRotation, &Rigidbody::SetFixedRotation);
    type.Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass);
    type.Property("centerOfMass", &Rigidbody::CenterOfMass, &Rigidbody::SetCenterOfMass);
    type.Property("gravityScale", &Rigidbody::GravityScale, &Rigidbody::SetGravityScale);
    type.Property("drag", &Rigidbody::Drag, &Rigidbody::SetDrag);
    type.Property("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag);
    type.Property("material", &Rigidbody::SurfaceMaterial, &Rigidbody::SetSurfaceMaterial);
    type.Property("velocity", &Rigidbody::Velocity, &Rigidbody::SetVelocity);
    type.Property("angularVelocity", &Rigidbody::AngularVelocity, &Rigidbody::SetAngularVelocity);
    type.Property("position", &Rigidbody::Position);
    type.Property("angle", &Rigidbody::Angle);
    type.Property("awake", &Rigidbody::IsAwake);
}

void Rigidbody::OnCreate() {
    const Transform& transform = GetTransform();
    b2BodyDef definition;
    definition.type = SolverType(_bodyType);
    definition.position = ToSolver(Tamed(Vec2(transform.Position()), kMaxReach));
    definition.angle = DeltaAngle(0, Tamed(transform.Angle())) * kDegToRad;
    definition.linearDamping = _drag;
    definition.angularDamping = _angularDrag;
    definition.gravityScale = _gravityScale;
    definition.fixedRotation = _fixedRotation;
    definition.bullet = _continuous;
    // Stays out of the simulation until OnEnable calls ApplySimulated, after the set-up below is
    // complete.
    definition.enabled = false;

    _world = &PhysicsWorld::Current();
    // Has to come before _worldIndex and Moving() are used, which refer to the body's place in the
    // world's lists.
    _world->Add(*this);
    _handle = _world->Solver().CreateBody(&definition);
    _handle->GetUserData().pointer = _worldIndex;
    Motion& motion = Moving();
    motion.handle = _handle;
    // All three start equal, so an interpolated transform has no earlier pose to glide from.
    motion.previous = motion.current = motion.shown = SolverPose();
    _scaling = SeenFrom(transform.Position(), transform.Angle(), transform.LocalToWorld());
    GetTransform().AddObserver(*this);

    InvalidateMass();
    for (Collider* collider : GetComponentsInChildren<Collider>()) collider->Invalidate();
    // These fields hold what was set beforehand or what OnDestroy kept, so a body created again
    // goes on with that speed. The solver ignores a velocity given to a static body, hence the
    // copy is taken from it afterwards.
    _handle->SetLinearVelocity(ToSolver(Tamed(_velocityBeforeStep)));
    _handle->SetAngularVelocity(Tamed(_spinBeforeStep));
    CopySpeed();
}

void Rigidbody::OnDestroy() {
    if (!_handle) return;
    while (b2JointEdge* edge = _handle->GetJointList()) JointOf(*edge).Release();
    // Colliders that outlive it go to the next body up.
    while (!_colliders.empty()) {
        // The loop ends only because Detach takes the collider off this list.
        _colliders.back()->Invalidate();
        _colliders.back()->Detach();
    }
    GetTransform().RemoveObserver(*this);
    // Read before Remove, while the index still stands for this body. It is the speed from before
    // the last step, not the present one.
    const Speed& launch = _world->_launches[_worldIndex];
    _velocityBeforeStep = launch.velocity;
    _spinBeforeStep = launch.spin;
    _world->Remove(*this);
    // The handle is already null when the solver starts to destroy the body, so anything called
    // from there finds none.
    _world->Solver().DestroyBody(std::exchange(_handle, nullptr));
}

void Rigidbody::ForEachJoint(FunctionRef<void(Joint&)> visit) const {
    // The next edge is read after the visit, so a visitor must not destroy the joint. OnDestroy,
    // which releases them, takes the head of the list each time instead.
    for (b2JointEdge* edge = _handle->GetJointList(); edge; edge = edge->next) visit(JointOf(*edge));
}

void Rigidbody::SetType(BodyType type) {
    // Synced applies a pending mass change first, so ApplyMass below works with a current centre
    // and inertia.
    if (std::exchange(_bodyType, type) == type || !Synced()) return;
    _handle->SetType(SolverType(type));
    // Changing the type makes the solver recompute the mass from its fixtures, which overwrites
    // ours.
    ApplyMass();
    // The change drops its contacts; this has them found again before the next solve instead of after it.
    _handle->SetTransform(_handle->GetPosition(), _handle->GetAngle());
    ForEachJoint([](Joint& joint) { joint.Invalidate(); });
}

void Rigidbody::SetSimulated(bool simulated) {
    _simulated = simulated;
    ApplySimulated();
}

void Rigidbody::ApplySimulated() {
    const bool enabled = _simulated && IsActiveAndEnabled();
    if (!_handle || _handle->IsEnabled() == enabled) return;
    _handle->SetEnabled(enabled);
    _handle->SetAwake(true);
    ForEachJoint([](Joint& joint) { joint.WakeBodies(); });
    if (!enabled || IsDynamic()) return;
    // In a contact the solver does not count a static body as awake, so sleepers around one that
    // appears would sleep on.
    for (const Collider* collider : _colliders) collider->WakeSurroundings();
}

void Rigidbody::SetContinuous(bool continuous) {
    _continuous = continuous;
    if (!_handle) return;
    _handle->SetBullet(continuous);
    Motion& motion = Moving();
    // Takes out the flag that was counted and then counts the new one, so setting the same value
    // again leaves the totals as they were.
    _world->CountContinuous(motion.continuous, -1);
    motion.continuous = continuous;
    _world->CountContinuous(continuous, 1);
}

void Rigidbody::SetInterpolated(bool interpolated) {
    _interpolated = interpolated;
    if (_handle) Moving().interpolated = interpolated;
}

void Rigidbody::SetFixedRotation(bool fixed) {
    if (std::exchange(_fixedRotation, fixed) == fixed || !_handle) return;
    // The solver stops the spin, and moves the centre of mass and with it the velocity.
    _handle->SetFixedRotation(fixed);
    CopySpeed();
    // The solver has also reset the mass to that of its fixtures; this queues ours to be put back.
    InvalidateMass();
}

void Rigidbody::SetGravityScale(float scale) {
    scale = Tamed(scale);
    if (std::exchange(_gravityScale, scale) == scale || !_handle) return;
    _handle->SetGravityScale(scale);
    // Gravity does not act on a sleeping body, so without this the new scale would go unnoticed.
    WakeUp();
}

void Rigidbody::SetDrag(float drag) {
    _drag = Tamed(drag, 0);
    // Nothing is woken here: a sleeping body has no speed to damp.
    if (_handle) _handle->SetLinearDamping(_drag);
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = Tamed(drag, 0);
    if (_handle) _handle->SetAngularDamping(_angularDrag);
}

void Rigidbody::SetSurfaceMaterial(std::shared_ptr<PhysicsMaterial> material) {
    if (_material == material) return;
    _material = std::move(material);
    for (Collider* collider : _colliders) collider->ApplyMaterial();
}

void Rigidbody::SetMass(float mass) {
    if (std::isnan(mass)) return;
    mass = Tamed(mass, kMinMass, kMaxMass);
    if (std::exchange(_mass, mass) == mass) return;
    InvalidateMass();
    // Raised last, so a listener that asks for Mass or Inertia already gets the new value.
    massChanged(mass);
}

void Rigidbody::SetCenterOfMass(std::optional<Vec2> local) {
    if (std::exchange(_centerOfMass, local) != local) InvalidateMass();
}

float Rigidbody::Inertia() const {
    // Called for its effect: pending changes are measured, so that _inertiaPerMass is current.
    Synced();
    return _mass * _inertiaPerMass;
}

Vec2 Rigidbody::WorldCenterOfMass() const {
    // Without a solver body, the centre that was set or else the object's origin, placed by the
    // transform.
    if (!Synced()) return GetTransform().TransformPoint(_centerOfMass.value_or(Vec2()));
    return FromSolver(_handle->GetWorldPoint(ToSolver(_center)));
}

void Rigidbody::InvalidateMass() {
    // The flag lets a body into the queue once, however many changes follow. Without a handle it
    // stays untouched, and OnCreate asks again.
    if (_handle && !std::exchange(_massStale, true)) _world->QueueMass(*this);
}

void Rigidbody::MeasureColliders() {
    // Cleared even when the solver body is gone, because a flag left set would keep InvalidateMass
    // from queueing the body again.
    _massStale = false;
    if (!_handle) return;

    ShapeSet::Spread spread;
    for (const Collider* collider : _colliders) {
        if (!collider->IsTrigger()) collider->_shapes->AddTo(spread);
    }
    _center = _centerOfMass ? Tamed(_scaling.MapVector(*_centerOfMass), kMaxReach) : spread.Center();
    // No solid area means a fixed share: a body of mass 2 with only triggers has an inertia of 2.
    _inertiaPerMass = spread.area > 0 ? std::max(spread.InertiaPerMass(), kMinInertiaPerMass) : kBareInertiaPerMass;
    ApplyMass();
    // After ApplyMass, so that joints set themselves up against the new mass.
    ForEachJoint([](Joint& joint) { joint.ApplySettings(); });
}

// The solver ignores mass data unless the body is dynamic, so SetType calls this again after a
// change.
void Rigidbody::ApplyMass() {
    // The solver wants the inertia about the origin and subtracts the lever again; enough must survive the rounding.
    constexpr float kRoundingMargin = 1e-5f;
    const float lever = LengthSquared(_center);
    // With mass 2, centre (3, 4) and 0.5 for each unit of mass, the lever is 25 and the sum 51;
    // less the lever's 50, 1 is left. At (300, 400) the lever is 250000 and the margin of 2.5
    // replaces the 0.5.
    const float inertia = _mass * (lever + std::max(_inertiaPerMass, lever * kRoundingMargin));
    const b2MassData data{_mass, ToSolver(_center), inertia};
    // A centre of mass that moves changes the velocity of a spinning body.
    _handle->SetMassData(&data);
    // A sleeping body would not react to its new centre until something else woke it.
    _handle->SetAwake(true);
    CopySpeed();
}

bool Rigidbody::IsAwake() const {
    // Synced matters here: applying a pending mass wakes the body, so the answer takes that into
    // account.
    return Synced() && _handle->IsAwake();
}

void Rigidbody::WakeUp() {
    if (_handle) _handle->SetAwake(true);
}

const std::vector<Collider*>& Rigidbody::Colliders() const {
    Synced();
    return _colliders;
}

bool Rigidbody::IsTouching(LayerMask layers) const {
    return std::ranges::any_of(Colliders(), [layers](const Collider* each) { return each->IsTouching(layers); });
}

} // namespace yard
