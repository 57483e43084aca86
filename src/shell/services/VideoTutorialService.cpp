/*
 * Opens tutorial windows at once or after a delay, with at most one delayed tutorial pending. The
 * shared cancellation source ties the calls together: a new request cancels the wait of the one
 * before.
 */
#include "shell/services/VideoTutorialService.h"

#include "engine/async/Wait.h"
#include "shell/economy/ProgressControllers.h"
#include "ui/framework/UiManager.h"
#include "ui/windows/VideoTutorialWindow.h"

namespace yard {

void VideoTutorialService::Describe(TypeBuilder<VideoTutorialService>& type) {
    type.Constructor<UiManager&, const VideoTutorialProgressController&>();
}

void VideoTutorialService::ShowTutorial(VideoTutorialType type, bool showExactly) {
    // Returns before the cancelling, so asking for a watched tutorial does not disturb one that is
    // pending.
    if (IsTutorialComplete(type) && !showExactly) return;
    CancelPrevTutorial();
    _uiManager.ShowWindow<VideoTutorialWindow>(UiWindowType::TutorialWindow)->ShowTutorial(type);
}

Task<> VideoTutorialService::ShowTutorialLater(VideoTutorialType type, float delay) {
    CancelPrevTutorial();
    co_await Wait::RealSeconds(delay, _cancellation.Token());
    // Whether it has been watched is checked only now, so a tutorial completed during the delay is
    // not opened.
    ShowTutorial(type);
}

void VideoTutorialService::CancelPrevTutorial() {
    // A fresh source is put in place before the old one is cancelled, so tokens taken from now on
    // are unaffected.
    std::exchange(_cancellation, {}).Cancel();
}

bool VideoTutorialService::IsTutorialComplete(VideoTutorialType type) const {
    const auto* entry = _progress.GetTutorialProgress(type);
    return !entry || entry->isComplete;
}

} // namespace yard
