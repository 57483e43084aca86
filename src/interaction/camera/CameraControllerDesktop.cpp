/*
 * Turns the wheel, mouse drags and held keys into changes of _targetPos and _targetZoom, which
 * OnLateFrame then limits and writes to the camera. OnLateFrame must set _targetPos to the
 * camera's position before it calls UpdateFromMouseAndKeys. The wheel comes first, then the drag,
 * then the keys; a drag replaces the position, while the keys add to it. Key panning is also
 * fitted to the padded safe area by ClampPos.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "interaction/camera/CameraController.h"
#include "interaction/input/InputSystem.h"
#include "interaction/legacy_ui/TextField.h"
#include "interaction/preferences/PreferencesManager.h"
#include "world/World.h"
#include "world/utils/Extensions.h"

// The camera under the mouse and the keys, on devices without touch.

namespace yard {

namespace {

// The share of the camera's size that one notch zooms when zoomSpeed and the player's sensitivity
// are both 1.
constexpr float kZoomStep = 0.1f;

bool MouseInsideScreen() {
    const Vec2 mouse = Input::MousePosition();
    const Vec2 screen = Screen::Size();
    return mouse.x > 0 && mouse.y > 0 && mouse.x < screen.x && mouse.y < screen.y;
}

Vec2 PointerInWorld() {
    return World::main ? World::main->mousePosition : Vec2(0);
}

} // namespace

void CameraController::UpdateFromMouseAndKeys() {
    // These conditions stop the keys as well as the mouse, so typing in a dialog does not move the
    // view.
    if (!MouseInsideScreen() || !Engine::Current().IsFocused() || TextField::IsAnyDialogboxOpen()) return;
    // The interface's lock holds back only the wheel; panning and the zoom keys go on working.
    if (!(World::main && World::main->UILock())) ZoomCamera(Input::Wheel(), true);
    PanWithMouse();
    PanAndZoomWithKeys();
}

void CameraController::PanWithMouse() {
    const Camera* camera = _camera;
    if (!camera) return;
    if (InputSystem::Down("pan")) {
        _oldMousePos = camera->ScreenToWorldPoint(Input::MousePosition());
        _oldCamPos = Vec2(GetTransform().LocalPosition());
        currentlyFollowing.clear();
    }
    if (InputSystem::Held("pan")) {
        // Measured with the camera where the drag began, so that the grabbed point stays under the mouse.
        GetTransform().SetLocalPosition(_oldCamPos);
        // If the grabbed point was at x 10 and the mouse now points at 13, the camera goes 3 units
        // left of where the drag began.
        _targetPos = _oldCamPos + (_oldMousePos - camera->ScreenToWorldPoint(Input::MousePosition()));
    }
}

void CameraController::PanAndZoomWithKeys() {
    const float seconds = Time::UnscaledDelta();
    Vec2 direction(0);
    if (InputSystem::Held("panLeft")) direction.x -= 1;
    if (InputSystem::Held("panRight")) direction.x += 1;
    if (InputSystem::Held("panUp")) direction.y += 1;
    if (InputSystem::Held("panDown")) direction.y -= 1;
    if (direction != Vec2(0)) {
        currentlyFollowing.clear();
        // Scaled by the zoom, so the view crosses the screen at the same pace at any size. With a
        // multiplier of 4, a zoom of 5 and a frame of 0.02 seconds it moves 0.4 units. Opposite
        // keys cancel out and do not get here.
        _targetPos += direction * keyboardPanSpeedMultiplier * _targetZoom * seconds;
        _targetPos = ClampPos(_targetPos);
    }
    // The key acts as a wheel turned by keyboardZoomSpeedMultiplier notches a second, and zooms
    // about the view's middle.
    if (InputSystem::Held("zoomIn")) ZoomCamera(seconds * keyboardZoomSpeedMultiplier, false);
    if (InputSystem::Held("zoomOut")) ZoomCamera(-seconds * keyboardZoomSpeedMultiplier, false);
}

void CameraController::ZoomCamera(float amount, bool cursorAsOrigin) {
    const Camera* camera = _camera;
    if (!camera || amount == 0) return;
    // With a share of 0.1 and a size of 10 the target becomes 9. A cursor 4 units to the right
    // moves the camera by 0.4; its offset shrinks to 3.6, and 0.4 + 3.6 is still 4.
    const float share = PreferencesManager::Current().zoomSensitivity * amount * zoomSpeed * kZoomStep;
    _targetZoom -= share * camera->orthographicSize;
    // At a limit the zoom stops, and shifting the position would make the view slide without
    // zooming.
    if (cursorAsOrigin && _targetZoom > minZoom && _targetZoom < maxZoom) {
        // The point under the cursor stays where it is.
        _targetPos += share * (PointerInWorld() - Vec2(GetTransform().Position()));
    }
}

Rect CameraController::ViewportWorldRect() const {
    const Camera* camera = _camera;
    if (!camera) return {};
    const Rect safe = Screen::SafeArea();
    const Rect padded{safe.x + viewportPadding.x, safe.y + viewportPadding.y,
                      safe.width - viewportPadding.x - viewportPadding.z,
                      safe.height - viewportPadding.y - viewportPadding.w};
    return CameraExtensions::ScreenToWorldRect(*camera, padded);
}

float CameraController::ViewportSideClamp(const Rect& view, int axis) const {
    const float lower = boundingBox.Min()[axis] - extend;
    const float upper = boundingBox.Max()[axis] + extend;
    float low = view.Min()[axis];
    float high = view.Max()[axis];
    // A view that sticks out on both sides cannot be fitted, so it is centred on this axis alone.
    if (low < lower && high > upper) return boundingBox.center[axis];
    // Moving one edge changes the rectangle's size, and so its middle by half as much.
    if (low < lower)
        low = lower;
    else if (high > upper)
        high = upper;
    return (low + high) / 2;
}

// Measures the padded view where the camera is now, moves it to the target, and adds the shift of
// its middle to the target. Working with the shift allows for padding that puts the middle away
// from the camera's own position.
Vec2 CameraController::ClampPos(Vec2 target) const {
    Rect view = ViewportWorldRect();
    const Vec2 shift = target - Vec2(GetTransform().LocalPosition());
    view.x += shift.x;
    view.y += shift.y;
    const Vec2 middle = view.Center();
    const Vec2 clamped(ViewportSideClamp(view, 0), ViewportSideClamp(view, 1));
    return target + (clamped - middle);
}

} // namespace yard
