/*
 * Exercises the two widgets that rebind keys: TriggerEditorBehaviour, a row that edits a named
 * action in InputSystem, and KeyTriggerEditor, which takes a single key into its own setKey. A row
 * is started with StartWaiting, then fed key or mouse input, and its result is looked for in the
 * label and in InputSystem::Actions(). Whether a row is being edited is asked of the class and not
 * of an object, and only one row waits at a time. Frames are run between most steps because the
 * editors pick up state and input as frames pass.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "interaction/input/InputSystem.h"
#include "interaction/legacy_ui/EditingTypes.h"
#include "interaction/legacy_ui/KeyTriggerEditor.h"
#include "support/EngineTest.h"
#include "support/Fingers.h"

namespace yard {

namespace {

using GeneralTypes::ActionUniverse;

class KeyBindingEditors : public EngineTest {
protected:
    void SetUp() override {
        // Comes before any Spawn, because the JSON and the prefab refer to the editing components
        // by type name.
        RegisterEditingTypes(TypeRegistry::Global());
        InputSystem::Actions()["snap"] = {.key = KeyCode::S, .universe = ActionUniverse::Game};
        InputSystem::Actions()["delete"] = {.key = KeyCode::Delete, .universe = ActionUniverse::Game};
    }

    // The key is given separately and is not looked up from the action, so callers pass the one
    // that fits their case. Run a frame before reading the label.
    TriggerEditorBehaviour& Row(std::string action, KeyCode key) {
        SceneObject& row = Spawn(R"({"extends": "Prefabs/Legacy/KeyBindingRow"})");
        auto& editor = row.RequireComponent<TriggerEditorBehaviour>();
        editor.actionName = std::move(action);
        editor.setKey = key;
        return editor;
    }
};

TEST_F(KeyBindingEditors, AKeyReleasedWhileAnotherIsHeldBindsBoth) {
    auto& editor = Row("snap", KeyCode::S);
    RunFrames();
    EXPECT_EQ(editor.text->text, "S");

    editor.StartWaiting();
    RunFrames(2);
    EXPECT_EQ(editor.text->text, "Press any button...");
    EXPECT_TRUE(TriggerEditorBehaviour::IsBeingEdited());
    PressKey(KeyCode::LeftShift);
    PressKey(KeyCode::A);
    // Releasing A while LeftShift is still down settles the pair: the key let go becomes the main
    // one, and the key still held becomes the secondary one.
    ReleaseKey(KeyCode::A);
    EXPECT_EQ(editor.text->text, "LeftShift + A");
    ReleaseKey(KeyCode::LeftShift);
    // The binding is looked up once both keys are up and a frame has run, when editing has ended.
    RunFrames();

    EXPECT_FALSE(TriggerEditorBehaviour::IsBeingEdited());
    EXPECT_EQ(InputSystem::Actions()["snap"].key, KeyCode::A);
    EXPECT_EQ(InputSystem::Actions()["snap"].secondaryKey, KeyCode::LeftShift);
}

TEST_F(KeyBindingEditors, StrayingTheMouseKeepsBothOldKeysAndOnlyOneRowWaits) {
    auto& editor = Row("snap", KeyCode::S);
    auto& other = Row("delete", KeyCode::Delete);
    // Set on the row alone; the action made in SetUp has no secondary key. The last check
    // therefore shows that cancelling writes the row's old pair, LeftControl and S, to the action.
    editor.setSecondaryKey = KeyCode::LeftControl;
    Input::SetMode(InputMode::Mouse);
    // Puts the mouse at a known place before waiting starts, so that the later move is measured
    // from there.
    InputFeed::MouseMove({100, 100});
    RunFrames();

    editor.StartWaiting();
    // Has no effect while the first row waits, so this label still reads "Delete" and not the
    // prompt.
    other.StartWaiting();
    RunFrames(2);
    EXPECT_EQ(other.text->text, "Delete");

    // A move of 202 along y is far enough to cancel the wait; the exact limit is not pinned down
    // here.
    InputFeed::MouseMove({100, 302});
    RunFrames(2);
    EXPECT_FALSE(TriggerEditorBehaviour::IsBeingEdited());
    EXPECT_EQ(editor.text->text, "LeftControl + S");
    EXPECT_EQ(InputSystem::Actions()["snap"].key, KeyCode::S);
    EXPECT_EQ(InputSystem::Actions()["snap"].secondaryKey, KeyCode::LeftControl);
}

TEST_F(KeyBindingEditors, RowsSharingAKeyInOneUniverseAreTinted) {
    struct Case {
        ActionUniverse universe;
        KeyCode key, secondary;
        bool conflicts;
    };
    const InputAction snap{.key = KeyCode::S, .universe = ActionUniverse::Game};
    // Tried against snap, which is S in Game. S in MapEditor is another universe, so no clash; A
    // with S as secondary clashes because S is snap's main key; a row without a main key does not
    // clash even if its secondary is S; All with D shares no key.
    for (const Case& each : {Case{ActionUniverse::Game, KeyCode::S, KeyCode::None, true},
                             Case{ActionUniverse::MapEditor, KeyCode::S, KeyCode::None, false},
                             Case{ActionUniverse::Game, KeyCode::A, KeyCode::S, true},
                             Case{ActionUniverse::Game, KeyCode::None, KeyCode::S, false},
                             Case{ActionUniverse::All, KeyCode::D, KeyCode::None, false}}) {
        EXPECT_EQ(TriggerEditorBehaviour::Conflicts(each.universe, each.key, each.secondary, snap), each.conflicts)
            << KeyName(each.key) << " + " << KeyName(each.secondary);
    }

    // A key that no other action of the game uses.
    InputSystem::Actions()["snap"].key = KeyCode::F9;
    auto& clash = Row("zoomIn", KeyCode::F9);
    // This row edits the very action that holds F9, so it does not clash with itself and keeps red
    // at 0, while the zoomIn row gets 0.25.
    auto& own = Row("snap", KeyCode::F9);
    RunFrames();
    EXPECT_EQ(clash.image->color, (Color{0.25f, 0, 0, 0.25f}));
    EXPECT_EQ(own.image->color, (Color{0, 0, 0, 0.25f}));
}

TEST_F(KeyBindingEditors, UnbindingClearsTheActionAndHidesTheButton) {
    auto& editor = Row("snap", KeyCode::S);
    RunFrames();
    EXPECT_TRUE(editor.unbindButton->Owner().ActiveSelf());
    editor.Unbind();
    // Checked without running a frame: Unbind hides the button and clears the key at once.
    EXPECT_FALSE(editor.unbindButton->Owner().ActiveSelf());
    EXPECT_EQ(InputSystem::Actions()["snap"].key, KeyCode::None);
}

TEST_F(KeyBindingEditors, ASingleKeyEditorTakesTheFirstKeyLetGo) {
    SceneObject& button = Spawn(
        R"({"components": {"RectTransform": {}, "Button": {}, "KeyTriggerEditor": {"SetKey": 113, "EditOnWake": true}},
        "children": [{"name": "Label", "components": {"RectTransform": {}, "Label": {}}}]})");
    auto& editor = button.RequireComponent<KeyTriggerEditor>();
    // The JSON does not connect the label to the editor, so it is assigned before the first frame.
    editor.text = button.GetComponentInChildren<Label>();
    RunFrames(2);
    // EditOnWake starts the wait by itself; StartWaiting is not called in this test.
    EXPECT_TRUE(editor.IsWaiting());
    PressKey(KeyCode::G);
    ReleaseKey(KeyCode::G);
    RunFrames();
    EXPECT_FALSE(editor.IsWaiting());
    // The outcome is read from the editor's own setKey, as this editor is given no action name.
    EXPECT_EQ(editor.setKey, KeyCode::G);
    EXPECT_EQ(editor.text->text, "G");
}

} // namespace

} // namespace yard
