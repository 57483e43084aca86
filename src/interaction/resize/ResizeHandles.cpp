/*
 * Scales the selected objects through a gizmo with a horizontal, a vertical and a centre handle.
 * Each frame OnFrame first switches the gizmo off if no target can be resized, then looks for the
 * start of a drag or continues the running one, and finally places the handles. BeginDrag records
 * positions and scales, and later frames work out the result from that record and the whole
 * pointer movement, so rounding does not build up from frame to frame. The touch callbacks merely
 * set flags, which the next frame reads.
 */
#include "interaction/resize/ResizeHandles.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"
#include "world/ports/IPlayState.h"

namespace yard {

namespace {

/// A handle's size on the screen, for each unit of the handle multiplier.
constexpr float kHandleDiameter = 0.12f;
constexpr float kCenterHandleDiameter = 0.2f;
/// How near the pointer must come to a handle to take it, per unit of the handle multiplier.
constexpr float kGrabRadius = 0.2f;
/// Of the camera's size: keeps the gizmo equally large on the screen at any zoom.
constexpr float kCameraSizePerHandleUnit = 2.5f;
/// The least half size of the box that a drag is measured against, so that coinciding targets still scale.
constexpr float kLeastHalfSize = 0.05f;

// In world units, as it is compared with the positions of the handles; the origin while there is
// no world.
Vec2 Pointer() {
    return World::main ? World::main->mousePosition : Vec2(0);
}

/// The magnitude is at least the least scale; the sign, which mirrors the object, stays that of `start`.
float ClampScale(float factor, float start) {
    const float sign = start < 0 ? -1.0f : 1.0f;
    // A start of -2 with a factor of 1.5 gives -3. A factor of zero or less, which comes from
    // dragging back by the half size or more, gives the least scale and never flips the object.
    return sign * std::max(ResizeHandles::kMinScale, factor * std::abs(start));
}

bool IsAtLeast(float scale) {
    // Exact equality works because ClampScale returns the constant itself when it clamps; pass
    // only its results here.
    return std::abs(scale) == ResizeHandles::kMinScale;
}

} // namespace

void ResizeHandles::Describe(TypeBuilder<ResizeHandles>& type) {
    type.Field("targets", &ResizeHandles::targets);
    type.Field("handleDistanceMultiplier", &ResizeHandles::handleDistanceMultiplier);
    type.Field("horizontalLine", &ResizeHandles::horizontalLine);
    type.Field("verticalLine", &ResizeHandles::verticalLine);
    type.Field("horizontalHandle", &ResizeHandles::horizontalHandle);
    type.Field("verticalHandle", &ResizeHandles::verticalHandle);
    type.Field("centerHandle", &ResizeHandles::centerHandle);
    type.Field("horizontalHandleColor", &ResizeHandles::horizontalHandleColor);
    type.Field("verticalHandleColor", &ResizeHandles::verticalHandleColor);
    type.Field("centerHandleColor", &ResizeHandles::centerHandleColor);
    type.Field("horizontalLineColor", &ResizeHandles::horizontalLineColor);
    type.Field("verticalLineColor", &ResizeHandles::verticalLineColor);
    type.Field("uniformColor", &ResizeHandles::uniformColor);
    type.Property("IsDragging", &ResizeHandles::IsDragging);
    type.Property("ActiveTargetsCount", &ResizeHandles::ActiveTargetsCount);
    type.Inject(&ResizeHandles::Construct);
}

// Also true with a single target while the centre handle is dragged, since that scales both axes
// together.
bool ResizeHandles::MultiScale() const {
    return _isMultiDrag || targets.size() > 1;
}

// Ends the drag as well, because its record would otherwise go on scaling objects that are no
// longer selected.
void ResizeHandles::ResetTargets() {
    _isDragging = false;
    targets.clear();
}

void ResizeHandles::OnTouchDown(const Touch&) {
    _isTouchDown = true;
    _isTouchUp = false;
}

void ResizeHandles::OnTouchUp(const Touch&) {
    _isTouchDown = false;
    _isTouchUp = true;
}

std::vector<Ref<PhysicalBeh>> ResizeHandles::ValidTargets() const {
    std::vector<Ref<PhysicalBeh>> valid;
    // The list itself is left untouched: a target that is gone, disintegrated or not resizable is
    // passed over each time and counts again once it qualifies.
    for (const Ref<PhysicalBeh>& target : targets) {
        if (target && !target->isDisintegrated && target->resizable) valid.push_back(target);
    }
    return valid;
}

float ResizeHandles::HandleMultiplier() {
    // The world's camera comes first and the main one is the fallback. An orthographic size of 5
    // gives 2, so the handles are drawn and grabbed at twice their unit size; without a camera the
    // factor is 1.
    const Camera* camera = World::main && World::main->camera ? World::main->camera.Get() : Camera::Main();
    return camera ? camera->orthographicSize / kCameraSizePerHandleUnit : 1;
}

void ResizeHandles::OnCreate() {
    // The resting positions and line widths are kept because UpdateView multiplies them by the
    // zoom in each frame; scaling the current values instead would compound.
    if (const SpriteRenderer* handle = horizontalHandle)
        _originalXHandlePosition = handle->GetTransform().LocalPosition();
    if (const SpriteRenderer* handle = verticalHandle)
        _originalYHandlePosition = handle->GetTransform().LocalPosition();
    if (const LineRenderer* line = horizontalLine) _originalXLineWidth = line->width;
    if (const LineRenderer* line = verticalLine) _originalYLineWidth = line->width;
    // The first gizmo created registers itself with the world, and later ones leave it in place.
    if (World::main && !World::main->resizeHandles) World::main->resizeHandles = this;
}

void ResizeHandles::OnFrame() {
    // This test also protects BeginDrag, which takes the first of the valid targets without
    // checking that there is one.
    if (ValidTargets().empty()) {
        _isDragging = false;
        Owner().SetActive(false);
        return;
    }
    if (!_isDragging) LookForDragStart();
    // Not an else branch: a drag that has just begun is carried on in the same frame, with no
    // movement yet and so a factor of 1.
    if (_isDragging) ContinueDrag();
    UpdateView();
}

void ResizeHandles::LookForDragStart() {
    // The touch flag stays set until the finger lifts, so a finger that slides onto a handle takes
    // it too.
    const bool pressed = Input::Pressed(KeyCode::MouseLeft) || _isTouchDown;
    if (!pressed) return;
    const Vec2 pointer = Pointer();
    const float reach = HandleMultiplier() * kGrabRadius;
    const auto holds = [&](const SpriteRenderer* handle) {
        return handle && Distance(pointer, Vec2(handle->GetTransform().Position())) < reach;
    };
    // Where the reaches of the handles overlap, the horizontal one wins over the vertical, and the
    // centre comes last.
    if (holds(horizontalHandle))
        BeginDrag(Axis::X);
    else if (holds(verticalHandle))
        BeginDrag(Axis::Y);
    else if (holds(centerHandle))
        BeginDrag(Axis::None);
}

void ResizeHandles::BeginDrag(Axis axis) {
    const std::vector<Ref<PhysicalBeh>> valid = ValidTargets();
    _currentDragAxis = axis;
    _isMultiDrag = axis == Axis::None;
    _isDragging = true;
    // The lift that ended an earlier gesture must not end this one.
    _isTouchUp = false;
    // Everything recorded from here on is the fixed base of the drag; ContinueDrag measures the
    // pointer against this position.
    _startMousePosition = Pointer();
    _handlesPositionDelta = Vec2(0);

    // Targets selected after this point do not join the drag, and ones destroyed meanwhile are
    // skipped when the scale is applied.
    _dragged.clear();
    for (const Ref<PhysicalBeh>& target : valid) {
        const Transform& transform = target->GetTransform();
        _dragged.push_back({target, Vec2(transform.Position()), Vec2(transform.LocalScale())});
    }

    Vec2 halfSize;
    // Half the size of the box is the distance that doubles the scale. One object is measured by
    // its sprite, or taken as one unit wide if it has none.
    if (_dragged.size() == 1) {
        const SpriteRenderer* sprite = valid.front()->spriteRenderer;
        halfSize = sprite ? sprite->WorldBounds().extents : Vec2(0.5f);
    } else {
        Vec2 sum(0);
        Box spread{_dragged.front().position, Vec2(0)};
        for (const TargetData& target : _dragged) {
            sum += target.position;
            spread.Encapsulate(target.position);
        }
        // Objects at (0, 0) and (4, 1) have their centre at (2, 0.5) and a longest side of 4, so
        // both half sizes are 2 and moving the pointer by 1 gives a factor of 1.5. The square
        // keeps the two axes equally sensitive.
        _startCenter = sum / static_cast<float>(_dragged.size());
        const float side = std::max(spread.Size().x, spread.Size().y);
        halfSize = Vec2(side / 2);
    }
    // The divisor of later frames: objects at the same spot would otherwise give a half size of
    // zero.
    handleDistanceMultiplier = glm::max(halfSize, Vec2(kLeastHalfSize));
}

void ResizeHandles::ContinueDrag() {
    // The touch flag is cleared by BeginDrag and by the next touch, not here.
    const bool released = Input::Released(KeyCode::MouseLeft) || _isTouchUp;
    if (released) {
        _isDragging = false;
        _isMultiDrag = false;
        if (_dragged.size() > 1 && _playState && _playState->IsPlaying()) ResetTargets();
        return;
    }
    const Vec2 drag = Pointer() - _startMousePosition;
    if (_dragged.size() == 1)
        DragSingle(_dragged.front(), drag);
    else
        DragGroup(drag);
}

void ResizeHandles::DragSingle(const TargetData& target, Vec2 drag) {
    PhysicalBeh* object = target.object;
    if (!object) return;
    Transform& transform = object->GetTransform();
    // Measured along the object's own axes.
    const Vec2 local = Rotated(drag, -transform.Angle());
    // No movement gives 1, the starting scale. With a half size of 0.5, moving outwards by 0.25
    // gives 1.5, and moving inwards by 0.25 gives 0.5.
    const float fx = local.x / handleDistanceMultiplier.x + 1;
    const float fy = local.y / handleDistanceMultiplier.y + 1;
    const Vec3 current = transform.LocalScale();

    switch (_currentDragAxis) {
        case Axis::None: {
            const float factor = std::max(fx, fy);
            const Vec2 scale(ClampScale(factor, target.scale.x), ClampScale(factor, target.scale.y));
            // If either axis would reach the least scale the whole step is dropped, since clamping
            // only one of them would change the proportions. The object and the handles keep their
            // last state.
            if (IsAtLeast(std::min(std::abs(scale.x), std::abs(scale.y)))) return;
            transform.SetLocalScale(Vec3(scale, 1));
            const float offset = std::max(local.x, local.y);
            _handlesPositionDelta = Vec2(offset);
            break;
        }
        case Axis::Y:
            // The other axis keeps its present scale, so only the dragged one is worked out from
            // the start.
            transform.SetLocalScale(Vec3(current.x, ClampScale(fy, target.scale.y), 1));
            _handlesPositionDelta = Vec2(0, local.y);
            break;
        case Axis::X:
            transform.SetLocalScale(Vec3(ClampScale(fx, target.scale.x), current.y, 1));
            _handlesPositionDelta = Vec2(local.x, 0);
            break;
    }
    // The mass depends on the size, so this has to follow the new scale.
    object->RecalculateMassBasedOnSize();
}

void ResizeHandles::DragGroup(Vec2 drag) {
    const float fx = drag.x / handleDistanceMultiplier.x + 1;
    const float fy = drag.y / handleDistanceMultiplier.y + 1;
    // The centre handle takes the larger of the two factors, so moving outwards along either axis
    // is enough to enlarge. The side handles follow their own axis but still scale the group
    // evenly.
    float factor = std::max(fx, fy);
    float offset = std::max(drag.x, drag.y);
    if (_currentDragAxis == Axis::X) {
        factor = fx;
        offset = drag.x;
    } else if (_currentDragAxis == Axis::Y) {
        factor = fy;
        offset = drag.y;
    }
    // When the group refuses the step the handles stay put as well, in keeping with the objects.
    if (ScaleEvenly(factor)) _handlesPositionDelta = Vec2(offset);
}

bool ResizeHandles::ScaleEvenly(float factor) {
    struct Planned {
        PhysicalBeh* object;
        Vec2 position;
        Vec2 scale;
    };
    // All changes are planned before the first is made, so that a refusal by a later member leaves
    // the earlier ones untouched.
    std::vector<Planned> planned;
    for (const TargetData& target : _dragged) {
        PhysicalBeh* object = target.object;
        if (!object) continue;
        const Vec2 scale(ClampScale(factor, target.scale.x), ClampScale(factor, target.scale.y));
        // A group only grows or shrinks together: if any member is at its least, none changes.
        if (IsAtLeast(std::min(std::abs(scale.x), std::abs(scale.y)))) return false;
        // Distances from the centre grow with the objects: with the centre at the origin and a
        // factor of 1.5, an object that started at (2, 0) moves to (3, 0).
        planned.push_back({object, _startCenter + (target.position - _startCenter) * factor, scale});
    }
    for (const Planned& change : planned) {
        Transform& transform = change.object->GetTransform();
        transform.SetPosition(Vec3(change.position, transform.Position().z));
        transform.SetLocalScale(Vec3(change.scale, 1));
        change.object->RecalculateMassBasedOnSize();
    }
    return true;
}

void ResizeHandles::UpdateView() {
    const std::vector<Ref<PhysicalBeh>> valid = ValidTargets();
    Transform& gizmo = GetTransform();
    if (valid.size() == 1) {
        const Transform& target = valid.front()->GetTransform();
        // A single object lends the gizmo its angle, so the handles lie along the axes in which
        // DragSingle measures the pointer. A group has no common angle and uses the world's axes.
        gizmo.SetPosition(Vec3(Vec2(target.Position()), 0));
        gizmo.SetAngle(target.Angle());
    } else {
        Vec2 sum(0);
        for (const Ref<PhysicalBeh>& target : valid) sum += Vec2(target->GetTransform().Position());
        gizmo.SetPositionAndAngle(sum / static_cast<float>(valid.size()), 0);
    }

    const float multiplier = HandleMultiplier();
    // Outside a drag the handles rest at their original places, scaled by the zoom alone.
    const Vec2 offset = _isDragging ? _handlesPositionDelta : Vec2(0);
    const Vec3 handleScale(multiplier * kHandleDiameter, multiplier * kHandleDiameter, 1);
    // Only the resting place is multiplied by the zoom; the drag offset is already in world units.
    // A handle resting at x = 1 with a multiplier of 2 and an offset of 0.5 is put at 2.5.
    const Vec2 horizontalAt(offset.x + _originalXHandlePosition.x * multiplier,
                            _originalXHandlePosition.y * multiplier);
    const Vec2 verticalAt(_originalYHandlePosition.x * multiplier, offset.y + _originalYHandlePosition.y * multiplier);
    // One shared colour tells the user that both axes will scale together, as with a group or the
    // centre handle.
    const bool even = valid.size() != 1 || _isMultiDrag;

    if (SpriteRenderer* handle = horizontalHandle) {
        handle->GetTransform().SetLocalScale(handleScale);
        handle->GetTransform().SetLocalPosition(horizontalAt);
        handle->color = even ? uniformColor : horizontalHandleColor;
    }
    if (SpriteRenderer* handle = verticalHandle) {
        handle->GetTransform().SetLocalScale(handleScale);
        handle->GetTransform().SetLocalPosition(verticalAt);
        handle->color = even ? uniformColor : verticalHandleColor;
    }
    if (SpriteRenderer* handle = centerHandle) {
        const float size = multiplier * kCenterHandleDiameter;
        handle->GetTransform().SetLocalScale(Vec3(size, size, 1));
        handle->color = even ? uniformColor : centerHandleColor;
    }
    if (LineRenderer* line = horizontalLine) {
        // The line ends at the handle's own position, so it stretches along with the drag.
        line->positions = {Vec2(0), horizontalAt};
        line->width = _originalXLineWidth * multiplier;
        line->gradient = even ? Gradient(uniformColor, uniformColor) : horizontalLineColor;
    }
    if (LineRenderer* line = verticalLine) {
        line->positions = {Vec2(0), verticalAt};
        line->width = _originalYLineWidth * multiplier;
        line->gradient = even ? Gradient(uniformColor, uniformColor) : verticalLineColor;
    }
}

} // namespace yard
