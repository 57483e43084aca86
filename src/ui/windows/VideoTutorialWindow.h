#pragma once

#include <map>

#include "engine/tween/Tween.h"
#include "shell/configs/VideoTutorialConfig.h"
#include "ui/framework/CanvasUiElement.h"
#include "ui/windows/VideoTutorialView.h"

namespace yard {

class ConfigsStorage;
class VideoTutorialProgressController;

/// Plays one tutorial's clip over and over, until it is skipped, which marks it as watched.
class VideoTutorialWindow final : public CanvasUiElement<VideoTutorialView> {
public:
    VideoTutorialWindow(const ConfigsStorage& configs, VideoTutorialProgressController& progress);
    static void Describe(TypeBuilder<VideoTutorialWindow>& type);

    /// Throws for a type that is not configured.
    void ShowTutorial(VideoTutorialType type);

private:
    void InitializeInternal() override;
    void OnShowInternal() override;
    void PlayHideAnimation(Action done) override;

    void PlayTutorialClip(const std::shared_ptr<VideoClip>& clip);
    void ShowSkipButton();
    Tween SkipButtonShowAnimation();
    void HideSkipButton();
    void ResetView();
    void CloseButton_OnClicked();

    const VideoTutorialConfig& _config;
    VideoTutorialProgressController& _progress;
    std::map<VideoTutorialType, const VideoTutorialConfig::VideoTutorialData*> _tutorials;
    VideoTutorialType _currentType = VideoTutorialType::None;
    std::shared_ptr<RenderTexture> _videoRT;
    Tween _skipButtonShow;
};

} // namespace yard
