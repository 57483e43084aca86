#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "ui/framework/UiInterfaces.h"

namespace yard {

class Button;
class CanvasGroup;
class Image;
class Label;
class RawImage;
class RenderTexture;
class VideoClip;
class VideoPlayer;

/// The widgets of the tutorial window, and of each page of the history, which has no skip button.
class VideoTutorialView final : public Component, public IView {
public:
    Ref<RawImage> videoImage;
    Ref<VideoPlayer> videoPlayer;
    Ref<Image> background;
    Ref<Button> skipButton;
    Ref<Label> tutorialName;
    Ref<CanvasGroup> skipButtonCanvasGroup;
    float skipButtonShowDelay = 2;
    float fadeDuration = 0.5f;
    float videoFadeValue = 1;

    static void Describe(TypeBuilder<VideoTutorialView>& type);

    /// Has the player draw into `texture` and the image show it.
    void Connect(const std::shared_ptr<RenderTexture>& texture);
    void PlayLooping(const std::shared_ptr<VideoClip>& clip);
};

} // namespace yard
