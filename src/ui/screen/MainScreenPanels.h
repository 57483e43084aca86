/*
 * Declares three panels of the main screen with their views, and the slot used in the tools row.
 * Each view only holds scene references, while its panel holds the behaviour and reaches the
 * references through View(). The panels receive their services by reference through the
 * constructor, so those services must outlive them. ToolItemSlot is a component of the scene
 * instead, and gets its collaborators later through Init.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "interaction/tools/ToolType.h"
#include "ui/framework/ScreenPartUiElement.h"

namespace yard {

class Animator;
class CameraController;
class DailyProgressController;
class Image;
class MapManager;
class TooltipElement;
class MessageBus;
class RectTransform;
class ShootingManager;
class Sprite;
class TimeService;
class ToolManager;
class VideoTutorialService;
struct EmptyData;

class MainMenuPanelView final : public Component, public IView {
public:
    // All four must be set in the scene, as the panel dereferences them without a check.
    Ref<Button> playButton, mapsButton, dailyButton, tutorialsButton;
    // Optional: without a template no marker is made.
    Ref<SceneObject> dailyGiftTemplate;
    /// Has a bool "HasReward".
    Ref<Animator> dailyGiftAnimator;
    // The marker is created under this transform, so it must be set whenever dailyGiftTemplate is.
    Ref<Transform> dailyGiftTransform;
    Ref<RectTransform> horizontalGroup;

    static void Describe(TypeBuilder<MainMenuPanelView>& type);
};

/// What the player sees first: Play, the maps, the daily rewards and the video tutorials.
class MainMenuPanel final : public ScreenPartUiElement<MainMenuPanelView, Ref<Button>> {
public:
    MainMenuPanel(VideoTutorialService& videoTutorials, MapManager& maps, const DailyProgressController& daily)
        : _videoTutorials(videoTutorials), _maps(maps), _daily(daily) {}
    static void Describe(TypeBuilder<MainMenuPanel>& type);

    // True from the moment a marker is made until the panel is hidden or destroyed.
    bool HasGiftMarker() const { return _giftMarker != nullptr; }

private:
    void InitializeInternal() override;
    void OnShowInternal() override;
    void OnHideInternal() override;
    void DestroyInternal() override;
    void TuneDailyButton();
    void PlayButton_OnClick();
    void MapsButton_OnClick();
    void DailyButton_OnClick();
    void TutorialsButton_OnClick();
    void DestroyGiftMarker();

    VideoTutorialService& _videoTutorials;
    MapManager& _maps;
    const DailyProgressController& _daily;
    // Null while no marker is up. The panel creates the object and must destroy it itself.
    Ref<SceneObject> _giftMarker;
};

class ExtraRightPanelView final : public Component, public IView {
public:
    Ref<RectTransform> verticalGroup;
    Ref<Transform> tooltipHolder;
    Ref<Button> dailyButton;
    // Optional, unlike the other references here: it is tested before each scaling. Its scale runs
    // between 0 and 1.
    Ref<Transform> dailyRoot;

    static void Describe(TypeBuilder<ExtraRightPanelView>& type);
};

/// The daily-reward button with its marker, and the hint bubble.
class ExtraRightPanel final : public ScreenPartUiElement<ExtraRightPanelView, Ref<Button>> {
public:
    explicit ExtraRightPanel(MessageBus& bus) : _bus(bus) {}
    static void Describe(TypeBuilder<ExtraRightPanel>& type);

private:
    void InitializeInternal() override;
    void OnShowInternal() override;
    void OnHideInternal() override;
    void DailyButton_OnClick();
    void ShowTooltip(const EmptyData& message);

    MessageBus& _bus;
    Ref<TooltipElement> _tooltip;
};

/// One entry of the tools row: it chooses its tool and puts the tool's face on the button that opens the row.
class ToolItemSlot final : public Component {
public:
    // Set in the scene, but Init may replace MoveTool with MoveTouchTool.
    ToolType toolType = ToolType::None;
    std::shared_ptr<Sprite> toolSpriteDefault, toolSpriteDown;

    static void Describe(TypeBuilder<ToolItemSlot>& type);
    void Init(ToolManager& tools, Button& openToolsButton, SoundManagerWrapper& sounds, Action selected);
    void ToolButton_OnClick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> _button;
    Ref<Button> _openToolsButton;
    // Null until Init, and tested on each press. _sounds is set in the same call, so that one test
    // covers both.
    ToolManager* _tools = nullptr;
    SoundManagerWrapper* _sounds = nullptr;
    // May be empty; it is tested before the call.
    Action _selected;
};

class InGameRightPanelView final : public Component, public IView {
public:
    Ref<Transform> buttonBlock;
    Ref<RectTransform> verticalGroup;
    Ref<Button> openToolsMenuButton, rewindButton, pauseButton, cameraButton, settingsMenuButton;
    std::shared_ptr<Sprite> rewindButtonSpriteDefaultSprite, rewindButtonSpriteDownSprite;
    std::shared_ptr<Sprite> pauseButtonSpriteDefaultSprite, pauseButtonSpriteDownSprite;
    std::shared_ptr<Sprite> cameraButtonDefaultSprite, cameraButtonDawnSprite;

    static void Describe(TypeBuilder<InGameRightPanelView>& type);
};

/// Time controls, camera follow, settings and the fold-out row of tools.
class InGameRightPanel final : public ScreenPartUiElement<InGameRightPanelView, Ref<Button>> {
public:
    // The local x of the open row. Folded is 0, so the row opens to the left.
    static constexpr float kMoveDistance = -984;
    // Seconds for opening and for closing. It is also the delay before the tutorial on connecting
    // objects, so a change moves both.
    static constexpr float kOpenTime = 0.3f;
    static constexpr float kHidePositionX = 650;
    static constexpr float kShowPositionX = 0;

    InGameRightPanel(ToolManager& tools, TimeService& time, VideoTutorialService& videoTutorials,
                     const ShootingManager& shooting, LoopManager& loop)
        : _tools(tools), _time(time), _videoTutorials(videoTutorials), _shooting(shooting), _loop(loop) {}
    static void Describe(TypeBuilder<InGameRightPanel>& type);

    bool AreToolsUnfolded() const { return _toolsUnfolded; }
    void DailyButton_OnClick();

private:
    void InitializeInternal() override;
    void OnShowInternal() override;
    void OnHideInternal() override;
    // Slots are pressed while the row is open, so the toggle folds it after a choice.
    void OnToolSelected() { ToggleToolMenu(); }
    void ToggleToolMenu();
    void OpenToolMenu();
    void CloseToolMenu();
    void CloseIfShooting();
    void SlowMotionButton_OnClick();
    void PauseButton_OnClick();
    void CameraButton_OnClick();
    void SettingsButton_OnClick();

    ToolManager& _tools;
    TimeService& _time;
    VideoTutorialService& _videoTutorials;
    const ShootingManager& _shooting;
    LoopManager& _loop;
    // Each is null if its button has no target image; the click handlers test for that and still
    // switch the mode.
    Ref<Image> _rewindImage, _pauseImage, _cameraImage;
    Ref<CameraController> _cameraController;
    // Tells which way the row was last sent, not whether it has arrived.
    bool _toolsUnfolded = false;
    bool _isCameraFollowMode = false;
    // Never true together with _isSlowMoMode, since each click handler clears the other's flag.
    bool _isPauseMode = false;
    bool _isSlowMoMode = false;
};

} // namespace yard
