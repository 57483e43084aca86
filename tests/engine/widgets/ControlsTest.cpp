/*
 * Drives the widgets with taps, drags, typed text and keys, and checks both what they show and
 * what they report to listeners. Each test builds its elements from JSON, mostly by extending a
 * widget prefab, and collects the reported values in a list. Comparing the whole list also catches
 * reports that should not have been made. The notebook component stands at the receiving end of
 * bindings that call methods by name.
 */
#include "WidgetTest.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/widgets/ColorPicker.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace yard {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Notebook final : public Component {
public:
    std::vector<std::string> notes;

    static void Describe(TypeBuilder<Notebook>& type) {
        // Bindings find a method by the name given here, so the JSON in the test depends on these
        // strings.
        type.Method("Tick", &Notebook::Tick);
        type.Method("Write", &Notebook::Write);
    }
    void Tick() { notes.emplace_back("tick"); }
    void Write(const std::string& note) { notes.push_back(note); }
};

class Controls : public WidgetTest {
protected:
    void Type(std::string_view text) {
        InputFeed::Text(text);
        RunFrames(2);
    }
    void Hit(KeyCode key) {
        // Press and release are both fed before a frame runs, so a key must count even when it
        // goes down and up this quickly.
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
        RunFrames(3);
    }
};

TEST_F(Controls, BindingsCallMethodsByName) {
    Show(R"({"name": "Menu", "components": {"Image": {}}},
            {"name": "Ok", "extends": "Prefabs/Widgets/Button", "components": {"Button": {"onClick": [
                {"call": "Tick"}, {"call": "Missing"}, {"call": "Write"}, {"call": "Write", "with": "fixed"},
                {"call": "SetActive", "with": false, "on": "@Menu"}]}}},
            {"name": "Field", "extends": "Prefabs/Widgets/InputField",
             "components": {"RectTransform": {"anchor": "Top"}, "InputField": {"onChange": [{"call": "Write"}]}}})");
    // Added after the button was built, so a binding has to look for its receiver when it is
    // called, not when it is loaded.
    const auto& notebook = _canvas->AddComponent<Notebook>();
    Tap("Ok");
    Get<InputField>("Field").SetText("value");
    // A call that fails does not stop those after it: the click gives "tick" and "fixed" around
    // two errors, one for the unknown name and one for Write without a text. The field passes its
    // new text along, which gives "value".
    EXPECT_THAT(notebook.notes, ElementsAre("tick", "fixed", "value"));
    EXPECT_FALSE(Element("Menu").ActiveSelf());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing"), HasSubstr("does not fit")));
}

TEST_F(Controls, AnInputFieldEditsWholeCharactersAndKeepsTheKeysToItself) {
    Show(R"({"name": "Field", "extends": "Prefabs/Widgets/InputField"})");
    auto& field = Get<InputField>("Field");
    std::vector<std::string> ended;
    field.editEnded += [&](const std::string& text) { ended.push_back(text); };

    // The field has no focus yet, so none of this may show up in the texts below.
    Type("unheard");
    Tap("Field");
    Type("мир<b>");
    // Home and the arrow put the caret after the first letter; Delete takes the second and
    // Backspace the first, leaving "р<b>". These letters take two bytes each in UTF-8, so removing
    // single bytes would break the text.
    for (const KeyCode key : {KeyCode::Home, KeyCode::RightArrow, KeyCode::Delete, KeyCode::Backspace}) Hit(key);
    Type("Да");
    InputFeed::KeyDown(KeyCode::Q);
    RunFrames();
    // A focused field keeps keys from the rest of the game, even one that is still down.
    EXPECT_FALSE(Input::Held(KeyCode::Q));
    Hit(KeyCode::Return);

    // Focusing again lets typed text replace the old one. Escape then brings the old text back and
    // reports it, which is why "Дар<b>" is expected twice.
    field.Focus();
    Type("replaced");
    EXPECT_EQ(Get<Label>("Text").text, "replaced");
    Hit(KeyCode::Escape);

    field.Focus();
    Type("left");
    // A tap outside the field ends the edit and keeps what was typed.
    TapAt({5, 5});
    EXPECT_THAT(ended, ElementsAre("Дар<b>", "Дар<b>", "left"));
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(Controls, AnInputFieldFiltersWhatIsTypedAndKeepsTheCaretInView) {
    Show(R"({"name": "Field", "extends": "Prefabs/Widgets/InputField"})");
    auto& field = Get<InputField>("Field");
    const std::tuple<InputContent, int, std::string, std::string> cases[] = {
        {InputContent::Integer, 0, "-1a-2.3", "-123"},
        {InputContent::Decimal, 0, "1,5.x2", "1.52"},
        {InputContent::Text, 3, "ж\nжжж", "жжж"},
        {InputContent::Text, 0, std::string(60, 'w'), std::string(60, 'w')},
    };
    // A minus counts only in front, a comma becomes a point and a second point is dropped. The
    // limit of 3 counts characters, not bytes, and a limit of 0 means none.
    for (const auto& [content, limit, typed, expected] : cases) {
        field.content = content;
        field.characterLimit = limit;
        field.Focus();
        Type(typed);
        EXPECT_EQ(field.Text(), expected);
    }
    const Label& label = *field.label;
    // The last case is wider than the field, so the label must have been shifted until the caret
    // after character 60 is near the right edge.
    EXPECT_NEAR(label.GetTransform().TransformPoint(label.Layout().CaretAt(60).Min()).x, Area("Area").Max().x, 5);
}

TEST_F(Controls, ASliderClampsRoundsAndFollowsTheFinger) {
    Show(
        R"({"name": "S", "extends": "Prefabs/Widgets/Slider", "components": {"Slider": {"max": 10, "wholeNumbers": true}}})");
    auto& slider = Get<Slider>("S");
    std::vector<float> values;
    slider.changed += [&](float value) { values.push_back(value); };

    // 0.32 of a range up to 10 is 3.2, which rounds to 3.
    TapAt(PointOf(Element("Range"), {0.32f, 0.5f}));
    DragFinger(PointOf(Element("Handle")), {1270, 10}, 1);
    // Clamped to 10, which the slider already has, so nothing is reported. Lowering the maximum
    // does change the value, to 6.
    slider.SetValue(99);
    slider.SetMax(6);
    EXPECT_THAT(values, ElementsAre(3, 10, 6));
    EXPECT_EQ(Area("Handle").Center().x, Area("Range").Max().x);
}

TEST_F(Controls, AToggleGroupKeepsExactlyOneOn) {
    Show(R"({"name": "Group", "components": {"ColumnLayout": {}, "ToggleGroup": {}}, "children": [
        {"name": "A", "extends": "Prefabs/Widgets/Toggle", "components": {"Toggle": {"group": "@Group", "isOn": true}}},
        {"name": "B", "extends": "Prefabs/Widgets/Toggle", "components": {"Toggle": {"group": "@Group"}}}]})");
    Tap("B");
    // The second tap would switch a lone toggle off; in a group the chosen one stays on.
    Tap("B");
    EXPECT_EQ(Get<ToggleGroup>("Group").Chosen(), &Get<Toggle>("B"));
    EXPECT_FALSE(Get<Toggle>("A").onMark->ActiveSelf());
    EXPECT_TRUE(Get<Toggle>("B").onMark->ActiveSelf());
}

TEST_F(Controls, ADropdownOpensOnTheScreenAndReportsOnlyRealChoices) {
    Show(R"({"name": "D", "extends": "Prefabs/Widgets/Dropdown",
             "components": {"RectTransform": {"anchor": "Bottom"}, "Dropdown": {"options": ["a", "b", "c"]}}})");
    auto& dropdown = Get<Dropdown>("D");
    std::vector<int> values;
    dropdown.changed += [&](int index) { values.push_back(index); };

    Tap("D");
    // There is no room below a dropdown at the bottom edge, so the list stands on top of it.
    EXPECT_EQ(Area("List").y, Area("D").Max().y);
    Tap("Option2");
    EXPECT_EQ(Get<Label>("Caption").text, "c");
    Tap("D");
    TapAt({5, 700});
    EXPECT_FALSE(dropdown.IsOpen());
    Tap("D");
    // Hiding the canvas while the list is open must close it, or it would be open again when the
    // canvas returns.
    _canvas->SetActive(false);
    _canvas->SetActive(true);
    EXPECT_FALSE(Element("List").ActiveInHierarchy());

    // An index out of range shows the first option but is not reported, so only 2 and 1 reach the
    // listener.
    dropdown.SetValue(-1);
    EXPECT_EQ(Get<Label>("Caption").text, "a");
    dropdown.SetValue(1);
    EXPECT_THAT(values, ElementsAre(2, 1));
}

TEST_F(Controls, AColorPickerKeepsItsHueThroughGrey) {
    Show(
        R"({"name": "P", "extends": "Prefabs/Widgets/ColorPicker", "components": {"ColorPicker": {"color": "#ff000080"}}})");
    auto& picker = Get<ColorPicker>("P");
    Color picked;
    picker.changed += [&](Color color) { picked = color; };

    // The middle of the hue bar lies opposite red, which is cyan; the alpha of 80 is kept.
    Tap("Hue");
    EXPECT_EQ(picked.ToHex(true), "00FFFF80");
    // Black has no hue of its own. Dragging to the full shade in the corner gives cyan again only
    // if the picker remembered it.
    picker.SetCurrentColor(Color::Black());
    DragFinger(PointOf(Element("Shades")), {1270, 710});
    EXPECT_EQ(picked.ToHex(true), "00FFFFFF");
}

} // namespace
} // namespace yard
