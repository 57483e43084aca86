/*
 * Runs the press, drag and release gesture and turns its outcome into a joint. OnSelect stores the
 * start, OnHold redraws the preview, and OnDeselect hands both ends to Lay, which a rebuild from a
 * save also uses. Lay adds the subclass's joint, anchors it, and only then calls OnJointCreate for
 * the visible wire. The preview renderer is shared with the other tools, so OnToolChosen sets its
 * look anew and OnToolUnchosen clears what a subclass added.
 */
#include "devices/wires/WireToolBase.h"

#include "catalogue/GameContentNames.h"
#include "devices/wires/ObjectsAtPoint.h"
#include "devices/wires/WireBase.h"
#include "devices/wires/WireSnapController.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "interaction/legacy_ui/LocalStatManager.h"
#include "interaction/tools/SelectionTool.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "world/GameLayers.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

namespace {

constexpr int kPreviewSortingOrder = 2;
constexpr int kPreviewCapVertices = 6;
/// World units around a saved end in which the rebuild looks for the object that the wire held. About a finger's
/// reach at the usual zoom.
constexpr float kSavedEndReach = 0.5f;

} // namespace

void WireToolBase::OnCreate() {
    wireMaterial = Resources::Load<Material>(_materialPath);
}

LineRenderer& WireToolBase::Preview() const {
    return Utils::GetOrAddComponent<LineRenderer>(Owner());
}

void WireToolBase::OnToolChosen() {
    LineRenderer& preview = Preview();
    preview.SetEnabled(false);
    preview.SetColor(wireColor);
    preview.sortingLayer = SortingLayer::Named(GameSortingLayers::kTop);
    preview.sortingOrder = kPreviewSortingOrder;
    preview.width = wireWidth;
    preview.capVertices = kPreviewCapVertices;
    preview.material = wireMaterial;
    preview.textureMode = LineTextureMode::Tile;
}

void WireToolBase::OnToolUnchosen() {
    Preview().properties.Clear();
    EndGesture();
}

void WireToolBase::OnSelect() {
    _startPos = World::main->mousePosition;
    // Kept in the object's own space, so that OnHold can carry the start along with an object that
    // moves or turns during the drag.
    if (activeSingleSelected) _startOffset = activeSingleSelected->GetTransform().InverseTransformPoint(_startPos);
    _hasDragged = true;
    Preview().SetEnabled(true);
    // Fills in the positions at once; otherwise the line would keep the previous gesture's points
    // until the next hold.
    OnHold();
}

void WireToolBase::OnHold() {
    if (activeSingleSelected) _startPos = activeSingleSelected->GetTransform().TransformPoint(_startOffset);
    Preview().positions = {_startPos, SnappedPointer()};
}

void WireToolBase::OnDeselect() {
    // Without a press before it, _hasDragged is false and nothing is laid. A use is reported only
    // when Lay succeeds.
    if (_hasDragged && Lay({activeSingleSelected, _startPos, GetEndObject(), SnappedPointer()})) ReportUse();
    EndGesture();
}

void WireToolBase::OnToolLoadFromSave(const std::vector<Vec2>& generatePoints) {
    if (generatePoints.size() >= 2) {
        const Vec2 start = generatePoints[0];
        const Vec2 end = generatePoints[1];
        Lay({FindObjectNearPoint(start, kSavedEndReach), start, FindObjectNearPoint(end, kSavedEndReach), end});
    }
    EndGesture();
}

void WireToolBase::EndGesture() {
    Preview().SetEnabled(false);
    _hasDragged = false;
}

Vec2 WireToolBase::SnappedPointer() const {
    return WireSnapController::GetTransformedWorldEndPoint(World::main->mousePosition, _startPos);
}

bool WireToolBase::CanEndOn(int layer) const {
    return layer == GameLayers::kObjects;
}

PhysicalBeh* WireToolBase::GetEndObject() const {
    PhysicalBeh* hovered = SelectionTool::main->CurrentlyUnderMouse();
    // An object on a refused layer counts as empty space, so the wire may still end there if
    // allowNothingConnection permits.
    return hovered && CanEndOn(hovered->Owner().Layer()) ? hovered : nullptr;
}

bool WireToolBase::Lay(Ends ends) {
    // Rejects a wire from an object to itself, and also two empty ends, since both are then null.
    if (ends.first == ends.second) return false;
    // The joint needs an object to sit on, so a drag from empty space at A to an object at B
    // becomes one from B to A.
    if (!ends.first) ends = {ends.second, ends.secondPoint, nullptr, ends.firstPoint};
    if (!ends.second && !allowNothingConnection) return false;

    Joint& joint = AddJoint(ends.first->Owner());
    joint.SetCollideConnected(true);
    joint.SetAnchor(ends.first->GetTransform().InverseTransformPoint(ends.firstPoint));
    if (ends.second) {
        joint.SetConnectedBody(ends.second->rigidbody);
        joint.SetConnectedAnchor(ends.second->GetTransform().InverseTransformPoint(ends.secondPoint));
    } else {
        // With no second body the anchor stays a world point.
        joint.SetConnectedAnchor(ends.secondPoint);
    }

    LocalStatManager::Stats().Increment(LocalStatManager::kWiresLaid, 1);
    OnJointCreate(joint, ends);
    return true;
}

SceneObject& WireToolBase::CreateWireObject() {
    SceneObject& object = WireBase::CreateWireObject();
    SelectionTool::main->AddTool(object);
    return object;
}

void WireToolBase::Dress(WireBase& wire, Joint& joint) const {
    wire.wireColor = wireColor;
    wire.wireMaterial = wireMaterial;
    wire.wireWidth = wireWidth;
    wire.untypedJoint = joint;
    // Reads the anchors back from the joint, which is why Lay sets them before OnJointCreate.
    wire.jointAnchor = joint.Anchor();
    wire.jointConnectedAnchor = joint.ConnectedAnchor();
}

void WireToolBase::RegisterUndo(WireBase& wire, std::string label) {
    UndoControllerBehaviour::RegisterAction(std::make_shared<ObjectCreationAction>(wire, std::move(label)));
}

} // namespace yard
