#pragma once

#include <string>

#include "engine/async/Routine.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"
#include "world/utils/GeneralTypes.h"

namespace yard {

class Button;
class Image;
class Label;
struct InputAction;

/// One row of a controls menu: press it, then press a key (perhaps while holding another) to bind that action.
/// Moving the mouse far away cancels.
class TriggerEditorBehaviour final : public Component {
public:
    /// Screen pixels that the mouse may stray while waiting before the edit is cancelled.
    static constexpr float kCancelDistance = 200;

    std::string actionName;
    KeyCode setKey = KeyCode::None;
    /// Held together with the main key; None for none.
    KeyCode setSecondaryKey = KeyCode::None;
    Ref<Button> unbindButton;
    Ref<Label> text;
    /// Tinted while another action uses the same keys.
    Ref<Image> image;
    GeneralTypes::ActionUniverse universe = GeneralTypes::ActionUniverse::All;

    static void Describe(TypeBuilder<TriggerEditorBehaviour>& type);

    /// Whether some editor is waiting for a key now.
    static bool IsBeingEdited();
    /// Whether an action with these keys would answer to the same presses as `other`.
    static bool Conflicts(GeneralTypes::ActionUniverse universe, KeyCode key, KeyCode secondaryKey,
                          const InputAction& other);

    void SetText();
    void StartWaiting();
    void Unbind();

private:
    void OnCreate() override;
    void OnStart() override { SetText(); }
    void OnFrame() override;

    Routine WaitForKey();
    void WriteIntoAction() const;

    Ref<Button> _button;
};

/// A button that shows one key and waits for a new one when pressed. Its owner reads `setKey`.
class KeyTriggerEditor final : public Component {
public:
    KeyCode setKey = KeyCode::None;
    Ref<Label> text;
    /// Waits for a key as soon as it starts.
    bool editOnWake = false;

    static void Describe(TypeBuilder<KeyTriggerEditor>& type);

    bool IsWaiting() const { return _isWaiting; }
    void StartWaiting();

private:
    void OnCreate() override;
    void OnStart() override;

    Routine WaitForKey();

    Ref<Button> _button;
    bool _isWaiting = false;
};

} // namespace yard
