#pragma once

#include "engine/async/Task.h"
#include "shell/configs/TutorialTypes.h"

namespace yard {

class UiManager;
class VideoTutorialProgressController;

/// Opens the window of a video tutorial, unless the player has watched that one.
class VideoTutorialService final : public Object {
public:
    VideoTutorialService(UiManager& uiManager, const VideoTutorialProgressController& progress)
        : _uiManager(uiManager), _progress(progress) {}
    static void Describe(TypeBuilder<VideoTutorialService>& type);

    /// With `showExactly`, also one that has been watched.
    void ShowTutorial(VideoTutorialType type, bool showExactly = false);
    /// After real seconds, unless another tutorial is asked for meanwhile.
    Task<> ShowTutorialLater(VideoTutorialType type, float delay);
    void CancelPrevTutorial();
    /// True also for a type that has no video.
    bool IsTutorialComplete(VideoTutorialType type) const;

private:
    UiManager& _uiManager;
    const VideoTutorialProgressController& _progress;
    CancellationSource _cancellation;
};

} // namespace yard
