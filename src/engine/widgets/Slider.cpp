/*
 * Turns a press or drag into a number and shows it through the anchors of a fill and a handle. A
 * pointer position becomes a place along the track, then a value that Allowed clamps and rounds.
 * Arrange moves the parts in the next layout, which the setters request and BeforeLayout requests
 * for changes that no setter saw.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

void SetAnchorsAlong(RectTransform& rect, int axis, float from, float to) {
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

// A part that is not set counts as in place, so a slider without a handle does not ask for layout
// each time.
bool HasAnchorsAlong(const RectTransform* rect, int axis, float from, float to) {
    return !rect || (rect->AnchorMin()[axis] == from && rect->AnchorMax()[axis] == to);
}

} // namespace

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Control>();
    type.Field("fill", &Slider::fill);
    type.Field("handle", &Slider::handle);
    type.Field("vertical", &Slider::vertical);
    type.Field("min", &Slider::_min);
    type.Field("max", &Slider::_max);
    type.Field("wholeNumbers", &Slider::_wholeNumbers);
    type.Property("value", &Slider::Value, &Slider::SetValueQuietly);
    type.Field("onChange", &Slider::onChange);
}

// The value is stored before the callbacks run, so a listener that reads the slider sees the new
// one.
void Slider::SetValue(float value) {
    value = Allowed(value);
    if (value == _value) return;
    _value = value;
    RelayOut();
    CallBindings(onChange, *this, value);
    changed(value);
}

void Slider::SetValueQuietly(float value) {
    const float before = std::exchange(_value, Allowed(value));
    if (_value != before) RelayOut();
}

void Slider::SetMin(float min) {
    _min = min;
    RelayOut();
    SetValue(_value);
}

// Asks for layout even if the value stays: at value 0.5, raising the maximum from 1 to 2 moves the
// fraction from 0.5 to 0.25, yet SetValue returns early.
void Slider::SetMax(float max) {
    _max = max;
    RelayOut();
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    const bool onHandle = handle && handle->ContainsScreenPoint(event.position);
    // Keeps the handle from jumping: held 10 pixels left of its middle, it stays 10 pixels right
    // of the finger. A press elsewhere has no offset and moves the value at once.
    _grip = onHandle ? Vec2(handle->GetTransform().Position()) - event.position : Vec2(0);
    if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    const RectTransform* moving = handle ? handle.Get() : fill.Get();
    const RectTransform& track = moving && moving->ParentRect() ? *moving->ParentRect() : GetRect();
    const int axis = vertical ? 1 : 0;
    const float at = track.GetTransform().InverseTransformPoint(event.position + _grip)[axis];
    // On a track from -100 to 100, a finger at 50 is three quarters along, which in a range of 0
    // to 10 gives 7.5.
    SetValue(Lerp(_min, _max, InverseLerp(track.LocalRect().Min()[axis], track.LocalRect().Max()[axis], at)));
}

void Slider::Arrange(int axis) {
    if (axis != (vertical ? 1 : 0)) return;
    if (fill) SetAnchorsAlong(*fill, axis, 0, Fraction());
    if (handle) SetAnchorsAlong(*handle, axis, Fraction(), Fraction());
}

void Slider::BeforeLayout() {
    Control::BeforeLayout();
    if (!IsArranged()) RelayOut();
}

bool Slider::IsArranged() const {
    const int axis = vertical ? 1 : 0;
    return HasAnchorsAlong(fill.Get(), axis, 0, Fraction()) &&
           HasAnchorsAlong(handle.Get(), axis, Fraction(), Fraction());
}

float Slider::Allowed(float value) const {
    // NaN would pass through the clamp and differ from itself in every comparison, so the old
    // value stands in for it.
    if (std::isnan(value)) return _value;
    value = Clamp(value, _min, _max);
    return _wholeNumbers ? std::nearbyint(value) : value;
}

} // namespace yard
