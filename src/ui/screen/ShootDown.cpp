/*
 * Turns presses and drags on a button into repeated fire commands for the selected objects. A
 * press fires at once and sets _isShooting, OnStep repeats the shot while that flag holds, and
 * Release clears it. Apart from that, OnFrame slides the block whenever the answer of HoldsWeapon
 * changes. OnLateFrame measures the block, and OnDrag relies on those measurements to turn a
 * pointer position into a button offset and an angle.
 */
#include "ui/screen/ShootDown.h"

#include <cmath>

#include "devices/activation/UseSignal.h"
#include "devices/weapons/Firearm.h"
#include "devices/weapons/Flamethrower.h"
#include "devices/weapons/ProjectileEmmiter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/RectTransform.h"
#include "interaction/tools/SelectionTool.h"
#include "interaction/tools/ToolBase.h"
#include "interaction/tools/ToolManager.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/UiCanvasManager.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

namespace {

constexpr float kHeightTolerance = 0.0001f;

} // namespace

void ShootDown::Describe(TypeBuilder<ShootDown>& type) {
    type.Inject(&ShootDown::Construct);
    type.Property("IsShooting", &ShootDown::IsShooting);
    type.Property("ShootAngle", &ShootDown::ShootAngle);
    type.Property("IsShootBlockShown", &ShootDown::IsShootBlockShown);
}

void ShootDown::OnStart() {
    if (SceneObject* block = Scenes::FindObject("ShootBlock", true)) _shootBlock = block->GetComponent<RectTransform>();
}

bool ShootDown::HoldsWeapon() const {
    const Ref<ToolBase> tool = _tools ? _tools->CurrentTool() : Ref<ToolBase>();
    const PhysicalBeh* object = tool ? tool->activeSingleSelected.Get() : nullptr;
    if (!object) return false;
    const SceneObject& owner = object->Owner();
    return owner.GetComponent<Firearm>() || owner.GetComponent<Flamethrower>() ||
           owner.GetComponent<ProjectileEmmiter>();
}

void ShootDown::OnFrame() {
    const bool holdsWeapon = HoldsWeapon();
    if (holdsWeapon && !_isShowShootBlock) {
        _isShowShootBlock = true;
        MoveBlock(-kBlockSlide);
    } else if (!holdsWeapon && _isShowShootBlock) {
        _isShowShootBlock = false;
        MoveBlock(kBlockSlide);
    }
}

void ShootDown::MoveBlock(float offset) {
    if (!_shootBlock) return;
    // The offset is relative, so the earlier slide has to reach its end first. If a slide of -400
    // were cut off at -150 and followed by +400, the block would come to rest 250 units off.
    _blockMove.Complete();
    Transform& block = _shootBlock->GetTransform();
    _blockMove = tweens::LocalMoveX(block, block.LocalPosition().x + offset, kSlideSeconds);
}

void ShootDown::OnLateFrame() {
    if (!_shootBlock) return;
    const float height = _shootBlock->Size().y;
    // The remembered height starts at 0, so the first real layout passes this test; later frames
    // do so only when the height changes.
    if (std::abs(height - _lastShootBlockHeight) <= kHeightTolerance) return;
    _lastShootBlockHeight = height;
    _shootBlockYOffset = _shootBlock->GetTransform().Position().y;
    const float ownHeight = RequireComponent<RectTransform>().Size().y;
    // Half of the free travel, in screen units: a block 300 high with a button 100 high at scale 2
    // gives (300 - 100) * 0.5 * 2 = 200.
    _maxYOffset = (height - ownHeight) * 0.5f * UiUtils::GetCanvasScaleFactor().y;
}

void ShootDown::OnPointerDown(const PointerEvent&) {
    Shoot();
    _isShooting = true;
}

void ShootDown::OnStep() {
    if (_isShooting) Shoot();
}

void ShootDown::OnDrag(const PointerEvent& event) {
    const float y = std::clamp(event.position.y - _shootBlockYOffset, -_maxYOffset, _maxYOffset);
    Transform& button = GetTransform();
    // The limits include the canvas scale but a local position does not, so y is divided by it;
    // the floor prevents a division by zero.
    const float scale = std::max(UiUtils::GetCanvasScaleFactor().y, 0.0001f);
    button.SetLocalPosition(Vec3(button.LocalPosition().x, y / scale, 0));
    // The limit is 0 until the block has been measured. With a limit of 200, y = 50 gives 0.25.
    _shootAngle = _maxYOffset > 0 ? y / _maxYOffset : 0;
}

void ShootDown::Release() {
    // Pointer up and the end of a drag both lead here, so the second call must not restart the
    // return slide.
    if (!_isShooting) return;
    _isShooting = false;
    _buttonReturn.Kill();
    _buttonReturn = tweens::LocalMoveY(GetTransform(), 0, kSlideSeconds);
    _shootAngle = 0;
}

void ShootDown::Shoot() const {
    if (!SelectionTool::main) return;
    for (const Ref<PhysicalBeh>& selected : SelectionTool::main->SelectedObjects()) {
        if (!selected) continue;
        const UseSignal signal(true, UseSignal::kGreen);
        Utils::Activations::SendOnce(signal, *selected);
        selected->Owner().Broadcast("Shoot", signal);
    }
}

} // namespace yard
