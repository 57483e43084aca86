#pragma once

#include "shell/configs/VideoTutorialConfig.h"
#include "ui/framework/UiElementBase.h"
#include "ui/windows/VideoTutorialView.h"

namespace yard {

class VideoTutorialProgressController;

/// One page of the tutorial history.
class VideoTutorialPlayer final : public UiElementBase<VideoTutorialView> {
public:
    explicit VideoTutorialPlayer(VideoTutorialProgressController& progress) : _progress(progress) {}
    static void Describe(TypeBuilder<VideoTutorialPlayer>& type);

    /// Before it is initialised.
    void SetData(std::shared_ptr<RenderTexture> texture, const VideoTutorialConfig::VideoTutorialData& tutorial);
    /// Also marks the tutorial as watched.
    void PlayTutorialClip();
    void Stop();

private:
    void InitializeInternal() override;
    void OnHideInternal() override;

    VideoTutorialProgressController& _progress;
    VideoTutorialConfig::VideoTutorialData _data;
    std::shared_ptr<RenderTexture> _videoRT;
};

class VideoTutorialsTickView final : public Component, public IView {
public:
    Ref<Image> activeImage;

    static void Describe(TypeBuilder<VideoTutorialsTickView>& type);
};

/// The dot that stands for one page.
class VideoTutorialTick final : public UiElementBase<VideoTutorialsTickView> {
public:
    static void Describe(TypeBuilder<VideoTutorialTick>& type);

    void Enable(bool isInFocus);
};

} // namespace yard
