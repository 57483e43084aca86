/*
 * Builds the row of daily rewards with its progress bar and keeps both in step with
 * DailyProgressController. The configured days become pairs of a DaySlot and a
 * DailyProgressSegment, and SetProgress then marks them as claimed, open or locked. A click comes
 * back from a slot through onClick and, if it claims the reward, through onClaim, where the window
 * records the claim and moves the focus on. The slots have to exist before progress is applied,
 * because LastDay and Today are derived from their number.
 */
#include "ui/windows/DailyWindow.h"

#include "catalogue/GameContentNames.h"
#include "engine/assets/Resources.h"
#include "engine/async/Wait.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/economy/DailyProgressController.h"
#include "sound/SoundName.h"
#include "ui/framework/UiManager.h"
#include "ui/widgets/ScrollSnap.h"
#include "ui/windows/DailyProgressSegment.h"
#include "ui/windows/DaySlot.h"

namespace yard {

namespace {

/// The day's name under a segment that shows a copy of its slot sits lower.
constexpr Vec2 kBarCopyTextOffset{0, -30};

// Currency days use the complex slot template and the other kinds the simple one.
bool IsCurrency(DailyConfig::DailySlotType type) {
    return type == DailyConfig::DailySlotType::Coins || type == DailyConfig::DailySlotType::Gems;
}

} // namespace

void DailyProgressView::Describe(TypeBuilder<DailyProgressView>& type) {
    type.Field("BarHolder", &DailyProgressView::barHolder);
    type.Field("Segments", &DailyProgressView::segments);
}

void DailyWindowView::Describe(TypeBuilder<DailyWindowView>& type) {
    type.Field("BackButton", &DailyWindowView::backButton);
    type.Field("MainDailyButton", &DailyWindowView::mainDailyButton);
    type.Field("DailySlotsRoot", &DailyWindowView::dailySlotsRoot);
    type.Field("Scroll", &DailyWindowView::scroll);
    type.Field("ProgressView", &DailyWindowView::progressView);
    type.Field("SlotSize", &DailyWindowView::slotSize);
    type.Field("ClaimEffectDurationSec", &DailyWindowView::claimEffectDurationSec);
    type.Field("CurrentSlotScale", &DailyWindowView::currentSlotScale);
}

// _daysCount is read from _config, which works because members are initialised in the order of
// their declaration and _config comes first. It counts the days of type None too.
DailyWindow::DailyWindow(const ConfigsStorage& configs, DailyProgressController& progress)
    : _config(configs.GetDailyConfig()), _progress(progress), _daysCount(static_cast<int>(_config.dailySlots.size())) {}

void DailyWindow::Describe(TypeBuilder<DailyWindow>& type) {
    type.Base<UiElement>();
    type.Constructor<const ConfigsStorage&, DailyProgressController&>();
    type.Property("FocusIndex", &DailyWindow::GetLastIndexForFocus);
}

void DailyWindow::InitializeInternal() {
    Listen(*View().backButton, {this, &DailyWindow::BackButton_OnClick});
    LoadTemplates();
    for (int index = 0; index < _daysCount; ++index) {
        const DailyConfig::DailyData& day = _config.dailySlots[static_cast<std::size_t>(index)];
        if (day.type != DailyConfig::DailySlotType::None) CreateDay(day, index);
    }
    // Has to match the size that CreateDay gives to the slots.
    View().scroll->itemBaseSize = View().slotSize;
    // Comes after the bar copies exist, because a claimed segment passes its state on to its copy.
    SetProgress();
    WindowElement::InitializeInternal();
}

void DailyWindow::LoadTemplates() {
    _simpleSlotTemplate = Resources::LoadTemplate(GameTemplates::DaySlotSimple);
    _complexSlotTemplate = Resources::LoadTemplate(GameTemplates::DaySlotComplex);
    _emptySlotTemplate = Resources::LoadTemplate(GameTemplates::DaySlotEmpty);
    _progressSegmentTemplate = Resources::LoadTemplate(GameTemplates::DailyProgressSegment);
}

const SceneObject& DailyWindow::SlotTemplateFor(const DailyConfig::DailyData& day) const {
    return IsCurrency(day.type) ? *_complexSlotTemplate : *_simpleSlotTemplate;
}

// Adds one slot and one segment together, so the two lists keep the same length.
void DailyWindow::CreateDay(const DailyConfig::DailyData& day, int index) {
    auto* segment =
        Ui().CreateUiElement<DailyProgressSegment>(*_progressSegmentTemplate, *View().progressView->segments);
    Transform& row = View().scroll->RequireComponent<ScrollView>().content->GetTransform();
    // Both handlers are set in this callback because DaySlot::InitializeInternal connects its
    // button just when onClick is already there.
    auto* slot = Ui().CreateUiElement<DaySlot>(SlotTemplateFor(day), row, [this, &day, index](DaySlot& created) {
        created.SetData(day);
        created.onClick = {this, [this, index] { SelectElement(index); }};
        created.onClaim = {this, [this, index] { OnDayClaimed(index); }};
    });
    slot->SetSize(View().slotSize);
    if (day.isInProgressBar) {
        CreateBarCopy(day, *segment);
    } else {
        segment->SetDayText("");
    }
    _daySlots.emplace_back(*slot);
    _progressSegments.emplace_back(*segment);
}

// The copy is for display. It gets data but no onClick, so its button is connected to nothing, and
// its own day text is hidden because the segment shows the name instead.
void DailyWindow::CreateBarCopy(const DailyConfig::DailyData& day, DailyProgressSegment& segment) {
    auto* copy = Ui().CreateUiElement<DaySlot>(SlotTemplateFor(day), segment.GetSceneObject().GetTransform(),
                                               [&day](DaySlot& created) { created.SetData(day); });
    copy->SetScale(day.scaleFactorInProgressBar);
    copy->SetInteractable(false);
    copy->SetActiveDayText(false);
    segment.SetDayText(day.name);
    segment.SetDayTextDelta(kBarCopyTextOffset);
    // Lets the segment's SetClaimed reach the copy.
    segment.daySlot = *copy;
}

// The blank slot is not entered in _daySlots, so LastDay and the focus do not count it.
void DailyWindow::CreateEmptySlot() {
    Transform& row = View().scroll->RequireComponent<ScrollView>().content->GetTransform();
    SceneObject& empty = Instantiate(*_emptySlotTemplate, &row);
    RectTransform::Of(empty).SetSize(View().slotSize);
}

// With 7 slots, 9 passed days give 6, the last index. Without slots LastDay is -1, and std::max
// raises the upper bound to 0, because std::clamp needs a lower bound that is not above the upper
// one.
int DailyWindow::Today() const {
    // A player who keeps coming back passes the end of the cycle before the next one begins.
    return std::clamp(_progress.PassedDays(), 0, std::max(LastDay(), 0));
}

void DailyWindow::SetProgress() {
    // The LastDay compared here belongs to the controller, not to the window. Init may change the
    // progress, so this comes before Today and the claims are read.
    if (_progress.LastEnteredDay() > _progress.LastDay()) _progress.Init(_daysCount);
    if (_daySlots.empty()) return;
    const int today = Today();
    for (int day = 0; day <= today; ++day) {
        DaySlot& slot = *_daySlots[static_cast<std::size_t>(day)];
        DailyProgressSegment& segment = *_progressSegments[static_cast<std::size_t>(day)];
        if (_progress.IsRewardClaimed(day)) {
            slot.SetClaimed();
            segment.SetClaimed();
        } else {
            // Days before today that were not claimed are unlocked as well, so a missed reward can
            // still be collected.
            slot.Unlock();
            // The loop ends at today, so this closes just today's segment: with today at 3,
            // segments 0 to 2 open and 3 stays closed until it is claimed.
            segment.SetLock(day >= today);
        }
    }
    // The focus can be tomorrow's slot, which is locked right after this; Lock leaves the scale as
    // it is.
    _daySlots[static_cast<std::size_t>(GetLastIndexForFocus())]->SetScale(View().currentSlotScale);
    for (int day = today + 1; day <= LastDay(); ++day) _daySlots[static_cast<std::size_t>(day)]->Lock();
}

// With 7 slots and today at 2, the result is 2 before the claim and 3 after it. On the last day it
// stays 6, as there is no slot to move on to.
int DailyWindow::GetLastIndexForFocus() const {
    const int today = Today();
    if (today < 0 || _daySlots.empty()) return 0;
    if (!_progress.IsRewardClaimed(today)) return today;
    return today < LastDay() ? today + 1 : today;
}

void DailyWindow::OnShowInternal() {
    WindowElement::OnShowInternal();
    View().scroll->JumpToElement(GetLastIndexForFocus());
}

// On the first click there is no earlier slot to unselect.
void DailyWindow::SelectElement(int index) {
    if (_lastSelectedSlot) _lastSelectedSlot->Unselect();
    _lastSelectedSlot = _daySlots.at(static_cast<std::size_t>(index));
}

// Called at the end of DaySlot::Claim, when the slot is already marked and the reward granted.
// What remains is to open the segment and record the claim in the controller.
void DailyWindow::OnDayClaimed(int index) {
    _progressSegments.at(static_cast<std::size_t>(index))->SetClaimed();
    _progress.ClaimReward(index);
    // The task is not awaited, so the handler returns without waiting for the delay.
    ScrollToLastElementAfterClaim(View().claimEffectDurationSec, index);
}

Task<> DailyWindow::ScrollToLastElementAfterClaim(float delay, int index) {
    const int today = _progress.PassedDays();
    // The focus moves just when today's own reward was claimed and another day follows. With 7
    // slots and today at 2, claiming day 2 moves to 3, while claiming the missed day 0 moves
    // nothing. PassedDays is used unclamped here; a value beyond the cycle ends at the first test.
    if (today >= LastDay() || today != index) co_return;
    // The task ends with the window, so a window closed meanwhile is not touched.
    co_await Wait::RealSeconds(delay);
    if (IsDestroyed()) co_return;
    _daySlots.at(static_cast<std::size_t>(today + 1))->SetScale(View().currentSlotScale);
    _daySlots.at(static_cast<std::size_t>(today))->SetScale(1);
    // Rebuilt before the scroll, so that the target position is taken with the new scales.
    RebuildLayout(View().scroll->RequireComponent<ScrollView>().content->Owner());
    View().scroll->ScrollToElement(today + 1);
}

void DailyWindow::BackButton_OnClick() {
    PlaySound(SoundName::UiClickButtonBack);
    Ui().CloseWindow(UiWindowType::DailyWindow);
}

void DailyWindow::DestroyInternal() {
    for (const Ref<DaySlot>& slot : _daySlots) {
        if (slot) Ui().CloseUiElement(*slot);
    }
    for (const Ref<DailyProgressSegment>& segment : _progressSegments) {
        if (segment) Ui().CloseUiElement(*segment);
    }
    _daySlots.clear();
    _progressSegments.clear();
    WindowElement::DestroyInternal();
}

} // namespace yard
