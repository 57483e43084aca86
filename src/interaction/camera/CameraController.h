#pragma once

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Geometry.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "interaction/touch/ITouchable.h"

namespace yard {

class Camera;
class IPopups;
class MessageBus;
class PhysicalBeh;
class ToolManager;
class TouchInputManager;
struct MapChangedData;

/// Pans and zooms the camera on its object, by fingers or by mouse and keys, and keeps its view on the map.
/// It receives the gestures that begin on empty space.
class CameraController final : public Component, public ITouchable {
public:
    /// Pinching by this many pixels changes the camera's size by one unit.
    static constexpr float kPinchPixelsPerUnit = 250;

    float zoomSpeed = 1;
    /// The limits of the orthographic size.
    float minZoom = 0.2f;
    float maxZoom = 1000;
    /// The map, and how far beyond it the view may reach.
    Box boundingBox = Box::FromCenterSize({595, 497}, {1200, 990});
    float extend = 50;
    /// Pixels of the safe area (left, bottom, right, top) that do not count as view when the keyboard pans.
    Vec4 viewportPadding{0};
    /// The share of the screen's height that the interface covers at the bottom (the advert strip). The map's
    /// bottom edge may sink behind it but no further, so that at any zoom the ground stays above the strip.
    float hiddenBottomShare = 0;
    float keyboardPanSpeedMultiplier = 4;
    float keyboardZoomSpeedMultiplier = 10;
    /// The share of the way to a followed object that it covers in a second.
    float cameraSpeed = 15;
    std::vector<Ref<PhysicalBeh>> currentlyFollowing;

    Event<> postRender;

    CameraController() : ITouchable(TouchPriorityType::Camera) {}
    static void Describe(TypeBuilder<CameraController>& type);
    void Construct(IPopups& popups, ToolManager& toolManager, TouchInputManager& touchInputManager, MessageBus& bus);

    /// Follows the transform until it is freed or the transform is destroyed.
    void FixCamera(Transform& target);
    void FreeCamera() { _fixedObject = nullptr; }
    bool IsFixedNow() const { return _fixedObject != nullptr; }

    /// World units in a screen pixel.
    float CameraScreenModifier() const;
    void SetCameraToStartLookPosition(Vec3 position);
    /// `amount` is in notches of the wheel; positive zooms in.
    void ZoomCamera(float amount, bool cursorAsOrigin = true);
    /// Of the followed objects that are left.
    Vec2 GetAveragePosition();

    /// The nearest position at which the view lies on the map; the map's centre if it does not fit.
    Vec2 ClampCameraPosition(Vec2 target) const;
    /// The same for the padded safe area, and axis by axis.
    Vec2 ClampPos(Vec2 target) const;
    Rect ViewportWorldRect() const;

    void OnTouchDown(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchUp(const Touch& touch) override;
    void OnLongTouchHold(const Touch& touch) override;
    void OnMultiTouch(std::span<const Touch> touches) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void OnMapChanged(const MapChangedData& data);
    void Pan(const Touch& touch);
    Box ReachableBox() const;
    /// The middle of the view's extent along one axis, once it is cut to the map.
    float ViewportSideClamp(const Rect& view, int axis) const;

    // CameraControllerDesktop.cpp
    void UpdateFromMouseAndKeys();
    void PanWithMouse();
    void PanAndZoomWithKeys();

    IPopups* _popups = nullptr;
    ToolManager* _toolManager = nullptr;
    TouchInputManager* _touchInputManager = nullptr;
    Subscription _mapChanged;
    Ref<Camera> _camera;
    Ref<Transform> _fixedObject;
    float _startZoom = 0;
    Vec3 _startLookPosition;
    bool _firstStep = true;

    // The gesture
    Vec2 _originalCameraPosition;
    Vec2 _originalTouchPosition;
    /// World units in a pixel when the finger landed.
    float _screenMultiplier = 0;
    float _initialDistance = 0;
    float _initialOrthographicSize = 0;
    bool _inMovement = false;
    bool _inZoom = false;

    // Mouse and keys
    Vec2 _oldMousePos;
    Vec2 _oldCamPos;
    Vec2 _targetPos;
    float _targetZoom = 0;
};

} // namespace yard
