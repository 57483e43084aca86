#pragma once

#include "ui/framework/CanvasUiElement.h"

namespace yard {

/// The text of a message is in its template.
class MessageWindowView final : public Component, public IView {
public:
    Ref<Button> closeButton;

    static void Describe(TypeBuilder<MessageWindowView>& type);
};

/// A message with a button to close it.
class MessageWindow : public CanvasUiElement<MessageWindowView> {
protected:
    explicit MessageWindow(UiWindowType type) : _type(type) {}

private:
    void InitializeInternal() override;
    void CloseButton_OnClick();

    UiWindowType _type;
};

/// The selection holds a character.
class CannotSaveWindow final : public MessageWindow {
public:
    CannotSaveWindow() : MessageWindow(UiWindowType::CannotSaveWindow) {}
    static void Describe(TypeBuilder<CannotSaveWindow>& type);
};

/// A custom object could not be saved under that name.
class CannotSaveFileWindow final : public MessageWindow {
public:
    CannotSaveFileWindow() : MessageWindow(UiWindowType::CannotSaveFileWindow) {}
    static void Describe(TypeBuilder<CannotSaveFileWindow>& type);
};

/// An advert was refused for lack of a connection.
class NoInternetWindow final : public MessageWindow {
public:
    NoInternetWindow() : MessageWindow(UiWindowType::NoInternetWindow) {}
    static void Describe(TypeBuilder<NoInternetWindow>& type);
};

} // namespace yard
