#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/PointerEvent.h"

namespace yard {

class RectTransform;
class ToolManager;

/// The fire button. Its block ("ShootBlock") slides in while the current tool holds a weapon; holding the button
/// fires every selected object on each physics step, and sliding it up or down sets an aim of -1 to 1.
class ShootDown final : public Component, public IPressHandler, public IDragHandler {
public:
    static constexpr float kBlockSlide = 400;
    static constexpr float kSlideSeconds = 0.3f;

    static void Describe(TypeBuilder<ShootDown>& type);
    void Construct(ToolManager& tools) { _tools = &tools; }

    bool IsShooting() const { return _isShooting; }
    /// Nothing reads it yet.
    float ShootAngle() const { return _shootAngle; }
    bool IsShootBlockShown() const { return _isShowShootBlock; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { Release(); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnStep() override;

    bool HoldsWeapon() const;
    void MoveBlock(float offset);
    void Release();
    void Shoot() const;

    ToolManager* _tools = nullptr;
    Ref<RectTransform> _shootBlock;
    Tween _blockMove;
    Tween _buttonReturn;
    bool _isShooting = false;
    bool _isShowShootBlock = false;
    float _shootAngle = 0;
    float _maxYOffset = 0;
    float _shootBlockYOffset = 0;
    float _lastShootBlockHeight = 0;
};

} // namespace yard
