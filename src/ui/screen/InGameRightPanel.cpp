/*
 * Runs the controls on the right during play: the tools row, slow motion, pause, camera follow and
 * settings. InitializeInternal wires the buttons and hands each ToolItemSlot its collaborators. A
 * press on a slot sets the tool, copies the slot's face to the opening button and calls back to
 * the panel, which toggles the row. One flag records whether the row is open, and the toggle, the
 * panel's hiding and a check made every frame for shooting all go by it.
 */
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetTweens.h"
#include "interaction/camera/CameraController.h"
#include "interaction/legacy_ui/NotificationControllerBehaviour.h"
#include "interaction/tools/SelectionTool.h"
#include "interaction/tools/ToolManager.h"
#include "shell/services/ShootingManager.h"
#include "shell/services/TimeService.h"
#include "shell/services/VideoTutorialService.h"
#include "sound/SoundManagerWrapper.h"
#include "sound/SoundName.h"
#include "ui/framework/UiManager.h"
#include "ui/screen/MainScreenPanels.h"
#include "ui/windows/DailyWindow.h"
#include "ui/windows/SettingsWindow.h"
#include "world/loop/LoopManager.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

/// Told when the follow button is pressed with nothing to follow.
constexpr const char* kFollowNeedsSelection = "Select something first, then tap the camera to follow it";

} // namespace

void ToolItemSlot::Describe(TypeBuilder<ToolItemSlot>& type) {
    type.Field("ToolType", &ToolItemSlot::toolType);
    type.Field("ToolSpriteDefault", &ToolItemSlot::toolSpriteDefault);
    type.Field("ToolSpriteDown", &ToolItemSlot::toolSpriteDown);
    type.Method("ToolButton_OnClick", &ToolItemSlot::ToolButton_OnClick);
}

// Until this has run, a press on the slot does nothing, because _tools is still null. The tool
// manager and the sounds are kept as plain pointers and must outlive the slot.
void ToolItemSlot::Init(ToolManager& tools, Button& openToolsButton, SoundManagerWrapper& sounds, Action selected) {
    _tools = &tools;
    _openToolsButton = openToolsButton;
    _sounds = &sounds;
    _selected = std::move(selected);
    // With touch input, a slot set up as MoveTool selects MoveTouchTool instead. The field itself
    // is overwritten, so whoever reads toolType later sees the touch variant.
    if (toolType == ToolType::MoveTool && Input::TouchSupported()) toolType = ToolType::MoveTouchTool;
}

void ToolItemSlot::OnCreate() {
    _button = GetComponent<Button>();
}

// Paired with OnDisable, so a slot that is switched off and on again still answers a press once.
void ToolItemSlot::OnEnable() {
    if (_button) _button->clicked += {this, &ToolItemSlot::ToolButton_OnClick};
}

void ToolItemSlot::OnDisable() {
    if (_button) _button->clicked -= {this, &ToolItemSlot::ToolButton_OnClick};
}

void ToolItemSlot::ToolButton_OnClick() {
    if (!_tools) return;
    _sounds->Play(SoundName::UiButtonTapOn);
    if (_openToolsButton) {
        // The opening button takes on the look of the chosen tool, so the choice can still be seen
        // when the row is folded. A button without a target image still gets the pressed sprite.
        if (Image* face = _openToolsButton->TargetImage()) face->sprite = toolSpriteDefault;
        _openToolsButton->pressedSprite = toolSpriteDown;
        _openToolsButton->disabledSprite = nullptr;
    }
    _tools->SetToolByType(toolType);
    // Called last, so the tool is already set when the panel reacts by toggling the row.
    if (_selected) _selected();
}

void InGameRightPanelView::Describe(TypeBuilder<InGameRightPanelView>& type) {
    type.Field("ButtonBlock", &InGameRightPanelView::buttonBlock);
    type.Field("VerticalGroup", &InGameRightPanelView::verticalGroup);
    type.Field("OpenToolsMenuButton", &InGameRightPanelView::openToolsMenuButton);
    type.Field("RewindButton", &InGameRightPanelView::rewindButton);
    type.Field("PauseButton", &InGameRightPanelView::pauseButton);
    type.Field("CameraButton", &InGameRightPanelView::cameraButton);
    type.Field("SettingsMenuButton", &InGameRightPanelView::settingsMenuButton);
    type.Field("RewindButtonSpriteDefaultSprite", &InGameRightPanelView::rewindButtonSpriteDefaultSprite);
    type.Field("RewindButtonSpriteDownSprite", &InGameRightPanelView::rewindButtonSpriteDownSprite);
    type.Field("PauseButtonSpriteDefaultSprite", &InGameRightPanelView::pauseButtonSpriteDefaultSprite);
    type.Field("PauseButtonSpriteDownSprite", &InGameRightPanelView::pauseButtonSpriteDownSprite);
    type.Field("CameraButtonDefaultSprite", &InGameRightPanelView::cameraButtonDefaultSprite);
    type.Field("CameraButtonDawnSprite", &InGameRightPanelView::cameraButtonDawnSprite);
}

void InGameRightPanel::Describe(TypeBuilder<InGameRightPanel>& type) {
    type.Base<UiElement>();
    type.Constructor<ToolManager&, TimeService&, VideoTutorialService&, const ShootingManager&, LoopManager&>();
    type.Property("AreToolsUnfolded", &InGameRightPanel::AreToolsUnfolded);
}

void InGameRightPanel::InitializeInternal() {
    InGameRightPanelView& view = View();
    _rewindImage = view.rewindButton->TargetImage();
    _pauseImage = view.pauseButton->TargetImage();
    _cameraImage = view.cameraButton->TargetImage();
    // May find nothing; CameraButton_OnClick then searches again on a press.
    _cameraController = Scenes::FindComponent<CameraController>();
    for (ToolItemSlot* slot : GetSceneObject().GetComponentsInChildren<ToolItemSlot>(true)) {
        slot->Init(_tools, *view.openToolsMenuButton, SoundManager(), {this, &InGameRightPanel::OnToolSelected});
    }
    // The row starts folded at local x 0, which agrees with _toolsUnfolded being false. Its y and
    // z stay as the scene has them.
    const Vec3 block = view.buttonBlock->LocalPosition();
    view.buttonBlock->SetLocalPosition(Vec3(0, block.y, block.z));
    Listen(*view.openToolsMenuButton, {this, &InGameRightPanel::ToggleToolMenu});
    Listen(*view.rewindButton, {this, &InGameRightPanel::SlowMotionButton_OnClick});
    Listen(*view.pauseButton, {this, &InGameRightPanel::PauseButton_OnClick});
    Listen(*view.cameraButton, {this, &InGameRightPanel::CameraButton_OnClick});
    Listen(*view.settingsMenuButton, {this, &InGameRightPanel::SettingsButton_OnClick});
    // The shooting state is polled each frame, so the row folds without any event from the
    // shooting side.
    EveryFrame(_loop, {this, &InGameRightPanel::CloseIfShooting});
    ScreenPartUiElement::InitializeInternal();
}

void InGameRightPanel::OnShowInternal() {
    tweens::AnchoredMoveX(*View().verticalGroup, kShowPositionX, kPanelSlideSeconds);
}

void InGameRightPanel::OnHideInternal() {
    tweens::AnchoredMoveX(*View().verticalGroup, kHidePositionX, kPanelSlideSeconds);
    // Folding here as well means that the panel comes back with its row closed. The check avoids
    // the folding sound when the row was closed already.
    if (_toolsUnfolded) CloseToolMenu();
}

void InGameRightPanel::ToggleToolMenu() {
    if (_toolsUnfolded) {
        CloseToolMenu();
    } else {
        OpenToolMenu();
    }
}

void InGameRightPanel::OpenToolMenu() {
    PlaySound(SoundName::UiToolsPanelAppear);
    tweens::LocalMoveX(*View().buttonBlock, kMoveDistance, kOpenTime);
    // Set when the slide starts, not when it ends, so a second press during the 0.3 seconds
    // already counts as closing.
    _toolsUnfolded = true;
    // The delay equals the length of the slide, so the tutorial is not due before the row has
    // arrived.
    _videoTutorials.ShowTutorialLater(VideoTutorialType::ConnectingObjects, kOpenTime);
}

void InGameRightPanel::CloseToolMenu() {
    PlaySound(SoundName::UiToolsPanelDisappear);
    tweens::LocalMoveX(*View().buttonBlock, 0, kOpenTime);
    _toolsUnfolded = false;
}

void InGameRightPanel::CloseIfShooting() {
    // CloseToolMenu clears the flag, so the sound and the tween start once and not on every frame
    // of the shooting.
    if (_shooting.IsActive() && _toolsUnfolded) CloseToolMenu();
}

// On the buttons, slow motion and pause exclude each other: switching one clears the flag and the
// sprite of the other. If pause is lit, a press here leaves slow motion lit and pause at its
// default. The time service is told only to toggle and never receives these flags, so they serve
// the sprites alone.
void InGameRightPanel::SlowMotionButton_OnClick() {
    PlaySound(SoundName::UiButtonTapOn);
    const InGameRightPanelView& view = View();
    _isSlowMoMode = !_isSlowMoMode;
    if (_rewindImage) {
        _rewindImage->sprite = _isSlowMoMode ? view.rewindButtonSpriteDownSprite : view.rewindButtonSpriteDefaultSprite;
    }
    if (_pauseImage) _pauseImage->sprite = view.pauseButtonSpriteDefaultSprite;
    _isPauseMode = false;
    _time.ToggleSlowMotion();
}

// The counterpart of SlowMotionButton_OnClick. With slow motion lit, a press sets _isPauseMode,
// clears _isSlowMoMode, restores the rewind sprite and then toggles the pause.
void InGameRightPanel::PauseButton_OnClick() {
    PlaySound(SoundName::UiButtonTapOn);
    const InGameRightPanelView& view = View();
    _isPauseMode = !_isPauseMode;
    if (_pauseImage) {
        _pauseImage->sprite = _isPauseMode ? view.pauseButtonSpriteDownSprite : view.pauseButtonSpriteDefaultSprite;
    }
    if (_rewindImage) _rewindImage->sprite = view.rewindButtonSpriteDefaultSprite;
    _isSlowMoMode = false;
    _time.TogglePause();
}

// A press while following frees the camera, whatever is selected. Otherwise FixCamera is called
// for every selected object that still exists, in the order of the selection. The mode turns on
// only if there was at least one, so an empty selection, or one of null references alone, keeps
// the default sprite and brings up the notification.
void InGameRightPanel::CameraButton_OnClick() {
    PlaySound(SoundName::UiButtonTapOn);
    if (!_cameraController) _cameraController = Scenes::FindComponent<CameraController>();
    if (_isCameraFollowMode) {
        if (_cameraController) _cameraController->FreeCamera();
        // Left even when there is no controller, so the button cannot stay stuck in its follow
        // state.
        _isCameraFollowMode = false;
    } else if (SelectionTool::main && _cameraController) {
        for (const Ref<PhysicalBeh>& selected : SelectionTool::main->SelectedObjects()) {
            if (!selected) continue;
            _isCameraFollowMode = true;
            _cameraController->FixCamera(selected->GetTransform());
        }
        // Otherwise the press would seem to do nothing.
        if (!_isCameraFollowMode) NotificationControllerBehaviour::Show(kFollowNeedsSelection);
    }
    // Chosen after both branches from the resulting mode, so the sprite also fits when the press
    // changed nothing.
    if (_cameraImage) {
        _cameraImage->sprite = _isCameraFollowMode ? View().cameraButtonDawnSprite : View().cameraButtonDefaultSprite;
    }
}

void InGameRightPanel::SettingsButton_OnClick() {
    PlaySound(SoundName::UiClickOptionButton);
    Ui().ShowWindow<SettingsWindow>(UiWindowType::SettingsWindow);
}

void InGameRightPanel::DailyButton_OnClick() {
    Ui().ShowWindow<DailyWindow>(UiWindowType::DailyWindow);
}

} // namespace yard
