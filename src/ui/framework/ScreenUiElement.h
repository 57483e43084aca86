/*
 * Ties a screen to its panels: InitializePanel makes a panel through the injected class factory
 * and files it under its type, and the state methods then decide which panels show.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "shell/scene/ClassFactory.h"
#include "ui/framework/UiElementBase.h"

namespace yard {

/// What all screens share; derive from ScreenUiElement<View>, and begin Describe with `type.Base<ScreenElement>()`.
class ScreenElement : public UiElement, public IScreen {
public:
    static void Describe(TypeBuilder<ScreenElement>& type);
    // Keeps the address, so the factory has to outlive the screen. It must be set before the first
    // InitializePanel.
    void Construct(const ClassFactory& classFactory) { _classFactory = &classFactory; }

    UiScreenType ScreenType() const final { return _screenType; }
    void SetScreenType(UiScreenType type) final { _screenType = type; }
    void SetNewPanelsState(const UiPanelTypes& visible) final;
    void ChangePanelsState(const UiPanelTypes& visible) final;
    void SetPanelsPreviousState(int depth = 0) final;
    IUiElement* GetPanel(UiPanelType type) const final;

protected:
    /// `object` is a part of the screen's template.
    template <class Panel>
    void InitializePanel(UiPanelType type, SceneObject& object) {
        AddPanel(type, _classFactory->Create<Panel>(), object);
    }
    void DestroyInternal() override;

private:
    void AddPanel(UiPanelType type, const std::shared_ptr<UiElement>& panel, SceneObject& object);
    void ApplyTopState();

    const ClassFactory* _classFactory = nullptr;
    // UiManager sets this after building the screen, so it is still None during initialization.
    UiScreenType _screenType = UiScreenType::None;
    // Does not own the panels; each belongs to the holder on its scene object.
    OrderedMap<UiPanelType, Ref<UiElement>> _uiElements;
    std::vector<UiPanelTypes> _states;
};

template <class TView>
using ScreenUiElement = UiElementBase<TView, ScreenElement>;

} // namespace yard
