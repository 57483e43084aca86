#pragma once

#include "ui/framework/ScreenUiElement.h"

namespace yard {

class CanvasGroup;

class MainScreenView final : public Component, public IView {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> leftPanel, currencyPanel, rightPanel, mainMenuPanel, shootingPanel, extraPanel;

    static void Describe(TypeBuilder<MainScreenView>& type);
};

/// The sandbox's only screen. It starts with the main menu alone.
class MainScreen final : public ScreenUiElement<MainScreenView> {
public:
    static void Describe(TypeBuilder<MainScreen>& type);

private:
    void InitializeInternal() override;
};

} // namespace yard
