// The window that plays one video tutorial, and the history of all of them.

#include "engine/async/Wait.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetTweens.h"
#include "framework/helpers/Errors.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/economy/ProgressControllers.h"
#include "sound/SoundName.h"
#include "ui/framework/UiManager.h"
#include "ui/widgets/ScrollSnap.h"
#include "ui/windows/VideoTutorialHistoryWindow.h"
#include "ui/windows/VideoTutorialPlayer.h"
#include "ui/windows/VideoTutorialWindow.h"

namespace yard {

void VideoTutorialView::Describe(TypeBuilder<VideoTutorialView>& type) {
    type.Field("VideoImage", &VideoTutorialView::videoImage);
    type.Field("VideoPlayer", &VideoTutorialView::videoPlayer);
    type.Field("Background", &VideoTutorialView::background);
    type.Field("SkipButton", &VideoTutorialView::skipButton);
    type.Field("TutorialName", &VideoTutorialView::tutorialName);
    type.Field("SkipButtonCanvasGroup", &VideoTutorialView::skipButtonCanvasGroup);
    type.Field("SkipButtonShowDelay", &VideoTutorialView::skipButtonShowDelay);
    type.Field("FadeDuration", &VideoTutorialView::fadeDuration);
    type.Field("VideoFadeValue", &VideoTutorialView::videoFadeValue);
}

void VideoTutorialView::Connect(const std::shared_ptr<RenderTexture>& texture) {
    videoPlayer->targetTexture = texture;
    // Activating the object must not start playback by itself; PlayLooping is where the player is
    // started.
    videoPlayer->playOnEnable = false;
    videoImage->texture = texture;
}

// Both callers test the clip for null first. A looping clip does not end by itself, so each owner
// stops the player when it hides.
void VideoTutorialView::PlayLooping(const std::shared_ptr<VideoClip>& clip) {
    videoPlayer->SetClip(clip);
    videoPlayer->looping = true;
    videoPlayer->Play();
}

VideoTutorialWindow::VideoTutorialWindow(const ConfigsStorage& configs, VideoTutorialProgressController& progress)
    : _config(configs.GetVideoTutorialConfig()), _progress(progress) {}

void VideoTutorialWindow::Describe(TypeBuilder<VideoTutorialWindow>& type) {
    type.Base<UiElement>();
    // These types repeat the constructor's parameters in order, so a change to one needs the same
    // change to the other.
    type.Constructor<const ConfigsStorage&, VideoTutorialProgressController&>();
}

void VideoTutorialWindow::InitializeInternal() {
    WindowElement::InitializeInternal();
    _videoRT = _config.videoRt;
    // The map holds pointers into the config's own list, so that list must outlive the window and
    // its elements must not move. For a type that occurs twice, emplace keeps the first entry and
    // reports false, which ends the initialization with an error.
    for (const VideoTutorialConfig::VideoTutorialData& tutorial : _config.videoTutorials) {
        if (!_tutorials.emplace(tutorial.videoTutorialTypeType, &tutorial).second) {
            throw ArgumentError(fmt::format("Two video tutorials of {}", EnumName(tutorial.videoTutorialTypeType)));
        }
    }
    View().Connect(_videoRT);
    ResetView();
    Listen(*View().skipButton, {this, &VideoTutorialWindow::CloseButton_OnClicked});
}

// The lookup comes before any change, so when it throws, _currentType and the running clip stay as
// they were. The stored type is what OnShowInternal replays and what CloseButton_OnClicked marks
// as watched.
void VideoTutorialWindow::ShowTutorial(VideoTutorialType type) {
    const auto tutorial = _tutorials.find(type);
    if (tutorial == _tutorials.end()) {
        throw KeyNotFoundError(fmt::format("Can't find tutorial with videoTutorialTypeType = {}", EnumName(type)));
    }
    _currentType = type;
    // The label is optional in this window, while VideoTutorialPlayer, which uses the same view
    // type, needs it.
    if (View().tutorialName) View().tutorialName->text = tutorial->second->name;
    PlayTutorialClip(tutorial->second->videoClip);
}

// While _currentType is None no tutorial has been asked for, and nothing plays. Later shows start
// the clip, the fade and the skip delay over again.
void VideoTutorialWindow::OnShowInternal() {
    WindowElement::OnShowInternal();
    // A window that was covered by another comes back with its clip and its way out.
    if (_currentType != VideoTutorialType::None) ShowTutorial(_currentType);
}

// Restarts the whole presentation, even over a running tutorial: the image turns transparent and
// fades in, and the skip button is hidden and has to wait out its delay again.
void VideoTutorialWindow::PlayTutorialClip(const std::shared_ptr<VideoClip>& clip) {
    VideoTutorialView& view = View();
    view.videoImage->color.a = 0;
    tweens::Fade(*view.videoImage, 1, view.fadeDuration).Tagged(this);
    HideSkipButton();
    // Without its recording the window still offers the way out.
    if (clip) {
        view.PlayLooping(clip);
    } else {
        // Ends a clip left from an earlier tutorial, which would otherwise go on playing under
        // this one's name.
        view.videoPlayer->Stop();
    }
    ShowSkipButton();
}

void VideoTutorialWindow::ShowSkipButton() {
    // Drops a sequence that is still under way, so that two never drive the same button.
    _skipButtonShow.Kill();
    _skipButtonShow = SkipButtonShowAnimation();
}

// Joins the wait, the fade and the unlocking into one sequence. With the view's default values of
// 2 and 0.5, the button begins to appear at 2 and accepts clicks from 2.5, because interactable is
// set only after the fade.
Tween VideoTutorialWindow::SkipButtonShowAnimation() {
    VideoTutorialView& view = View();
    CanvasGroup& group = *view.skipButtonCanvasGroup;
    // A tween belongs to the window's widgets, so it ends with them.
    return tweens::Sequence()
        .Pause(view.skipButtonShowDelay)
        .Append(tweens::Fade(group, 1, view.fadeDuration))
        .Call({this, [this] { View().skipButtonCanvasGroup->interactable = true; }})
        .Tagged(this);
}

// The pending sequence goes first; left running, it would fade the button back in and unlock it.
// This also runs during initialization, when _skipButtonShow is still a default Tween.
void VideoTutorialWindow::HideSkipButton() {
    _skipButtonShow.Kill();
    CanvasGroup& group = *View().skipButtonCanvasGroup;
    group.alpha = 0;
    group.interactable = false;
}

void VideoTutorialWindow::ResetView() {
    HideSkipButton();
    View().videoPlayer->Stop();
}

// The caller's callback may be empty, and runs before the clean-up. ResetView then stops the
// player before the texture it draws into is released. That texture belongs to the config and is
// also the one the history pages use.
void VideoTutorialWindow::PlayHideAnimation(Action done) {
    WindowElement::PlayHideAnimation({this, [this, done] {
                                          if (done) done();
                                          ResetView();
                                          if (_videoRT) _videoRT->Release();
                                      }});
}

void VideoTutorialWindow::CloseButton_OnClicked() {
    PlaySound(SoundName::UiClickButtonBack);
    Ui().CloseWindow(UiWindowType::TutorialWindow);
    // Progress is set before the completed count is read, so the event carries the count as it
    // stands after this tutorial.
    _progress.SetProgress(_currentType, true);
    AnalyticsManager().SendTutorialWindowOpen(TutorialPlacement::TutorialWindowPlay, _currentType,
                                              _progress.GetCompletedTutorialsCount());
}

void VideoTutorialPlayer::Describe(TypeBuilder<VideoTutorialPlayer>& type) {
    type.Base<UiElement>();
    type.Constructor<VideoTutorialProgressController&>();
}

// Stores what InitializeInternal reads, which is why CreatePages calls it from the callback it
// hands to CreateUiElement. The tutorial data is copied, while the texture stays shared with the
// other pages.
void VideoTutorialPlayer::SetData(std::shared_ptr<RenderTexture> texture,
                                  const VideoTutorialConfig::VideoTutorialData& tutorial) {
    _videoRT = std::move(texture);
    _data = tutorial;
}

void VideoTutorialPlayer::InitializeInternal() {
    View().Connect(_videoRT);
    View().tutorialName->text = _data.name;
    UiElementBase::InitializeInternal();
}

void VideoTutorialPlayer::PlayTutorialClip() {
    if (_data.videoClip) View().PlayLooping(_data.videoClip);
    const VideoTutorialType type = _data.videoTutorialTypeType;
    const auto* progress = _progress.GetTutorialProgress(type);
    // A tutorial without a progress entry, or one already complete, is played but not recorded or
    // reported again.
    if (!progress || progress->isComplete) return;
    _progress.SetProgress(type, true);
    AnalyticsManager().SendTutorialWindowOpen(TutorialPlacement::TutorialWindowMenu, type,
                                              _progress.GetCompletedTutorialsCount());
}

void VideoTutorialPlayer::Stop() {
    View().videoPlayer->Stop();
}

// A hidden page must not go on drawing into the texture that the other pages share.
void VideoTutorialPlayer::OnHideInternal() {
    UiElementBase::OnHideInternal();
    Stop();
}

void VideoTutorialsTickView::Describe(TypeBuilder<VideoTutorialsTickView>& type) {
    type.Field("ActiveImage", &VideoTutorialsTickView::activeImage);
}

void VideoTutorialTick::Describe(TypeBuilder<VideoTutorialTick>& type) {
    type.Base<UiElement>();
    type.Constructor<>();
}

void VideoTutorialTick::Enable(bool isInFocus) {
    View().activeImage->Owner().SetActive(isInFocus);
}

void VideoTutorialsHistoryView::Describe(TypeBuilder<VideoTutorialsHistoryView>& type) {
    type.Field("TutorialPlayerTemplate", &VideoTutorialsHistoryView::tutorialPlayerTemplate);
    type.Field("TutorialTickTemplate", &VideoTutorialsHistoryView::tutorialTickTemplate);
    type.Field("PlayerImage", &VideoTutorialsHistoryView::playerImage);
    type.Field("PlayerResolution", &VideoTutorialsHistoryView::playerResolution);
    type.Field("Scroll", &VideoTutorialsHistoryView::scroll);
    type.Field("Ticks", &VideoTutorialsHistoryView::ticks);
    type.Field("LeftArrow", &VideoTutorialsHistoryView::leftArrow);
    type.Field("CloseButton", &VideoTutorialsHistoryView::closeButton);
    type.Field("RightArrow", &VideoTutorialsHistoryView::rightArrow);
}

VideoTutorialHistoryWindow::VideoTutorialHistoryWindow(const ConfigsStorage& configs,
                                                       KelpAdvertisingManager& advertising)
    : _config(configs.GetVideoTutorialConfig()), _advertising(advertising) {}

void VideoTutorialHistoryWindow::Describe(TypeBuilder<VideoTutorialHistoryWindow>& type) {
    type.Base<UiElement>();
    type.Constructor<const ConfigsStorage&, KelpAdvertisingManager&>();
}

void VideoTutorialHistoryWindow::InitializeInternal() {
    WindowElement::InitializeInternal();
    VideoTutorialsHistoryView& view = View();
    Listen(*view.leftArrow, {this, &VideoTutorialHistoryWindow::ScrollLeft});
    Listen(*view.rightArrow, {this, &VideoTutorialHistoryWindow::ScrollRight});
    Listen(*view.closeButton, {this, &VideoTutorialHistoryWindow::CloseButton_OnClicked});
    view.scroll->onSnap += {this, &VideoTutorialHistoryWindow::PlayTutorial};
    // Undoes the subscription above with the same object and method. The scroll is captured as a
    // Ref of its own and tested, so the removal is skipped if it is already gone.
    Keep(Subscription([this, scroll = view.scroll] {
        if (scroll) scroll->onSnap -= {this, &VideoTutorialHistoryWindow::PlayTutorial};
    }));
    // Should a snap arrive before the pages exist, the range check in PlayTutorial turns it away.
    CreatePages();
}

// Creates one page and one tick for each tutorial in config order, which keeps the indexes of
// _players and _ticks aligned. Every page receives the same render texture, so only one of them
// should play at a time.
void VideoTutorialHistoryWindow::CreatePages() {
    VideoTutorialsHistoryView& view = View();
    Transform& row = view.scroll->RequireComponent<ScrollView>().content->GetTransform();
    for (const VideoTutorialConfig::VideoTutorialData& tutorial : _config.videoTutorials) {
        auto* page = Ui().CreateUiElement<VideoTutorialPlayer>(
            *view.tutorialPlayerTemplate, row,
            [this, &tutorial](VideoTutorialPlayer& created) { created.SetData(_config.videoRt, tutorial); });
        _players.emplace_back(*page);
        _ticks.emplace_back(*Ui().CreateUiElement<VideoTutorialTick>(*view.tutorialTickTemplate, *view.ticks));
    }
}

void VideoTutorialHistoryWindow::OnShowInternal() {
    // Without pages the upper bound would be -1, below the lower bound of 0, which std::clamp does
    // not allow. With 5 pages, a stored index of 7 would become 4.
    if (!_players.empty()) {
        _lastIndex = std::clamp(_lastIndex, 0, static_cast<int>(_players.size()) - 1);
        // Set here already, so that hiding the window has a page to stop even if no snap has come
        // in.
        _currentPlayer = _players[static_cast<std::size_t>(_lastIndex)];
        View().scroll->ScrollToElement(_lastIndex);
    }
    WindowElement::OnShowInternal();
}

// Handles onSnap from the scroll. An index outside the list is ignored, which also covers an empty
// list.
void VideoTutorialHistoryWindow::PlayTutorial(int page) {
    if (page < 0 || page >= static_cast<int>(_players.size())) return;
    const Ref<VideoTutorialPlayer> previous = _currentPlayer;
    _currentPlayer = _players[static_cast<std::size_t>(page)];
    // The old page stops before the new one starts, since both draw into one texture. A snap back
    // to the same page skips the stop and goes straight to playing.
    if (previous && previous != _currentPlayer) previous->Stop();
    _currentPlayer->PlayTutorialClip();
    SetActiveTick(page);
}

// Sets every tick and not just the two that change, so no earlier state has to be known. For page
// 2 of 4, ticks 0, 1 and 3 go off and tick 2 goes on.
void VideoTutorialHistoryWindow::SetActiveTick(int page) {
    for (std::size_t index = 0; index < _ticks.size(); ++index) {
        if (_ticks[index]) _ticks[index]->Enable(static_cast<int>(index) == page);
    }
}

// Only moves the scroll; playback and ticks follow from onSnap through PlayTutorial. On page 0 it
// does nothing.
void VideoTutorialHistoryWindow::ScrollLeft() {
    const int current = View().scroll->CurrentIndex();
    if (current > 0) View().scroll->ScrollToElement(current - 1);
}

void VideoTutorialHistoryWindow::ScrollRight() {
    const int current = View().scroll->CurrentIndex();
    // With 4 pages the last index is 3, and 3 + 1 < 4 is false, so the row does not wrap round.
    if (current + 1 < static_cast<int>(_players.size())) View().scroll->ScrollToElement(current + 1);
}

void VideoTutorialHistoryWindow::CloseButton_OnClicked() {
    // Remembers the page that OnShowInternal scrolls back to.
    _lastIndex = View().scroll->CurrentIndex();
    PlaySound(SoundName::UiClickButtonBack);
    Ui().HideWindow(UiWindowType::TutorialHistoryWindow);
    _advertising.TryShowAdByModule(AdModule::Interstitial, CustomAdPlacementType::Tutorial);
}

// The clip stops before the hide animation begins, and the shared texture is released only in the
// callback, after the caller's own.
void VideoTutorialHistoryWindow::PlayHideAnimation(Action done) {
    if (_currentPlayer) _currentPlayer->Stop();
    WindowElement::PlayHideAnimation({this, [this, done] {
                                          if (done) done();
                                          if (_config.videoRt) _config.videoRt->Release();
                                      }});
}

// Ticks and pages are destroyed before the base window, each tested because it may already be
// gone. With the lists cleared, a late call to PlayTutorial finds no valid page and returns.
void VideoTutorialHistoryWindow::DestroyInternal() {
    for (const Ref<VideoTutorialTick>& tick : _ticks) {
        if (tick) tick->Destroy();
    }
    for (const Ref<VideoTutorialPlayer>& page : _players) {
        if (page) page->Destroy();
    }
    _ticks.clear();
    _players.clear();
    WindowElement::DestroyInternal();
}

} // namespace yard
