#pragma once

#include "ui/framework/UiElementBase.h"

namespace yard {

class DaySlot;
class Image;
class Label;

class DailyProgressSegmentView final : public Component, public IView {
public:
    Ref<Image> closedImage;
    Ref<Label> dayText;

    static void Describe(TypeBuilder<DailyProgressSegmentView>& type);
};

/// One day's piece of the bar under the daily rewards. It starts closed.
class DailyProgressSegment final : public UiElementBase<DailyProgressSegmentView> {
public:
    /// The small copy of the day's slot that some days show in the bar.
    Ref<DaySlot> daySlot;

    static void Describe(TypeBuilder<DailyProgressSegment>& type);

    void SetLock(bool isLocked);
    void SetDayText(const std::string& text);
    void SetDayTextDelta(Vec2 offset);
    /// Opens it, and shows its copy as claimed.
    void SetClaimed();
};

} // namespace yard
