#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"

namespace yard {

class InputField;
class KeyTriggerEditor;
class Label;

/// One button of a dialog box.
struct TextFieldAction {
    std::string label;
    bool closesDialogBox = true;
    std::vector<Action> actions;
};

/// A modal dialog box: a title, perhaps an entry for a text or a key, and a row of buttons. It builds itself when it
/// starts, so it may be changed until then.
class TextField final : public Component {
public:
    Ref<Label> titleText;
    Ref<InputField> inputField;
    Ref<KeyTriggerEditor> keyField;
    Ref<Transform> dialogButtonHolder;
    Ref<SceneObject> dialogButtonTemplate;

    std::string title;
    std::vector<TextFieldAction> buttons;
    bool showTextBox = false;
    bool showKeyBox = false;

    static void Describe(TypeBuilder<TextField>& type);

    /// Colour pickers count too.
    static int& OpenDialogboxCount();
    static bool IsAnyDialogboxOpen() { return OpenDialogboxCount() > 0; }

    /// Empty without a text box.
    std::string EnteredText() const;
    /// Throws without a text box.
    void SetEnteredText(const std::string& text);
    /// None without a key box.
    KeyCode InputKey() const;

    void SetTitle(std::string text);
    void SetWidth(float width);
    void SetHeight(float height);
    void Close();

private:
    void OnStart() override;
    void OnDestroy() override;

    void AddButton(const TextFieldAction& action);

    bool _counted = false;
};

/// Opens dialog boxes, as children of its object.
class TextFieldManager final : public Component {
public:
    static inline Ref<TextFieldManager> main;

    Ref<SceneObject> dialogBoxTemplate;

    static void Describe(TypeBuilder<TextFieldManager>& type);

    static TextField& Dialog(std::string title, std::vector<TextFieldAction> buttons);
    static TextField& Notification(std::string message);
    static TextField& TextEntry(std::string title, std::string placeholder, std::vector<TextFieldAction> buttons);
    /// It waits for a key at once.
    static TextField& KeyEntry(std::string title, KeyCode initialKey, std::vector<TextFieldAction> buttons);

private:
    void OnCreate() override { main = this; }
};

} // namespace yard
