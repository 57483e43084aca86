/*
 * Builds dialog boxes from a template and runs their title, buttons, text box and key box. The
 * factories of TextFieldManager create a box and fill in its fields; TextField::OnStart then turns
 * those fields into what is shown, so they have to be set before it runs. The outcome is read
 * through EnteredText or InputKey while the dialog exists. The count of open dialogs rises in
 * OnStart and falls in OnDestroy.
 */
#include "interaction/legacy_ui/TextField.h"

#include "engine/core/PerRun.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "framework/helpers/Errors.h"
#include "interaction/legacy_ui/KeyTriggerEditor.h"
#include "interaction/legacy_ui/UISoundBehaviour.h"

namespace yard {

namespace {

struct OpenDialogs {
    int count = 0;
};

} // namespace

void TextField::Describe(TypeBuilder<TextField>& type) {
    type.Field("TitleText", &TextField::titleText);
    type.Field("InputField", &TextField::inputField);
    type.Field("KeyField", &TextField::keyField);
    type.Field("DialogButtonHolder", &TextField::dialogButtonHolder);
    type.Field("DialogButtonTemplate", &TextField::dialogButtonTemplate);
    type.Field("Title", &TextField::title);
    type.Field("ShowTextBox", &TextField::showTextBox);
    type.Field("ShowKeyBox", &TextField::showKeyBox);
    type.Method("Close", &TextField::Close);
}

int& TextField::OpenDialogboxCount() {
    return PerRun<OpenDialogs>().count;
}

std::string TextField::EnteredText() const {
    // Without a text box the result is empty, which a caller can't tell from an empty entry.
    return showTextBox && inputField ? inputField->Text() : std::string();
}

void TextField::SetEnteredText(const std::string& text) {
    if (!showTextBox || !inputField)
        throw InvalidOperationError("Attempt to set Entered Text in an invalid dialog box");
    inputField->SetText(text);
}

KeyCode TextField::InputKey() const {
    return showKeyBox && keyField ? keyField->setKey : KeyCode::None;
}

void TextField::SetTitle(std::string text) {
    title = std::move(text);
    // The title is stored even without a label; one that was set before the start is put on the
    // label by OnStart.
    if (titleText) titleText->text = title;
}

void TextField::SetWidth(float width) {
    RectTransform& rect = RectTransform::Of(Owner());
    rect.SetSize({width, rect.Size().y});
}

void TextField::SetHeight(float height) {
    RectTransform& rect = RectTransform::Of(Owner());
    rect.SetSize({rect.Size().x, height});
}

void TextField::Close() {
    Destroy(Owner());
}

void TextField::OnStart() {
    if (inputField) inputField->Owner().SetActive(showTextBox);
    if (keyField) keyField->Owner().SetActive(showKeyBox);
    SetTitle(title);
    // Buttons are made here from the list as it stands; entries added to it later do not appear.
    for (const TextFieldAction& action : buttons) AddButton(action);
    UISoundBehaviour::Refresh();
    ++OpenDialogboxCount();
    _counted = true;
}

void TextField::OnDestroy() {
    // A dialog destroyed before its start was not counted, so it must not lower the number either.
    if (_counted) --OpenDialogboxCount();
    _counted = false;
}

void TextField::AddButton(const TextFieldAction& action) {
    if (!dialogButtonTemplate) return;
    // Without a holder the buttons go directly under the dialog.
    Transform* holder = dialogButtonHolder ? dialogButtonHolder.Get() : &GetTransform();
    SceneObject& instance = Instantiate(*dialogButtonTemplate, holder);
    instance.SetName(action.label);
    if (Label* label = instance.GetComponentInChildren<Label>(true)) label->text = action.label;
    Button* button = instance.GetComponentInChildren<Button>(true);
    if (!button) return;
    for (const Action& call : action.actions) button->clicked += call;
    // Subscribed after the action's own calls. Without the flag a press leaves the dialog open.
    if (action.closesDialogBox) button->clicked += {this, &TextField::Close};
}

void TextFieldManager::Describe(TypeBuilder<TextFieldManager>& type) {
    type.Field("DialogBoxTemplate", &TextFieldManager::dialogBoxTemplate);
}

TextField& TextFieldManager::Dialog(std::string title, std::vector<TextFieldAction> buttons) {
    // A manager must be alive in `main` before a dialog is asked for.
    TextFieldManager& manager = *main;
    SceneObject& box = Instantiate(Required(manager.dialogBoxTemplate.Get()), &manager.GetTransform());
    TextField& field = box.RequireComponent<TextField>();
    field.title = std::move(title);
    field.buttons = std::move(buttons);
    return field;
}

TextField& TextFieldManager::Notification(std::string message) {
    // The message takes the place of the title, and the button has no calls of its own: it just
    // closes the box.
    return Dialog(std::move(message), {TextFieldAction{"OK", true, {}}});
}

TextField& TextFieldManager::TextEntry(std::string title, std::string placeholder,
                                       std::vector<TextFieldAction> buttons) {
    TextField& field = Dialog(std::move(title), std::move(buttons));
    field.showTextBox = true;
    // Fills the hint of the input field, not its content. Content can be preset on the returned
    // dialog with SetEnteredText, which requires `showTextBox` to be set.
    if (field.inputField && field.inputField->placeholder) field.inputField->placeholder->text = std::move(placeholder);
    return field;
}

TextField& TextFieldManager::KeyEntry(std::string title, KeyCode initialKey, std::vector<TextFieldAction> buttons) {
    TextField& field = Dialog(std::move(title), std::move(buttons));
    field.showKeyBox = true;
    if (field.keyField) {
        field.keyField->setKey = initialKey;
        // KeyTriggerEditor::OnStart reads this and waits for a key without a press on the field.
        // If that edit is cancelled, InputKey still gives `initialKey`.
        field.keyField->editOnWake = true;
    }
    return field;
}

} // namespace yard
