/*
 * Carries a wire from its start to its removal. Initialise takes over a joint that was laid or
 * builds one from the recorded fields, copies its state into those fields, then adds the line and
 * a tap outline and tells both ends. Each frame checks the ends, handles the pointer, may tint the
 * line by its load and redraws it, refitting the outline when needed. Subclasses fit in through
 * virtual steps that run in a fixed order. A break, a lost end or a lost line destroys the
 * component, and OnDestroy clears up what belongs to it.
 */
#include "devices/wires/WireBase.h"

#include "devices/wires/BurnWeakening.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "interaction/tools/SelectionTool.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "world/GameLayers.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/UtilsMath.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

namespace {

constexpr int kSortingOrder = 5;
constexpr int kCapVertices = 6;
constexpr Color kStressColour{1, 0, 0, 1};
/// Refitting the outline is dear, and a finger cannot tell this much.
constexpr float kOutlineTolerance = 0.1f;

} // namespace

void WireBase::Describe(TypeBuilder<WireBase>& type) {
    type.Base<TouchableComponentBase>();
    type.Field("joint", &WireBase::untypedJoint);
    type.Field("physicalBeh", &WireBase::physicalBeh);
    type.Field("otherPhysicalBeh", &WireBase::otherPhysicalBeh);
    type.Field("wireMaterial", &WireBase::wireMaterial);
    type.Field("wireMaterialName", &WireBase::wireMaterialName);
    type.Field("wireWidth", &WireBase::wireWidth);
    type.Field("wireColor", &WireBase::wireColor);
    type.Field("currentBreakingForce", &WireBase::currentBreakingForce);
    type.Field("currentAnchor", &WireBase::currentAnchor);
    type.Field("currentConnectedAnchor", &WireBase::currentConnectedAnchor);
    type.Property("NormalisedStress", &WireBase::GetNormalisedStress);
    type.Method(Messages::kSlice, &WireBase::Slice);
}

SceneObject& WireBase::CreateWireObject() {
    SceneObject& object = SceneObject::Create("Wire");
    object.SetLayer(GameLayers::kTools);
    return object;
}

void WireBase::OnCreate() {
    if (World* world = FindWorld()) world->limbStatusToggled += {this, &WireBase::OnLimbStatusToggled};
}

World* WireBase::FindWorld() {
    World* world = World::main.Get();
    if (!world) Log::WarningOnce(_toldNoWorld, "{} is in no world", Owner().Path());
    return world;
}

// The order matters: RecordJoint needs the joint and may settle the number of points, CreateLine
// sizes the line by that number, and the outline goes on the line's object.
void WireBase::Initialise() {
    // An end may go between the laying of a wire and its start.
    const bool jointWasLaid = untypedJoint.Identity().serial != 0;
    // A non-zero serial shows that a joint was once set, even if it is gone by now. Such a wire is
    // dropped, and only one that never had a joint is rebuilt from its records.
    if (jointWasLaid && !untypedJoint) return Destroy(this);
    if (!jointWasLaid) RestoreJoint();

    const Ref<Rigidbody> connectedBody = untypedJoint->ConnectedBody();
    // Taken from the identity and not from the pointer, so a second end that has already vanished
    // still counts, and the first OnFrame removes the wire.
    _usedToHaveConnectedBody = connectedBody.Identity().serial != 0;
    physicalBeh = untypedJoint->GetComponent<PhysicalBeh>();
    otherPhysicalBeh = connectedBody ? connectedBody->GetComponent<PhysicalBeh>() : nullptr;
    currentBreakingForce = untypedJoint->BreakForce();
    currentAnchor = untypedJoint->Anchor();
    currentConnectedAnchor = untypedJoint->ConnectedAnchor();
    // Without a second body the joint's connected anchor is a world point. It is recorded relative
    // to the root, so that a wire restored under a root placed elsewhere ends in the matching
    // spot.
    if (!connectedBody) currentConnectedAnchor = GetTransform().Root().InverseTransformPoint(currentConnectedAnchor);
    untypedJoint->broke += {this, &WireBase::OnJointBroke};
    RecordJoint();

    LoadMaterial();
    CreateLine();
    AddColliders();
    Redraw();
    Created();
    // Comes last, so that the ends are told of a wire that is fully built.
    TellEnds(Messages::kOnCableConnect);
}

// The reverse of the recording in Initialise: the same fields go back into a new joint, and a
// world end is mapped from the root's space to a world point again.
void WireBase::RestoreJoint() {
    Joint& joint = RebuildJoint();
    joint.SetAnchor(currentAnchor);
    joint.SetBreakForce(currentBreakingForce);
    if (otherPhysicalBeh) {
        joint.SetConnectedBody(otherPhysicalBeh->rigidbody);
        joint.SetConnectedAnchor(currentConnectedAnchor);
    } else {
        joint.SetConnectedAnchor(GetTransform().Root().TransformPoint(currentConnectedAnchor));
    }
    untypedJoint = joint;
}

void WireBase::LoadMaterial() {
    if (!wireMaterial) wireMaterial = Resources::Find<Material>("Materials/" + wireMaterialName);
    if (!wireMaterial) wireMaterial = Resources::Find<Material>("Materials/Wires/" + wireMaterialName);
    // Without one it is drawn plain, and keeps the name it asked for.
    if (!wireMaterial) return Log::WarningOnce(_toldNoMaterial, "There is no wire material \"{}\"", wireMaterialName);
    // A wire may be given a material directly, so the name is brought into line with the one in
    // use.
    wireMaterialName = wireMaterial->AssetName();
}

void WireBase::CreateLine() {
    LineRenderer& line = ChooseLineObject().AddComponent<LineRenderer>();
    // One more point than segments: the default 12 segments need 13.
    line.positions.resize(static_cast<std::size_t>(GetVertexCount()) + 1);
    line.SetColor(wireColor);
    line.sortingOrder = kSortingOrder;
    line.width = wireWidth;
    line.capVertices = kCapVertices;
    line.material = wireMaterial;
    line.textureMode = LineTextureMode::Tile;
    _lineRenderer = line;
}

void WireBase::AddColliders() {
    _outline = _lineRenderer->Owner().AddComponent<PolygonCollider>(
        [](PolygonCollider& outline) { outline.SetTrigger(true); });
    hoverCollider = _outline;
}

// Compares with the points of the last fit, not of the last frame, so that slow drift adds up
// until some point is 0.1 or more away and forces a refit. A changed number of points does so too.
void WireBase::UpdateCollidersBounds() {
    const std::vector<Vec2>& points = _lineRenderer->positions;
    const auto near = [](Vec2 a, Vec2 b) { return Distance(a, b) < kOutlineTolerance; };
    if (std::ranges::equal(points, _outlinedPoints, near)) return;
    _outlinedPoints = points;

    // A quadrangle for each segment: one outline around a folded rope would cross itself.
    const Affine toLocal = _outline->GetTransform().WorldToLocal();
    std::vector<PolygonCollider::Path> paths;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = toLocal.MapPoint(points[i - 1]);
        const Vec2 to = toLocal.MapPoint(points[i]);
        // Half the width to either side of the segment, so the four corners together span the
        // line's full width.
        const Vec2 side = Perpendicular(Normalized(to - from)) * (_lineRenderer->width / 2);
        paths.push_back({from - side, to - side, to + side, from + side});
    }
    _outline->SetPaths(std::move(paths));
}

void WireBase::OnFrame() {
    // Checked before anything else, because the stress tint and the redraw use the joint and the
    // line without testing them.
    if (HasLostAnEnd() || !_lineRenderer) {
        isMouseInsideBounds = false;
        return Destroy(this);
    }
    CheckMouseInput();
    const World* world = FindWorld();
    if (!isMouseInsideBounds && world && world->showLimbStatus) ShowStress();
    Redraw();
}

// A wire into the world never has a connected body, so a missing one is a loss only if there was
// one at the start.
bool WireBase::HasLostAnEnd() const {
    const auto disintegrated = [](const PhysicalBeh* end) { return end && end->isDisintegrated; };
    return !untypedJoint || (_usedToHaveConnectedBody && !untypedJoint->ConnectedBody()) ||
           disintegrated(physicalBeh) || disintegrated(otherPhysicalBeh);
}

void WireBase::Redraw() {
    PlaceVertices(_lineRenderer->positions);
    UpdateCollidersBounds();
}

// With 13 points the step is 1/12, so the point at index 6 lies halfway. The division needs at
// least two points.
void WireBase::PlaceVertices(std::vector<Vec2>& vertices) {
    const Vec2 from = DrawnAnchor();
    const Vec2 to = DrawnConnectedAnchor();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = Lerp(from, to, static_cast<float>(i) / static_cast<float>(vertices.size() - 1));
    }
}

Vec2 WireBase::DrawnAnchor() const {
    return untypedJoint->GetTransform().TransformPoint(untypedJoint->Anchor());
}

Vec2 WireBase::DrawnConnectedAnchor() const {
    const Rigidbody* body = untypedJoint->ConnectedBody();
    const Vec2 anchor = untypedJoint->ConnectedAnchor();
    // Without a body the anchor is already a world point.
    return body ? body->GetTransform().TransformPoint(anchor) : anchor;
}

void WireBase::SetColor(Color color) {
    wireColor = color;
    if (_lineRenderer) _lineRenderer->SetColor(color);
}

void WireBase::SetThickness(float width) {
    _lineRenderer->width = width;
}

void WireBase::ReplaceLegacyColour() {
    const Vec4 difference = (_lineRenderer->StartColor() - kLegacyColour).ToVec4();
    // The squared difference over all four channels is held against a tiny limit, as float colours
    // need not match exactly.
    if (glm::dot(difference, difference) < 1e-10f) SetColor(Color::White());
}

// A value of 1 is the breaking load: a load of 50 against a force of 100 gives 0.25. A break force
// of 0 counts as full stress and avoids the division.
float WireBase::GetNormalisedStress() const {
    if (!untypedJoint) return 0;
    const float breakForce = untypedJoint->BreakForce();
    return breakForce > 0 ? LengthSquared(untypedJoint->ReactionForce()) / (breakForce * breakForce) : 1;
}

void WireBase::ShowStress() {
    if (!std::isfinite(untypedJoint->BreakForce())) return;
    // The root undoes the squaring, so half the breaking load is tinted halfway to red. The tint
    // goes to the line alone; wireColor keeps the true colour, which OnLimbStatusToggled puts
    // back.
    _lineRenderer->SetColor(Lerp(wireColor, kStressColour, std::sqrt(GetNormalisedStress())));
}

void WireBase::OnLimbStatusToggled(bool shown) {
    if (!shown) SetColor(wireColor);
}

// Leaves the wire itself standing. The removal comes through OnJointBroke, so a cut wire also
// passes through JointBroken.
void WireBase::Slice() {
    if (!untypedJoint) return;
    untypedJoint->SetBreakForce(0);
    untypedJoint->SetBreakTorque(0);
}

// Callers must pass the unweakened force each time. Passing the current one back would compound
// the loss: at half burnt, 100 would become 50, then 25.
void WireBase::WeakenByBurning(float fullForce) {
    if (untypedJoint) untypedJoint->SetBreakForce(WeakenedByBurning(fullForce, physicalBeh, otherPhysicalBeh));
}

void WireBase::OnJointBroke(Joint&) {
    // Runs before the destruction, while a subclass can still use the ends, for instance to play a
    // sound at the first one.
    JointBroken();
    Destroy(this);
}

void WireBase::PlayBreakSound(std::string_view folder) {
    if (!physicalBeh) return;
    const auto clip = Utils::PickRandom(Resources::LoadAll<AudioClip>(folder));
    physicalBeh->PlayClipOnce(clip, Random::Value());
}

void WireBase::SelectTool() {
    if (_lineRenderer) SelectionTool::main->SelectTool(_lineRenderer->Owner());
}

Box WireBase::GetVisualBounds() const {
    return _lineRenderer ? _lineRenderer->WorldBounds() : Box();
}

bool WireBase::IsMouseInsideCollider() const {
    const World* world = World::main.Get();
    if (!_lineRenderer || !world) return false;
    const auto passesUnderPointer = [this, world](Vec2 from, Vec2 to) {
        return Utils::SqrdDistanceFromPointToLineSegment(world->mousePosition, from, to) <= wireWidth * wireWidth;
    };
    return std::ranges::adjacent_find(_lineRenderer->positions, passesUnderPointer) != _lineRenderer->positions.end();
}

// Gives the line the wire's own material and layer again, whichever way the overlap changed.
void WireBase::OnMouseOverlapEvent(bool) {
    _lineRenderer->material = wireMaterial;
    _lineRenderer->Owner().SetLayer(GameLayers::kTools);
}

// The second end is told before the first, and a missing end is skipped.
void WireBase::TellEnds(std::string_view message) {
    const Ref<WireBase> self(this);
    for (const PhysicalBeh* end : {otherPhysicalBeh.Get(), physicalBeh.Get()}) {
        if (end) end->Owner().Broadcast(message, self);
    }
}

void WireBase::OnDestroy() {
    UndoControllerBehaviour::Forget(*this);
    // Sent before the line's object and the joint are destroyed below.
    TellEnds(Messages::kOnCableDisconnect);

    if (_lineRenderer) Destroy(_lineRenderer->Owner());
    // A wire that sits on one of its ends leaves that in place.
    if (!GetComponent<PhysicalBeh>()) Destroy(Owner());
    // The joint normally sits on the first end's object, which outlives the wire, so destroying
    // the wire's own object would not remove it.
    Destroy(untypedJoint.Get());

    // The world would otherwise keep a handler that points to a destroyed wire.
    if (World::main) World::main->limbStatusToggled.RemoveOwner(this);
    for (const auto& linked : linkedObjects) linked->Dispose();
    if (SelectionTool::main) SelectionTool::main->RemoveTool(Owner());
}

} // namespace yard
