/*
 * Moves and zooms the camera by finger, lets it follow a fixed transform and holds its view on the
 * map. The touch callbacks write to the camera at once, OnFrame draws it towards the fixed object,
 * and OnLateFrame has the last word by clamping the result. With touch, the camera's own size is
 * the truth and _targetZoom is copied from it; otherwise _targetPos and _targetZoom are gathered
 * first and then written to the camera. OnCreate must run before the rest, as it finds the camera
 * and records the start view.
 */
#include "interaction/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/inject/MessageBus.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "interaction/tools/ToolManager.h"
#include "interaction/touch/TouchInputManager.h"
#include "world/World.h"
#include "world/environment/MapBoundsBehaviour.h"
#include "world/physical/PhysicalBeh.h"
#include "world/ports/IPopups.h"
#include "world/ports/MapChangedData.h"
#include "world/utils/Extensions.h"

namespace yard {

namespace {

/// The followed transform's z, less this, is where the camera heads.
constexpr float kFollowDepth = 10;
/// The share of the camera's size by which a notch of the wheel zooms.
constexpr float kWheelNotchZoom = 0.1f;
/// The scene's size is for a landscape screen. A screen taller than it is wide starts with a view as wide as that
/// size would make a square one, so that its narrow width still shows a buddy and the room around him.
float StartSizeForScreen(float sceneSize) {
    const Vec2 screen = Screen::Size();
    // A screen without a size has no aspect to divide by, so the scene's size is kept.
    if (screen.x <= 0 || screen.y <= 0) return sceneSize;
    const float aspect = screen.x / screen.y;
    // At 1080 by 1920 the aspect is 0.5625, so a scene size of 9 becomes 16; half the view's width
    // is then 16 * 0.5625 = 9.
    return aspect < 1 ? sceneSize / aspect : sceneSize;
}

} // namespace

void CameraController::Describe(TypeBuilder<CameraController>& type) {
    type.Field("zoomSpeed", &CameraController::zoomSpeed);
    type.Field("minZoom", &CameraController::minZoom);
    type.Field("maxZoom", &CameraController::maxZoom);
    type.Field("boundingBox", &CameraController::boundingBox);
    type.Field("extend", &CameraController::extend);
    type.Field("viewportPadding", &CameraController::viewportPadding);
    type.Field("hiddenBottomShare", &CameraController::hiddenBottomShare);
    type.Field("keyboardPanSpeedMultiplier", &CameraController::keyboardPanSpeedMultiplier);
    type.Field("keyboardZoomSpeedMultiplier", &CameraController::keyboardZoomSpeedMultiplier);
    type.Field("cameraSpeed", &CameraController::cameraSpeed);
    type.Property("CameraScreenModifier", &CameraController::CameraScreenModifier);
    type.Inject(&CameraController::Construct);
}

// The services are kept as plain pointers and are not owned. The map subscription lasts until
// OnDestroy empties it.
void CameraController::Construct(IPopups& popups, ToolManager& toolManager, TouchInputManager& touchInputManager,
                                 MessageBus& bus) {
    _popups = &popups;
    _toolManager = &toolManager;
    _touchInputManager = &touchInputManager;
    _mapChanged = bus.Subscribe<MapChangedData>({this, &CameraController::OnMapChanged});
}

void CameraController::OnCreate() {
    // The world may have looked for the camera's controller before it was made.
    if (World::main && !World::main->cameraController) World::main->cameraController = this;
    _camera = GetComponent<Camera>();
    _startLookPosition = GetTransform().LocalPosition();
    Camera* camera = _camera;
    if (!camera) return;
    _startZoom = StartSizeForScreen(camera->orthographicSize);
    camera->orthographicSize = _startZoom;
    camera->rendered += {this, [this] { postRender(); }};
    // A notch of the mouse's wheel, which reaches the camera as a short pinch, zooms by a tenth.
    Input::Hooks().wheelNotchPixels = [camera = _camera] {
        // At a size of 10 this gives 0.1 * 10 * 250 = 250 pixels, which OnMultiTouch turns back
        // into 1 unit, a tenth of the size. The lambda holds its own reference to the camera and
        // answers 0 when there is none.
        return camera ? kWheelNotchZoom * camera->orthographicSize * kPinchPixelsPerUnit : 0.0f;
    };
}

void CameraController::OnStart() {
    if (const Camera* camera = _camera) _targetZoom = camera->orthographicSize;
    if (_touchInputManager) _touchInputManager->AddTouchable(*this);
    SetCameraToStartLookPosition(_startLookPosition);
}

void CameraController::OnDestroy() {
    // The plain pointer cannot tell that the manager is gone, so it is followed only while it is
    // still the current instance.
    if (_touchInputManager && TouchInputManager::instance == _touchInputManager) {
        _touchInputManager->RemoveTouchable(*this);
    }
    _mapChanged = {};
    if (Camera* camera = _camera) camera->rendered.RemoveOwner(this);
    // The hook is global and would otherwise outlast this controller.
    Input::Hooks().wheelNotchPixels = nullptr;
}

float CameraController::CameraScreenModifier() const {
    const Camera* camera = _camera;
    if (!camera) return 0;
    return camera->ScreenToWorldPoint(Vec2(1, 1)).x - camera->ScreenToWorldPoint(Vec2(0, 0)).x;
}

void CameraController::FixCamera(Transform& target) {
    _fixedObject = &target;
}

void CameraController::SetCameraToStartLookPosition(Vec3 position) {
    if (!_camera) return;
    GetTransform().SetLocalPosition(position);
    _targetZoom = _startZoom;
}

void CameraController::OnMapChanged(const MapChangedData& data) {
    const SceneObject* map = data.mapObject;
    const MapBoundsBehaviour* bounds = map ? map->GetComponent<MapBoundsBehaviour>() : nullptr;
    // A map without bounds changes nothing: the former box, look position and zoom target stay.
    if (!bounds) return;
    boundingBox = bounds->boundingBox;
    // Without a look point the camera returns to the last known start position.
    if (const Transform* lookPoint = bounds->cameraLookPoint) _startLookPosition = lookPoint->Position();
    SetCameraToStartLookPosition(_startLookPosition);
}

// Fingers

void CameraController::OnTouchDown(const Touch& touch) {
    _inZoom = false;
    _originalCameraPosition = Vec2(GetTransform().LocalPosition());
    _originalTouchPosition = touch.position;
    // The two sampled pixels lie one apart on both axes, so their distance is the square root of 2
    // times a pixel's size. The scale is taken once per gesture, and Pan uses it until the next
    // finger lands.
    if (const Camera* camera = _camera) {
        // The world's size of a pixel.
        _screenMultiplier =
            Distance(camera->ScreenToWorldPoint(Vec2(0)), camera->ScreenToWorldPoint(Vec2(1))) / std::sqrt(2.0f);
    }
    if (_popups) _popups->Hide(PopupType::ContextMenu);
}

void CameraController::OnTouchMoved(const Touch& touch) {
    _inMovement = true;
    Pan(touch);
}

// Works from the positions at touch down instead of adding up steps, so errors do not build up
// over a drag. At 0.01 units a pixel, a finger that goes from x 500 to 400 moves the camera 1 unit
// to the right.
void CameraController::Pan(const Touch& touch) {
    // _inZoom stays set after a pinch until the next touch down, so the finger that is left on the
    // screen does not make the view jump.
    if (_inZoom) return;
    // What was under the finger stays under it.
    const Vec2 position = _originalCameraPosition + (_originalTouchPosition - touch.position) * _screenMultiplier;
    GetTransform().SetLocalPosition(position);
}

void CameraController::OnTouchUp(const Touch& touch) {
    // A tap on empty space ends the work on the selection.
    if (!_inZoom && !_inMovement && _toolManager) _toolManager->EscapeAndDeselect();
    Pan(touch);
    // Cleared last, because the test for a tap above needs to know whether the finger had moved.
    _inMovement = false;
}

void CameraController::OnLongTouchHold(const Touch& touch) {
    if (!_toolManager || !_touchInputManager) return;
    _touchInputManager->ChangeTouchable(*_toolManager, touch);
    // The hold that the camera has just received is passed on by hand, so that the tool manager
    // acts on this very hold and not just on what follows.
    _toolManager->OnLongTouchHold(touch);
}

// Sizes the view by the distance between the first two fingers, measured against the distance when
// a finger last landed. From size 10, spreading them from 300 to 800 pixels gives 10 + (300 - 800)
// / 250 = 8, which zooms in. The flags are set before the early returns, so even an unusable frame
// ends a pan.
void CameraController::OnMultiTouch(std::span<const Touch> touches) {
    _inMovement = false;
    _inZoom = true;
    Camera* camera = _camera;
    if (!camera || touches.size() < 2) return;
    if (std::ranges::any_of(touches, [](const Touch& touch) { return touch.IsLifted(); })) return;

    const float distance = Distance(touches[0].position, touches[1].position);
    // Each finger that lands starts the measurement afresh, so a new pair of positions does not
    // cause a jump in size.
    if (std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; })) {
        _initialDistance = distance;
        _initialOrthographicSize = camera->orthographicSize;
    }
    const float size = _initialOrthographicSize + (_initialDistance - distance) / kPinchPixelsPerUnit;
    // A size at or beyond a limit is dropped, not clamped, and the camera keeps its last size.
    if (size > minZoom && size < maxZoom) camera->orthographicSize = size;
}

// The frame

void CameraController::OnFrame() {
    if (!_fixedObject) return;
    const Transform& target = *_fixedObject;
    // At a speed of 15 and a frame of 1/60 second the share is 0.25. The upper limit of 1 keeps a
    // long frame from carrying the camera past its target. Unscaled time keeps the speed
    // independent of the game's time scale.
    const float share = std::clamp(cameraSpeed * Time::UnscaledDelta(), 0.0f, 1.0f);
    Vec3 position = Lerp(GetTransform().Position(), target.Position(), share);
    position.z -= kFollowDepth;
    GetTransform().SetPosition(position);
}

void CameraController::OnLateFrame() {
    Camera* camera = _camera;
    if (!camera) return;
    // The first late frame takes the path below even with touch, so that the start zoom set in
    // OnStart reaches the camera.
    if (Input::TouchSupported() && !_firstStep) {
        _targetZoom = std::clamp(camera->orthographicSize, minZoom, maxZoom);
        GetTransform().SetLocalPosition(ClampCameraPosition(Vec2(GetTransform().LocalPosition())));
        return;
    }
    _firstStep = false;
    // Starts from where the camera is now, since the mouse and key handlers add to this value or
    // replace it.
    _targetPos = Vec2(GetTransform().LocalPosition());
    UpdateFromMouseAndKeys();
    _targetZoom = std::clamp(_targetZoom, minZoom, maxZoom);
    // The size must be written before the clamp below, which measures the view from the camera.
    camera->orthographicSize = _targetZoom;
    // While the camera is fixed to an object, the gathered position is not applied.
    if (!IsFixedNow()) GetTransform().SetLocalPosition(ClampCameraPosition(_targetPos));
}

// Destroyed and disintegrated objects do not count. When none is left the list is emptied and the
// current target position is returned, which also avoids dividing by zero.
Vec2 CameraController::GetAveragePosition() {
    Vec2 sum(0);
    int count = 0;
    for (const Ref<PhysicalBeh>& object : currentlyFollowing) {
        if (!object || object->isDisintegrated) continue;
        sum += Vec2(object->GetTransform().Position());
        ++count;
    }
    if (count > 0) return sum / static_cast<float>(count);
    currentlyFollowing.clear();
    return _targetPos;
}

// Staying on the map

Box CameraController::ReachableBox() const {
    Box box = boundingBox;
    // Doubled because the extend counts for each of two opposite sides: a width of 1200 with an
    // extend of 50 becomes 1300.
    box.Expand(extend * 2);
    return box;
}

Vec2 CameraController::ClampCameraPosition(Vec2 target) const {
    const Camera* camera = _camera;
    if (!camera) return target;
    const Box view = CameraExtensions::OrthographicBounds(*camera);
    const Box map = ReachableBox();
    // If the view is too large on one axis, both axes go to the centre. Past this line the lower
    // limit lies below the upper one on each axis.
    if (view.extents.x * 2 >= map.Size().x || view.extents.y * 2 >= map.Size().y) return map.center;

    Vec2 clamped = target;
    // What lies behind the strip at the bottom is not seen, so the view may reach that much below the map.
    const Vec2 hidden(0, view.extents.y * 2 * hiddenBottomShare);
    // With the default box and extend, y runs from -48 to 1042. A view 20 units high with a hidden
    // share of 0.1 may then have its centre between -48 + 10 - 2 = -40 and 1042 - 10 = 1032.
    for (int axis = 0; axis < 2; ++axis) {
        const float lower = map.Min()[axis] + view.extents[axis] - hidden[axis];
        const float upper = map.Max()[axis] - view.extents[axis];
        if (clamped[axis] < lower)
            clamped[axis] = lower;
        else if (clamped[axis] > upper)
            clamped[axis] = upper;
    }
    return clamped;
}

} // namespace yard
