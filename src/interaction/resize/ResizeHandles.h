#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "interaction/touch/ITouchable.h"

namespace yard {

class IPlayState;
class LineRenderer;
class PhysicalBeh;
class SpriteRenderer;

/// The gizmo that resizes objects: a handle for each of one object's axes, and one in the centre for both. A group is
/// always scaled evenly, about its centre. It switches its object off when no target is left.
class ResizeHandles final : public Component, public ITouchable {
public:
    enum class Axis { None, X, Y };

    /// The least magnitude of a scale component.
    static constexpr float kMinScale = 0.2f;

    std::vector<Ref<PhysicalBeh>> targets;
    /// The drag that doubles the scale; measured anew when a drag starts.
    Vec2 handleDistanceMultiplier{1, 1};

    Ref<LineRenderer> horizontalLine, verticalLine;
    Ref<SpriteRenderer> horizontalHandle, verticalHandle, centerHandle;
    Color horizontalHandleColor, verticalHandleColor, centerHandleColor;
    Gradient horizontalLineColor, verticalLineColor;
    /// Of everything, while the scaling is even.
    Color uniformColor{1, 0.92156863f, 0.015686275f, 1};

    ResizeHandles() : ITouchable(TouchPriorityType::Object) {}
    static void Describe(TypeBuilder<ResizeHandles>& type);
    void Construct(IPlayState& playState) { _playState = &playState; }

    bool IsDragging() const { return _isDragging; }
    int TargetsCount() const { return static_cast<int>(targets.size()); }
    /// Those that exist, are whole and may be resized.
    int ActiveTargetsCount() const { return static_cast<int>(ValidTargets().size()); }
    bool MultiScale() const;
    void ResetTargets();

    void OnTouchDown(const Touch&) override;
    void OnTouchUp(const Touch&) override;

private:
    /// A target as it was when the drag began.
    struct TargetData {
        Ref<PhysicalBeh> object;
        Vec2 position;
        Vec2 scale;
    };

    void OnCreate() override;
    void OnFrame() override;

    std::vector<Ref<PhysicalBeh>> ValidTargets() const;
    static float HandleMultiplier();
    void LookForDragStart();
    void BeginDrag(Axis axis);
    void ContinueDrag();
    void DragSingle(const TargetData& target, Vec2 drag);
    void DragGroup(Vec2 drag);
    bool ScaleEvenly(float factor);
    void UpdateView();

    IPlayState* _playState = nullptr;
    Vec2 _originalXHandlePosition, _originalYHandlePosition;
    float _originalXLineWidth = 0, _originalYLineWidth = 0;

    bool _isTouchDown = false;
    bool _isTouchUp = false;
    bool _isDragging = false;
    /// The centre handle is being dragged.
    bool _isMultiDrag = false;
    Axis _currentDragAxis = Axis::None;
    Vec2 _startMousePosition;
    Vec2 _startCenter;
    std::vector<TargetData> _dragged;
    /// How far the handles are drawn from their rest.
    Vec2 _handlesPositionDelta;
};

} // namespace yard
