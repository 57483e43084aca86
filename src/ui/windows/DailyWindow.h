#pragma once

#include "engine/async/Task.h"
#include "shell/configs/DailyConfig.h"
#include "ui/framework/CanvasUiElement.h"

namespace yard {

class ConfigsStorage;
class DailyProgressController;
class DailyProgressSegment;
class DaySlot;
class RectTransform;
class ScrollSnap;

class DailyProgressView final : public Component {
public:
    Ref<RectTransform> barHolder;
    Ref<Transform> segments;

    static void Describe(TypeBuilder<DailyProgressView>& type);
};

class DailyWindowView final : public Component, public IView {
public:
    Ref<Button> backButton, mainDailyButton;
    Ref<RectTransform> dailySlotsRoot;
    Ref<ScrollSnap> scroll;
    Ref<DailyProgressView> progressView;
    Vec2 slotSize{200, 260};
    /// From a claim until the focus moves on to the next day.
    float claimEffectDurationSec = 1;
    /// Of the slot in focus.
    float currentSlotScale = 1;

    static void Describe(TypeBuilder<DailyWindowView>& type);
};

/// The cycle of daily rewards, as a row of slots over a progress bar. Every day that has come can be claimed.
class DailyWindow final : public CanvasUiElement<DailyWindowView> {
public:
    DailyWindow(const ConfigsStorage& configs, DailyProgressController& progress);
    static void Describe(TypeBuilder<DailyWindow>& type);

    const std::vector<Ref<DaySlot>>& DaySlots() const { return _daySlots; }
    /// Today, or tomorrow once today has been claimed.
    int GetLastIndexForFocus() const;
    /// Puts a blank slot at the end of the row.
    void CreateEmptySlot();

private:
    void InitializeInternal() override;
    void OnShowInternal() override;
    void DestroyInternal() override;

    void LoadTemplates();
    void CreateDay(const DailyConfig::DailyData& day, int index);
    void CreateBarCopy(const DailyConfig::DailyData& day, DailyProgressSegment& segment);
    const SceneObject& SlotTemplateFor(const DailyConfig::DailyData& day) const;
    void SetProgress();

    void SelectElement(int index);
    void OnDayClaimed(int index);
    Task<> ScrollToLastElementAfterClaim(float delay, int index);
    void BackButton_OnClick();

    int LastDay() const { return static_cast<int>(_daySlots.size()) - 1; }
    /// The passed days go on growing beyond the cycle; the last day then stays today.
    int Today() const;

    const DailyConfig& _config;
    DailyProgressController& _progress;
    const int _daysCount;
    std::vector<Ref<DaySlot>> _daySlots;
    std::vector<Ref<DailyProgressSegment>> _progressSegments;
    Ref<DaySlot> _lastSelectedSlot;
    Ref<SceneObject> _simpleSlotTemplate, _complexSlotTemplate, _emptySlotTemplate, _progressSegmentTemplate;
};

} // namespace yard
