/*
 * Keeps a toggle's state, its two marks and the other toggles of its group in step. Clicks and
 * SetOn pass through SetOnQuietly, which updates the marks and has the group switch the others off
 * before this toggle's own callbacks run.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/SceneObject.h"

namespace yard {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Control>();
    type.Field("onMark", &Toggle::onMark);
    type.Field("offMark", &Toggle::offMark);
    type.Field("group", &Toggle::_group);
    type.Property("isOn", &Toggle::IsOn, &Toggle::SetOnQuietly);
    type.Field("onChange", &Toggle::onChange);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    SetOnQuietly(on);
    CallBindings(onChange, *this, on);
    changed(on);
}

void Toggle::SetOnQuietly(bool on) {
    _isOn = on;
    if (IsCreated()) ShowMarks();
    // A group read from a template is not joined until OnCreate, so membership is checked first.
    // The others go off through SetOn and do raise their events, even when this change is quiet.
    if (on && _group && _group->Has(*this)) _group->SwitchOffAllBut(*this);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // Leaving first prevents a double entry when OnCreate passes the group that is already set.
    if (_group) std::erase(_group->_toggles, this);
    _group = group;
    if (!_group) return;
    _group->_toggles.emplace_back(this);
    if (_isOn) _group->SwitchOffAllBut(*this);
}

void Toggle::OnClick(const PointerEvent&) {
    // This holds for taps alone; code can still switch the last toggle off with SetOn.
    const bool mustStayOn = _isOn && _group && !_group->allowNone;
    if (IsUsable() && !mustStayOn) SetOn(!_isOn);
}

void Toggle::OnCreate() {
    Control::OnCreate();
    SetGroup(_group);
    ShowMarks();
}

void Toggle::ShowMarks() const {
    if (onMark) onMark->SetActive(_isOn);
    if (offMark) offMark->SetActive(!_isOn);
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Field("allowNone", &ToggleGroup::allowNone);
}

Toggle* ToggleGroup::Chosen() const {
    for (Toggle* toggle : _toggles) {
        if (toggle && toggle->IsOn()) return toggle;
    }
    return nullptr;
}

bool ToggleGroup::Has(const Toggle& toggle) const {
    return std::find(_toggles.begin(), _toggles.end(), &toggle) != _toggles.end();
}

void ToggleGroup::SwitchOffAllBut(const Toggle& chosen) {
    std::erase(_toggles, nullptr);
    // Walks a copy, because SetOn runs listeners that may join or leave the group and so change
    // the list.
    for (Toggle* toggle : std::vector(_toggles)) {
        if (toggle && toggle != &chosen) toggle->SetOn(false);
    }
}

} // namespace yard
