/*
 * Declares a confirmation window and the view it works on. The no and close buttons both end in
 * the same CloseWindow, while yes has a handler of its own.
 */
#pragma once

#include "ui/framework/CanvasUiElement.h"

namespace yard {

class CustomObjectsStorage;
class Image;
class Label;
class SaveCustomObjectsService;

class DeleteObjectWindowView final : public Component, public IView {
public:
    Ref<Label> objectName;
    Ref<Image> objectImage;
    Ref<Button> noButton, yesButton, closeButton;

    static void Describe(TypeBuilder<DeleteObjectWindowView>& type);
};

/// Asks before deleting the custom object that the service's `objectToDelete` names.
class DeleteObjectWindow final : public CanvasUiElement<DeleteObjectWindowView> {
public:
    DeleteObjectWindow(SaveCustomObjectsService& customObjects, const CustomObjectsStorage& previews)
        : _customObjects(customObjects), _previews(previews) {}
    static void Describe(TypeBuilder<DeleteObjectWindow>& type);

private:
    // Runs once the view is there, so the handlers can rely on its buttons.
    void InitializeInternal() override;

    void YesButton_OnClick();
    void NoButton_OnClick() { CloseWindow(); }
    void CloseButton_OnClick() { CloseWindow(); }
    void CloseWindow();

    // Both are references the window does not own, so they must outlive it; the previews are
    // read-only here.
    SaveCustomObjectsService& _customObjects;
    const CustomObjectsStorage& _previews;
};

} // namespace yard
