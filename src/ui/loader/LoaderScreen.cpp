/*
 * Moves a shown percentage towards its target once a frame and draws it as a rounded label and a
 * bar. From OnStart until OnDisable, each post-init event of the initialization queue raises the
 * target.
 */
#include "ui/loader/LoaderScreen.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "framework/init_queue/InitializationQueue.h"

namespace yard {

void LoaderScreen::Describe(TypeBuilder<LoaderScreen>& type) {
    type.Field("progressBar", &LoaderScreen::_progressBar);
    type.Field("progress", &LoaderScreen::_progress);
    type.Field("progressText", &LoaderScreen::_progressText);
    type.Field("lerpSpeed", &LoaderScreen::_lerpSpeed);
    type.Field("percentPerService", &LoaderScreen::_percentPerService);
    type.Property("CurrentProgress", &LoaderScreen::CurrentProgress);
    type.Property("TargetProgress", &LoaderScreen::TargetProgress);
}

void LoaderScreen::OnStart() {
    InitializationQueue::Instance().OnServicePostInit += {this, &LoaderScreen::OnOnServicePostInit};
}

void LoaderScreen::OnDisable() {
    InitializationQueue::Instance().OnServicePostInit -= {this, &LoaderScreen::OnOnServicePostInit};
}

void LoaderScreen::OnFrame() {
    // The clamp stops a long frame at the target instead of past it. At speed 10 a frame of 0.02 s
    // closes a fifth of the gap, so 0 becomes 2 when the target is 10.
    _currentProgressPercent =
        Lerp(_currentProgressPercent, _targetProgressPercent, Clamp(Time::Delta() * _lerpSpeed, 0, 1));
    FillProgress(_currentProgressPercent);
}

void LoaderScreen::FillProgress(float percent) {
    percent = Clamp(percent, 0, 100);
    _progressText->text = fmt::format("{}%", std::lround(percent));
    // The right edge is pulled in by the part not yet done: a bar 400 wide at 25 percent gets
    // -300.
    _progress->SetOffsetMax({Lerp(-_progressBar->Size().x, 0, percent / 100), 0});
}

} // namespace yard
