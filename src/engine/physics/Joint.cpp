/*
 * Keeps a solver joint in line with a joint component's settings. Changes mark measured values as
 * stale and queue the joint; Rebuild then destroys the old handle, measures and creates a new one.
 * The connected anchor and the rest angle are measured on demand while there is no handle, and
 * stay fixed while there is one. After a step EndStep takes the reactions and decides whether the
 * joint breaks, and Break tells listeners before it lets go.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/JointEnds.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Units.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

// A negative determinant means that the scale flips the body; no body counts as not mirrored.
bool IsMirrored(const Rigidbody* body) {
    return body && body->LocalToWorld().Determinant() < 0;
}

} // namespace

void Joint::Describe(TypeBuilder<Joint>& type) {
    type.ExecutionOrder(kJointOrder);
    type.Property("connectedBody", &Joint::ConnectedBody, &Joint::SetConnectedBody);
    type.Property("collideConnected", &Joint::CollideConnected, &Joint::SetCollideConnected);
    type.Property("anchor", &Joint::Anchor, &Joint::SetAnchor);
    type.Property("connectedAnchor", &Joint::ConnectedAnchor, &Joint::SetConnectedAnchor);
    type.Property("autoConnectedAnchor", &Joint::AutoConnectedAnchor, &Joint::SetAutoConnectedAnchor);
    type.Property("breakForce", &Joint::BreakForce, &Joint::SetBreakForce);
    type.Property("breakTorque", &Joint::BreakTorque, &Joint::SetBreakTorque);
    type.Property("reactionForce", &Joint::ReactionForce);
    type.Property("reactionTorque", &Joint::ReactionTorque);
}

void Joint::OnCreate() {
    Rigidbody* body = GetComponent<Rigidbody>();
    _ownBody = body ? body : &Owner().AddComponent<Rigidbody>();
}

void Joint::OnEnable() {
    _world = &PhysicsWorld::Current();
    _world->Add(*this);
    Invalidate();
}

void Joint::OnDisable() {
    if (!_world) return;
    Release();
    // Cleared after Release, which needs the world to destroy the handle.
    std::exchange(_world, nullptr)->Remove(*this);
}

void Joint::SetConnectedBody(Ref<Rigidbody> body) {
    Release();
    _connectedBody = body;
    _restAngleStale = true;
    InvalidateAnchors();
}

void Joint::SetCollideConnected(bool collide) {
    if (_collideConnected == collide) return;
    // Must come before the assignment: Release reads the old value to tell whether the joint had
    // kept the two bodies' colliders apart.
    Release();
    _collideConnected = collide;
    Invalidate();
}

void Joint::SetAnchor(Vec2 anchor) {
    _anchor = Tamed(anchor, kMaxReach);
    InvalidateAnchors();
}

Vec2 Joint::ConnectedAnchor() const {
    Measure();
    return _connectedAnchor;
}

void Joint::SetConnectedAnchor(Vec2 anchor) {
    _connectedAnchor = Tamed(anchor, kMaxReach);
    InvalidateAnchors();
}

void Joint::SetAutoConnectedAnchor(bool automatic) {
    // Just switching it on measures again. Switching it off keeps the anchor found last.
    if (!std::exchange(_autoConnectedAnchor, automatic) && automatic) InvalidateAnchors();
}

Vec2 Joint::WorldAnchor() const {
    return (_ownBody ? _ownBody->LocalToWorld() : GetTransform().LocalToWorld()).MapPoint(_anchor);
}

Vec2 Joint::WorldConnectedAnchor() const {
    const Vec2 anchor = ConnectedAnchor();
    if (_connectedBody) return _connectedBody->LocalToWorld().MapPoint(anchor);
    // An anchor held to the world is already in world space. With nothing to hold to, both anchors
    // coincide.
    return HoldsToWorld() ? anchor : WorldAnchor();
}

float Joint::RestAngle() const {
    Measure();
    return _restAngle;
}

void Joint::Sync() const {
    if (_world) _world->Sync();
}

void Joint::Invalidate() {
    // The flag keeps the joint in the queue at most once until Rebuild clears it.
    if (_world && !std::exchange(_queued, true)) _world->Queue(*this);
}

void Joint::InvalidateAnchors() {
    _anchorsStale = true;
    Invalidate();
}

void Joint::OnBodyPlaced() {
    FollowOwnBody();
    Invalidate();
}

// Moving the own body of a joint held to the world moves its rest pose too, so the joint does not
// pull the body back to where it was.
void Joint::FollowOwnBody() {
    if (!HoldsToWorld()) return;
    _anchorsStale |= _autoConnectedAnchor;
    _restAngleStale = true;
}

void Joint::Measure() const {
    Sync();
    if (_handle) return; // It was measured when it was made.
    // Leaves the stale marks set, so that the measuring happens once there is something to hold
    // to.
    if (!_ownBody || (!_connectedBody && !HoldsToWorld())) return;
    MeasureRestAngle();
    if (!_anchorsStale) return;

    const Vec2 anchor = WorldAnchor();
    const Affine connected = _connectedBody ? _connectedBody->LocalToWorld() : Affine();
    // Puts the connected anchor where the own one is now: with that at (3, 0) in the world and an
    // unturned, unscaled connected body at (1, 0), it becomes (2, 0).
    if (_autoConnectedAnchor) _connectedAnchor = Tamed(connected.Inverse().MapPoint(anchor), kMaxReach);
    _anchorsStale = false;
    OnAnchorsMeasured(Distance(anchor, connected.MapPoint(_connectedAnchor)));
}

float Joint::RelativeAngle() const {
    return (_connectedBody ? _connectedBody->Angle() : 0) - _ownBody->Angle();
}

// If one side alone was flipped since the last measuring, the old angle means nothing and is taken
// afresh. If both were, turning runs the other way for both and the angle changes sign: 30 becomes
// -30.
void Joint::MeasureRestAngle() const {
    const bool ownMirrored = IsMirrored(_ownBody), connectedMirrored = IsMirrored(_connectedBody);
    const bool ownFlipped = std::exchange(_ownMirrored, ownMirrored) != ownMirrored;
    const bool connectedFlipped = std::exchange(_connectedMirrored, connectedMirrored) != connectedMirrored;
    if (std::exchange(_restAngleStale, false) || ownFlipped != connectedFlipped) {
        _restAngle = DeltaAngle(0, RelativeAngle());
    } else if (ownFlipped) {
        _restAngle = -_restAngle;
    }
}

bool Joint::CanHold() const {
    if (!_ownBody || !_ownBody->_handle) return false;
    // A joint cannot tie a body to itself.
    return HoldsToWorld() || (_connectedBody && _connectedBody->_handle && _connectedBody != _ownBody);
}

void Joint::Rebuild() {
    _queued = false;
    if (!_world || _broken) return;
    if (!_handle) FollowOwnBody(); // It may have moved while nobody told the joint.
    // Has to precede Measure, which returns early while there is a handle.
    DestroyHandle();
    if (!CanHold()) return;
    Measure();

    const Rigidbody* connected = _connectedBody;
    const Vec2 connectedAnchor = connected ? connected->_scaling.MapVector(_connectedAnchor) : _connectedAnchor;
    // The rest angle leaves out whole turns, but body angles may hold them. At a relative angle of
    // 730 and a rest of 10 this gives 2, and the solver is told 10 + 720 = 730 degrees, in
    // radians, so the joint does not unwind the body.
    const float wholeTurns = std::round((RelativeAngle() - _restAngle) / 360);
    _handle = Create({.ownBody = _ownBody->_handle,
                      .connectedBody = connected ? connected->_handle : &_world->Ground(),
                      .ownAnchor = ToSolver(Tamed(_ownBody->_scaling.MapVector(_anchor), kMaxReach)),
                      .connectedAnchor = ToSolver(Tamed(connectedAnchor, kMaxReach)),
                      .ownScaling = _ownBody->_scaling,
                      .restAngle = (_restAngle + wholeTurns * 360) * kDegToRad,
                      .collideConnected = _collideConnected});
    _handle->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    ApplySettings();
    WakeBodies();
}

void Joint::WakeBodies() const {
    _handle->GetBodyA()->SetAwake(true);
    _handle->GetBodyB()->SetAwake(true);
}

void Joint::DestroyHandle() {
    if (_handle) _world->Solver().DestroyJoint(std::exchange(_handle, nullptr));
}

void Joint::Release() {
    if (!_handle) return;
    DestroyHandle();
    if (_collideConnected || HoldsToWorld() || !_ownBody) return;
    // The solver does not look again at a pair that it once kept apart.
    for (Collider* collider : _ownBody->_colliders) collider->Refilter();
}

// Returns true once, in the step where the joint breaks. While both bodies sleep, the reactions of
// the last awake step are kept.
bool Joint::EndStep(float stepsPerSecond) {
    if (_broken) return false;
    if (!_handle && CanHold()) Invalidate(); // The connected body was created after the joint.

    bool tornApart = false;
    if (!_handle || !_handle->IsEnabled()) {
        _reactionForce = {};
        _reactionTorque = 0;
    } else if (_handle->GetBodyA()->IsAwake() || _handle->GetBodyB()->IsAwake()) {
        _reactionForce = Tamed(FromSolver(_handle->GetReactionForce(stepsPerSecond)));
        _reactionTorque = Tamed(_handle->GetReactionTorque(stepsPerSecond));
        tornApart = IsTornApart();
    }
    // Limits of zero or less are tested by themselves, since squaring would hide a negative sign.
    // With a limit of 10, a force of (6, 9) breaks the joint, as 117 > 100.
    _broken = tornApart || _breakForce <= 0 || _breakTorque <= 0 ||
              LengthSquared(_reactionForce) > _breakForce * _breakForce || std::abs(_reactionTorque) > _breakTorque;
    return _broken;
}

bool Joint::IsTornApart() const {
    // Further apart than the limbs and parts that joints hold are long. The kind is asked last: asking it reads a line
    // of the joint that the walk after the step touches nowhere else, and nearly every joint holds together.
    constexpr float kTornApart = 1;
    return b2DistanceSquared(_handle->GetAnchorA(), _handle->GetAnchorB()) > kTornApart * kTornApart && JoinsAnchors();
}

// Listeners run first, while the joint is still whole enough to be asked about; destroying it
// comes last.
void Joint::Break() {
    Owner().NotifyJointBreak(*this);
    broke(*this);
    Release();
    Destroy(*this);
}

} // namespace yard
