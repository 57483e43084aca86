/*
 * Shows and hides the panels of a screen according to a stack of visibility states. Each change of
 * the stack ends in ApplyTopState, which brings the panels in line with the last state.
 */
#include "ui/framework/ScreenUiElement.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace yard {

void ScreenElement::Describe(TypeBuilder<ScreenElement>& type) {
    type.Base<UiElement>();
    type.Inject(&ScreenElement::Construct);
}

void ScreenElement::AddPanel(UiPanelType type, const std::shared_ptr<UiElement>& panel, SceneObject& object) {
    Attach(panel, object);
    // Initialize binds the view from the scene object, so Attach has to come first.
    panel->Initialize();
    _uiElements.Add(type, panel.get());
}

IUiElement* ScreenElement::GetPanel(UiPanelType type) const {
    const Ref<UiElement>* panel = _uiElements.Find(type);
    return panel ? panel->Get() : nullptr;
}

void ScreenElement::SetNewPanelsState(const UiPanelTypes& visible) {
    _states.push_back(visible);
    ApplyTopState();
}

void ScreenElement::ChangePanelsState(const UiPanelTypes& visible) {
    // With no state yet, size() - 1 wraps round to a huge index and at() throws.
    _states.at(_states.size() - 1) = visible;
    ApplyTopState();
}

void ScreenElement::SetPanelsPreviousState(int depth) {
    // The bottom state stays: with three states, depth 0 drops the third, depth 1 the second, and
    // depth 2 throws.
    if (depth + 1 >= std::ssize(_states)) throw std::out_of_range("The screen has no earlier state of its panels");
    _states.erase(_states.end() - 1 - depth);
    ApplyTopState();
}

void ScreenElement::ApplyTopState() {
    for (const auto& [type, panel] : _uiElements) {
        if (std::ranges::count(_states.back(), type) > 0) {
            panel->Show();
        } else {
            panel->Hide();
        }
    }
}

void ScreenElement::DestroyInternal() {
    for (const auto& [type, panel] : _uiElements) {
        if (panel) panel->Destroy();
    }
}

} // namespace yard
