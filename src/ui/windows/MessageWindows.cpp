/*
 * Gives several message windows one shared behaviour: a close button that plays a sound and closes
 * the window. The derived classes add only their registration and the window type they pass to the
 * base constructor.
 */
#include "ui/windows/MessageWindows.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Button.h"
#include "sound/SoundName.h"
#include "ui/framework/UiManager.h"

namespace yard {

void MessageWindowView::Describe(TypeBuilder<MessageWindowView>& type) {
    type.Field("CloseButton", &MessageWindowView::closeButton);
}

void MessageWindow::InitializeInternal() {
    Listen(*View().closeButton, {this, &MessageWindow::CloseButton_OnClick});
    WindowElement::InitializeInternal();
}

void MessageWindow::CloseButton_OnClick() {
    PlaySound(SoundName::UiPopUpClose);
    // The type stored at construction lets this one handler close whichever message is open.
    Ui().CloseWindow(_type);
}

void CannotSaveWindow::Describe(TypeBuilder<CannotSaveWindow>& type) {
    type.Base<UiElement>();
    type.Constructor<>();
}

void CannotSaveFileWindow::Describe(TypeBuilder<CannotSaveFileWindow>& type) {
    type.Base<UiElement>();
    type.Constructor<>();
}

void NoInternetWindow::Describe(TypeBuilder<NoInternetWindow>& type) {
    type.Base<UiElement>();
    type.Constructor<>();
}

} // namespace yard
