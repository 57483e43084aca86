#pragma once

#include "engine/widgets/Control.h"

namespace yard {

/// Picks a number in a range. The value is clamped and rounded whenever it or the range is set, so a template gives it
/// after the range.
class Slider final : public Control, public IDragHandler {
public:
    /// Each moves within its parent's rectangle, by its anchors.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    /// Bottom to top in place of left to right.
    bool vertical = false;
    Event<float> changed;
    Bindings onChange;

    static void Describe(TypeBuilder<Slider>& type);

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueQuietly(float value);
    float Min() const { return _min; }
    void SetMin(float min);
    float Max() const { return _max; }
    void SetMax(float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    /// The value's place in the range, 0..1.
    float Fraction() const { return InverseLerp(_min, _max, _value); }

    void OnPointerDown(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void Arrange(int axis) override;
    /// The range's fields may have changed, and so may the anchors that Arrange gives.
    void BeforeLayout() override;

private:
    float Allowed(float value) const;
    bool IsArranged() const;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    /// From the finger to the middle of the handle it holds, in screen pixels.
    Vec2 _grip{0};
};

} // namespace yard
