/*
 * Lets the player rebind keys by pressing them. A click starts a routine that waits until nothing
 * is held, then looks frame by frame for a released key or for a mouse that strays too far, which
 * cancels. TriggerEditorBehaviour records a main and a secondary key, writes them into the
 * InputSystem action of its name and tints itself on a conflict; its instances share KeyEditing,
 * so one row waits at a time. KeyTriggerEditor takes a single key, keeps its own flag and leaves
 * the result in `setKey`.
 */
#include "interaction/legacy_ui/KeyTriggerEditor.h"

#include "engine/async/Wait.h"
#include "engine/core/PerRun.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "interaction/input/InputSystem.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

namespace {

const Color kConflictTint{0.25f, 0, 0, 0.25f};
const Color kPlainTint{0, 0, 0, 0.25f};

/// One editor at a time may wait for a key.
struct KeyEditing {
    bool someoneIsWaiting = false;
    bool isBeingEdited = false;
};

KeyEditing& Editing() {
    return PerRun<KeyEditing>();
}

/// The first key or button let go in this frame.
std::optional<KeyCode> ReleasedKey() {
    // If several are let go in the same frame, the first in the enumeration's order wins.
    for (const KeyCode key : AllKeyCodes()) {
        if (key != KeyCode::None && Input::Released(key)) return key;
    }
    return std::nullopt;
}

/// The last key, in the enumeration's order, that is held in this frame.
KeyCode LastHeldKey() {
    KeyCode held = KeyCode::None;
    for (const KeyCode key : AllKeyCodes()) {
        if (key != KeyCode::None && Input::Held(key)) held = key;
    }
    return held;
}

bool StrayedFrom(Vec2 start, float distance) {
    const Vec2 offset = Input::MousePosition() - start;
    // Compares squares, which spares a square root. At a distance of 200, an offset of (120, 160)
    // gives 14400 + 25600 = 40000 and still counts as near; (121, 160) gives 40241 and has
    // strayed.
    return offset.x * offset.x + offset.y * offset.y > distance * distance;
}

} // namespace

void TriggerEditorBehaviour::Describe(TypeBuilder<TriggerEditorBehaviour>& type) {
    type.Field("ActionName", &TriggerEditorBehaviour::actionName);
    type.Field("SetKey", &TriggerEditorBehaviour::setKey);
    type.Field("SetSecondaryKey", &TriggerEditorBehaviour::setSecondaryKey);
    type.Field("UnbindButton", &TriggerEditorBehaviour::unbindButton);
    type.Field("Text", &TriggerEditorBehaviour::text);
    type.Field("Image", &TriggerEditorBehaviour::image);
    type.Field("Universe", &TriggerEditorBehaviour::universe);
    type.Method("StartWaiting", &TriggerEditorBehaviour::StartWaiting);
    type.Method("Unbind", &TriggerEditorBehaviour::Unbind);
}

bool TriggerEditorBehaviour::IsBeingEdited() {
    return Editing().isBeingEdited;
}

// Within matching universes, one shared key is enough, whichever role it has: a key alone
// conflicts with the same key plus a modifier, and so do two bindings that share just the
// modifier.
bool TriggerEditorBehaviour::Conflicts(GeneralTypes::ActionUniverse universe, KeyCode key, KeyCode secondaryKey,
                                       const InputAction& other) {
    if (!Utils::UniverseMatches(universe, other.universe)) return false;
    if (key == KeyCode::None || other.key == KeyCode::None) return false;
    // The check above rules out None as a main key, so the first three comparisons cannot match on
    // None. The last needs its own checks, or two bindings without a secondary key would conflict.
    return key == other.key || other.key == secondaryKey || key == other.secondaryKey ||
           (secondaryKey != KeyCode::None && other.secondaryKey != KeyCode::None && secondaryKey == other.secondaryKey);
}

void TriggerEditorBehaviour::OnCreate() {
    _button = GetComponent<Button>();
    if (_button) _button->clicked += {this, &TriggerEditorBehaviour::StartWaiting};
    if (unbindButton) unbindButton->clicked += {this, &TriggerEditorBehaviour::Unbind};
}

void TriggerEditorBehaviour::SetText() {
    if (text) {
        text->text = setSecondaryKey != KeyCode::None
                         ? std::string(KeyName(setSecondaryKey)) + " + " + std::string(KeyName(setKey))
                         : std::string(KeyName(setKey));
    }
    // The unbind button is hidden while there is nothing to unbind.
    if (unbindButton) unbindButton->Owner().SetActive(setKey != KeyCode::None);
}

void TriggerEditorBehaviour::OnFrame() {
    if (!image) return;
    bool conflict = false;
    for (const auto& [name, action] : InputSystem::Actions()) {
        // The row's own action is skipped by name, since it would match itself.
        if (name != actionName && Conflicts(universe, setKey, setSecondaryKey, action)) {
            conflict = true;
            break;
        }
    }
    image->color = conflict ? kConflictTint : kPlainTint;
}

void TriggerEditorBehaviour::StartWaiting() {
    if (Editing().someoneIsWaiting) return;
    // Claimed before the routine starts, so a press on another row returns above until this edit
    // ends.
    Editing().someoneIsWaiting = true;
    if (_button) _button->SetInteractable(false);
    StartRoutine(WaitForKey());
}

void TriggerEditorBehaviour::Unbind() {
    setKey = KeyCode::None;
    setSecondaryKey = KeyCode::None;
    WriteIntoAction();
    SetText();
}

void TriggerEditorBehaviour::WriteIntoAction() const {
    InputSystem::ActionMap& actions = InputSystem::Actions();
    const auto found = actions.find(actionName);
    // An action name that is not in the map is passed over, not added.
    if (found == actions.end()) return;
    found->second.key = setKey;
    found->second.secondaryKey = setSecondaryKey;
}

Routine TriggerEditorBehaviour::WaitForKey() {
    const KeyCode previousKey = setKey;
    const KeyCode previousSecondary = setSecondaryKey;
    const Vec2 start = Input::MousePosition();
    if (text) text->text = "Press any button...";
    Display::SetCursorVisible(false);
    Editing().isBeingEdited = true;

    // The release that pressed this row must not count as the new key.
    co_await Wait::NextFrame();
    co_await Wait::Until([] { return !Input::AnyHeld(); });
    bool cancelled = false;
    while (true) {
        // Tested before the keys, so straying in the frame of a release still cancels. `start` was
        // taken before the waits above, so movement during them counts too.
        if (StrayedFrom(start, kCancelDistance)) {
            cancelled = true;
            break;
        }
        // Read in the same frame as the release: if a modifier is held while K is let go, the
        // modifier becomes the secondary key and K the main one. With nothing held this is None,
        // which clears an earlier modifier.
        const KeyCode held = LastHeldKey();
        if (const auto released = ReleasedKey()) {
            setSecondaryKey = held;
            setKey = *released;
            break;
        }
        co_await Wait::NextFrame();
    }
    if (cancelled) {
        // Both keys come back, so that a binding with a modifier survives a cancelled edit.
        setKey = previousKey;
        setSecondaryKey = previousSecondary;
        SetText();
    } else {
        // The new keys show at once, while the button stays disabled and the edit stays claimed
        // until everything is let go.
        SetText();
        co_await Wait::Until([] { return !Input::AnyHeld(); });
    }

    if (_button) _button->SetInteractable(true);
    Editing().someoneIsWaiting = false;
    Display::SetCursorVisible(true);
    Editing().isBeingEdited = false;
    // Comes last, so the action keeps its old keys until the edit is over. After a cancelled edit
    // this writes the previous keys again.
    WriteIntoAction();
}

void KeyTriggerEditor::Describe(TypeBuilder<KeyTriggerEditor>& type) {
    type.Field("SetKey", &KeyTriggerEditor::setKey);
    type.Field("Text", &KeyTriggerEditor::text);
    type.Field("EditOnWake", &KeyTriggerEditor::editOnWake);
    type.Method("StartWaiting", &KeyTriggerEditor::StartWaiting);
}

void KeyTriggerEditor::OnCreate() {
    _button = GetComponent<Button>();
    if (_button) _button->clicked += {this, &KeyTriggerEditor::StartWaiting};
}

void KeyTriggerEditor::OnStart() {
    // The name is written before StartWaiting, or it would overwrite the prompt. `setKey` has to
    // hold its initial value by now.
    if (text) text->text = std::string(KeyName(setKey));
    if (editOnWake) StartWaiting();
}

void KeyTriggerEditor::StartWaiting() {
    if (_isWaiting) return;
    _isWaiting = true;
    if (_button) _button->SetInteractable(false);
    StartRoutine(WaitForKey());
}

// Like the routine above, but for a single key: nothing held alongside is recorded, so of two keys
// pressed together the one let go first is taken.
Routine KeyTriggerEditor::WaitForKey() {
    const KeyCode previousKey = setKey;
    const Vec2 start = Input::MousePosition();
    if (text) text->text = "Press any button...";
    Display::SetCursorVisible(false);

    co_await Wait::NextFrame();
    co_await Wait::Until([] { return !Input::AnyHeld(); });
    while (true) {
        if (StrayedFrom(start, TriggerEditorBehaviour::kCancelDistance)) {
            setKey = previousKey;
            break;
        }
        if (const auto released = ReleasedKey()) {
            setKey = *released;
            break;
        }
        co_await Wait::NextFrame();
    }
    // The new key is in `setKey` and on the label from here on, but IsWaiting stays true until
    // everything is let go.
    if (text) text->text = std::string(KeyName(setKey));
    co_await Wait::Until([] { return !Input::AnyHeld(); });

    if (_button) _button->SetInteractable(true);
    _isWaiting = false;
    Display::SetCursorVisible(true);
}

} // namespace yard
