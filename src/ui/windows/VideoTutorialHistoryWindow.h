/*
 * Shows the configured tutorials side by side and lets the arrows or a snap of the scroll choose
 * which one plays. Pages and ticks are created once at initialization, and each snap moves
 * playback and the active tick to the new page.
 */
#pragma once

#include "ui/framework/CanvasUiElement.h"

namespace yard {

class ConfigsStorage;
class KelpAdvertisingManager;
class RawImage;
class ScrollSnap;
class VideoTutorialConfig;
class VideoTutorialPlayer;
class VideoTutorialTick;

class VideoTutorialsHistoryView final : public Component, public IView {
public:
    Ref<SceneObject> tutorialPlayerTemplate, tutorialTickTemplate;
    Ref<RawImage> playerImage;
    Vec2 playerResolution{0};
    Ref<ScrollSnap> scroll;
    Ref<Transform> ticks;
    Ref<Button> leftArrow, closeButton, rightArrow;

    static void Describe(TypeBuilder<VideoTutorialsHistoryView>& type);
};

/// Every tutorial as a page of a row; the page in focus plays. Closing only hides it, so it reopens where it was.
class VideoTutorialHistoryWindow final : public CanvasUiElement<VideoTutorialsHistoryView> {
public:
    VideoTutorialHistoryWindow(const ConfigsStorage& configs, KelpAdvertisingManager& advertising);
    static void Describe(TypeBuilder<VideoTutorialHistoryWindow>& type);

private:
    void InitializeInternal() override;
    void OnShowInternal() override;
    void PlayHideAnimation(Action done) override;
    void DestroyInternal() override;

    void CreatePages();
    void PlayTutorial(int page);
    void SetActiveTick(int page);

    void ScrollLeft();
    void ScrollRight();
    void CloseButton_OnClicked();

    const VideoTutorialConfig& _config;
    KelpAdvertisingManager& _advertising;
    // Filled together with _ticks, so one index stands for the same tutorial in both.
    std::vector<Ref<VideoTutorialPlayer>> _players;
    std::vector<Ref<VideoTutorialTick>> _ticks;
    // The page that PlayTutorial stops when another takes over, and that hiding the window stops.
    Ref<VideoTutorialPlayer> _currentPlayer;
    // Set on closing and read on the next show.
    int _lastIndex = 0;
};

} // namespace yard
