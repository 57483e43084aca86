#pragma once

#include <optional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/inject/ILoopEntry.h"
#include "interaction/tools/SelectionTool.h"
#include "interaction/tools/ToolType.h"
#include "interaction/touch/ITouchable.h"

namespace yard {

class Collider;
class IPlayState;
class ISceneElements;
class SoundManagerWrapper;
class ToolBase;

/// Owns the current tool and the selection, and feeds both from the gestures on objects or from the mouse.
class ToolManager final : public Object, public ILoopEntry, public ITouchable {
public:
    /// Squared pixels: a mouse that strays less is still, and a smaller box selects nothing.
    static constexpr float kAccDistanceThreshold = 200;
    /// Seconds of a still mouse press that make a long hold.
    static constexpr float kAccTimeThreshold = 0.5f;

    struct ToolChangeEventArgs {
        int index = 0;
    };
    Event<ToolChangeEventArgs> toolChanged;

    ToolManager(IPlayState& playState, ISceneElements& sceneElements, SoundManagerWrapper& sounds);
    static void Describe(TypeBuilder<ToolManager>& type);

    /// Null before the first frame.
    Ref<ToolBase> CurrentTool() const { return _currentTool; }
    /// A tool that does not exist is logged, and leaves the old one current.
    void SetTool(int index);
    void SetToolByType(ToolType type);
    static std::vector<ToolType> GetRelevantCollection();

    bool IsCurrentlyHolding() const { return _isCurrentlyHolding; }
    bool IsSelecting() const { return _selectionDragStart.has_value(); }
    /// The object under the pointer, selectable or not.
    Ref<PhysicalBeh> CurrentlyHovering() const { return _currentlyHovering; }
    /// Of the objects within a finger's reach of the pointer, the one drawn on top. May be null.
    static Collider* CheckOverlaping();
    /// Ends the tool's work, and clears the selection unless the player is still at work on it.
    void EscapeAndDeselect();

    void Start() override;
    void Tick() override;
    void FixedTick() override;

    void OnTouchDown(const Touch& touch) override;
    void OnTouchHold(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override { OnTouchHold(touch); }
    void OnLongTouchHold(const Touch& touch) override;
    void OnTouchUp(const Touch& touch) override;

private:
    /// A press of the mouse's drag button, for telling a long hold.
    struct MousePress {
        bool isAfterMove = false;
        Vec2 accumulatedDistance;
        float accumulatedTime = 0;
    };

    void PickHovered();
    void SelectHovered(bool adding);
    void SetToolObject(Ref<PhysicalBeh> object);
    /// The grip check: the buddy under the pointer is offered the held item.
    void OfferToHands() const;

    // ToolManagerBox.cpp
    void StartBoxSelection();
    void UpdateBoxView() const;
    void EndBoxSelection();

    // ToolManagerMouse.cpp
    void HandleMouse();
    void OnMouseDown();
    void OnMouseHeld();
    void OnMouseUp();

    IPlayState& _playState;
    ISceneElements& _sceneElements;
    SoundManagerWrapper& _sounds;
    SelectionTool _selectionTool;
    Ref<ToolBase> _currentTool;
    Ref<PhysicalBeh> _currentlyHovering;
    bool _isCurrentlyHolding = false;
    /// In screen pixels, while a box is being drawn.
    std::optional<Vec2> _selectionDragStart;
    MousePress _mousePress;
    Vec2 _oldMousePosition;
};

} // namespace yard
