/*
 * Pairs a view that holds the name field and two buttons with a window that has one click handler
 * for each button and works on two services passed in at construction.
 */
#pragma once

#include "ui/framework/CanvasUiElement.h"

namespace yard {

// Only references and Ref members use these types here, so forward declarations are enough.
class InputField;
class KelpAdvertisingManager;
class SaveCustomObjectsService;

class SaveObjectWindowView final : public Component, public IView {
public:
    Ref<InputField> inputField;
    Ref<Button> doneButton, closeButton;

    static void Describe(TypeBuilder<SaveObjectWindowView>& type);
};

/// Asks for a name, and saves the selection under it as a custom object.
class SaveObjectWindow final : public CanvasUiElement<SaveObjectWindowView> {
public:
    SaveObjectWindow(SaveCustomObjectsService& customObjects, KelpAdvertisingManager& advertising)
        : _customObjects(customObjects), _advertising(advertising) {}
    static void Describe(TypeBuilder<SaveObjectWindow>& type);

private:
    void InitializeInternal() override;

    void DoneButton_OnClick();
    void CloseButton_OnClick();

    // Held by reference, so both services must outlive the window.
    SaveCustomObjectsService& _customObjects;
    KelpAdvertisingManager& _advertising;
};

} // namespace yard
