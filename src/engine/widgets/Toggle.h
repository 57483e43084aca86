#pragma once

#include "engine/widgets/Control.h"

namespace yard {

class ToggleGroup;

/// A check box, switch or radio button.
class Toggle final : public Control {
public:
    /// Active only while it is on, and only while it is off.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;
    Event<bool> changed;
    Bindings onChange;

    static void Describe(TypeBuilder<Toggle>& type);

    bool IsOn() const { return _isOn; }
    /// Switching it on switches the rest of its group off.
    void SetOn(bool on);
    /// Raises no event of its own.
    void SetOnQuietly(bool on);
    Ref<ToggleGroup> Group() const { return _group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void ShowMarks() const;

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

/// Keeps at most one of its toggles on. They join it with `Toggle::SetGroup`.
class ToggleGroup final : public Component {
public:
    /// Whether a tap on the toggle that is on switches it off.
    bool allowNone = false;

    static void Describe(TypeBuilder<ToggleGroup>& type);

    /// Null if none is on.
    Toggle* Chosen() const;
    void SwitchOffAllBut(const Toggle& chosen);

private:
    friend class Toggle;

    bool Has(const Toggle& toggle) const;

    std::vector<Ref<Toggle>> _toggles;
};

} // namespace yard
