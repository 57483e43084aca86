/*
 * Checks that widget models and their views stay in step in both directions. A test makes a model,
 * adds it to the menu, which creates the view, and then changes one side and reads the other,
 * often counting what the listeners were told. The shared themes are out of range input, changes
 * that must not echo back, and which value a listener hears.
 */
#include "DevMenuTest.h"
#include "devmenu/widgets/NullableWidget.h"

#include "engine/widgets/ColorPicker.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace yard {
namespace {

TEST_F(DevMenuTest, SwitchWrapsAroundAndTellsTheCorrectedValue) {
    auto model = std::make_shared<SwitchModel>();
    model->Options = {"low", "mid", "high"};
    Menu().AddWidget(model);
    std::vector<std::string> told;
    model->onChange += [&](int index, const std::string& text) { told.push_back(std::to_string(index) + text); };
    const struct {
        int set;
        // With three options, -1 steps back past the start to 2, and 3 steps past the end to 0.
        int stored;
    } cases[] = {{-1, 2}, {3, 0}, {1, 1}};
    for (const auto& c : cases) {
        model->SetValue(c.set);
        EXPECT_EQ(model->Value(), c.stored) << c.set;
    }
    // Listeners get the corrected index and its text, not the number that was passed in.
    EXPECT_THAT(told, ElementsAre("2high", "0low", "1mid"));
    EXPECT_EQ(model->widgetInstance->Owner().GetComponent<SwitchView>()->value->text, "mid");
}

TEST_F(DevMenuTest, ValuesSetBeforeAddingCallNobodyAndEqualValuesNeither) {
    auto slider = std::make_shared<SliderModel>();
    int calls = 0;
    slider->onChange += [&](float) { ++calls; };
    slider->SetValue(0.5f);
    // The value is stored before the model is in the menu, but nobody is called. Setting the same
    // 0.5 again after adding is no change, so the count stays at 0.
    EXPECT_EQ(calls, 0);
    Menu().AddWidget(slider);
    slider->SetValue(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ViewOf(*slider).GetComponentInChildren<Slider>()->Value(), 0.5f);
    // Moving the view's slider stands for the user's edit. It must reach the model and raise one
    // call; a second would mean that model and view echo each other.
    ViewOf(*slider).GetComponentInChildren<Slider>()->SetValue(0.75f);
    EXPECT_EQ(slider->Value(), 0.75f) << "the user's edit comes back through the model";
    EXPECT_EQ(calls, 1);
}

TEST_F(DevMenuTest, DropdownRunsItsActionsOnlyForAnOption) {
    auto model = std::make_shared<DropdownModel>();
    model->SetOptions({"one", "two"});
    Menu().AddWidget(model);
    std::vector<std::string> told;
    model->onValueChange += [&](const std::string& option) { told.push_back(option); };
    // Neither 5 nor -1 names one of the two options, so the action runs for the last call only.
    model->SetValue(5);
    model->SetValue(-1);
    model->SetValue(1);
    EXPECT_THAT(told, ElementsAre("two"));
    EXPECT_EQ(ViewOf(*model).GetComponentInChildren<Dropdown>()->Value(), 1);
    model->SetOptions({"x", "y", "z"});
    // Index 1 is kept when the options are replaced, so the choice moves from "two" to "y".
    EXPECT_EQ(ViewOf(*model).GetComponentInChildren<Dropdown>()->Value(), 1) << "new options keep the index";
}

TEST_F(DevMenuTest, RadioIgnoresAnIndexOutsideItsOptions) {
    auto model = std::make_shared<RadioModel>();
    model->SetOptions({"a", "b", "c"});
    Menu().AddWidget(model);
    const auto& toggles = ViewOf(*model).GetComponent<RadioView>()->toggles;
    // Asserted and not just expected, because the lines below index into the toggles.
    ASSERT_EQ(toggles.size(), 3u);
    EXPECT_TRUE(toggles[0]->IsOn());
    model->SetValue(-2);
    model->SetValue(7);
    // Both bad indexes, below and above the range, leave the first toggle on.
    EXPECT_TRUE(toggles[0]->IsOn());
    toggles[2]->SetOn(true);
    EXPECT_EQ(model->Value(), 2);
    EXPECT_FALSE(toggles[0]->IsOn());
    model->SetOptions({"only"});
    // A frame runs before the count, and the toggles are read from the view again, as the rows are
    // rebuilt for the new options.
    RunFrames();
    EXPECT_EQ(ViewOf(*model).GetComponent<RadioView>()->toggles.size(), 1u);
}

TEST_F(DevMenuTest, InputsTakeOnlyTextThatParsesAsTheirValue) {
    auto integer = Menu().AddWidget(std::make_shared<IntInputModel>());
    auto number = Menu().AddWidget(std::make_shared<FloatInputModel>());
    // Stands in for a user who types a text and leaves the field: the text is set, then editEnded
    // is raised by hand.
    const auto commit = [&](const WidgetModel& model, const std::string& text) {
        auto& field = *ViewOf(model).GetComponentInChildren<InputField>();
        field.SetText(text);
        field.editEnded(text);
    };
    // The rows build on each other, since a refused text leaves the earlier value. The integer
    // stays 12 from the first row on: "1.5" is not whole and 99999999999 is beyond a 32-bit int.
    // The float takes both of these but refuses NaN and the infinity.
    const struct {
        const char* text;
        int integer;
        float number;
    } cases[] = {{"12", 12, 12},
                 {"1.5", 12, 1.5f},
                 {"NaN", 12, 1.5f},
                 {"-Infinity", 12, 1.5f},
                 {"99999999999", 12, 99999999999.0f}};
    for (const auto& c : cases) {
        commit(*integer, c.text);
        commit(*number, c.text);
        EXPECT_EQ(integer->Value(), c.integer) << c.text;
        EXPECT_EQ(number->Value(), c.number) << c.text;
    }
    number->SetValue(1.111f);
    // The field shows the short form, though 1.111f widened to double is about 1.11100006.
    EXPECT_EQ(ViewOf(*number).GetComponentInChildren<InputField>()->Text(), "1.111");
}

TEST_F(DevMenuTest, DraggingAnAxisStepsAndKeepsTheRemainder) {
    auto model = Menu().AddWidget(std::make_shared<Vector2Model>());
    auto& view = *ViewOf(*model).GetComponent<Vector2View>();
    // Only the sideways part of the drag counts, for the y axis too, so the 40 is ignored. Two
    // units make one step: 2.6 / 2 = 1.3 adds 1 to the value and keeps 0.3 for the next drag.
    view.OnYDrag(PointerEvent{.delta = {2.6f, 40}});
    EXPECT_EQ(model->Value(), Vec2(0, 1));
    EXPECT_NEAR(view.DragRemainder(1), 0.3f, 1e-5f);
    // Steps are cut toward zero: -5 / 2 = -2.5 moves the value by -2 and keeps -0.5.
    view.OnXDrag(PointerEvent{.delta = {-5, 0}});
    EXPECT_EQ(model->Value(), Vec2(-2, 1));
    EXPECT_NEAR(view.DragRemainder(0), -0.5f, 1e-5f);
    model->DefaultValue = {4, 4};
    view.DropToDefault();
    EXPECT_EQ(model->Value(), Vec2(4, 4));
}

TEST_F(DevMenuTest, TransformEditsItsObjectAndReadsTurnsIntoOneTurn) {
    SceneObject& box = SceneObject::Create("Box");
    box.GetTransform().SetLocalAngle(-90);
    auto model = std::make_shared<TransformModel>();
    model->SetTransform(&box.GetTransform());
    // Angles are read into the range of one turn, so -90 comes back as 270.
    EXPECT_EQ(model->LocalRotation().z, 270);
    Menu().AddWidget(model);
    int changes = 0;
    model->onChange += [&] { ++changes; };
    auto& view = *ViewOf(*model).GetComponent<TransformView>();
    view.positionView->Model()->SetValue({1, 2, 0});
    EXPECT_EQ(box.GetTransform().LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(model->LocalPosition(), Vec3(1, 2, 0));
    model->SetLocalScale({2, 2, 1});
    EXPECT_EQ(view.scaleView->Model()->Value(), Vec3(2, 2, 1));
    // One change for the position and one for the scale. The scale view's update must not come
    // back as a third.
    EXPECT_EQ(changes, 2);
}

TEST_F(DevMenuTest, ColorOpensItsEditorOnlyWhenUncollapsedAndRevertsToItsDefault) {
    auto model = std::make_shared<ColorModel>();
    model->DefaultColor = {0, 0, 1, 1};
    Menu().AddWidget(model);
    auto& view = *ViewOf(*model).GetComponent<ColorView>();
    EXPECT_FALSE(view.colorEditorObject->ActiveSelf());
    // The model starts collapsed, and the row's minimum height follows that state, so the layout
    // leaves room for the picker only while it is open.
    EXPECT_EQ(ViewOf(*model).GetComponent<LayoutElement>()->minHeight, view.initialHeight);
    model->SetIsCollapsed(false);
    EXPECT_TRUE(view.colorEditorObject->ActiveSelf());
    EXPECT_EQ(ViewOf(*model).GetComponent<LayoutElement>()->minHeight, view.expandedHeight);
    view.colorPicker->SetCurrentColor({1, 0, 0, 1});
    EXPECT_EQ(model->Value(), Color(1, 0, 0, 1));
    view.RevertColor();
    EXPECT_EQ(model->Value(), Color(0, 0, 1, 1));
    // The revert also goes to the picker, which would otherwise still show red.
    EXPECT_EQ(view.colorPicker->CurrentColor(), Color(0, 0, 1, 1));
}

TEST_F(DevMenuTest, NullableValueIsAbsentWhileItsGroupIsFolded) {
    std::vector<std::string> told;
    auto input = std::make_shared<InputModel>();
    NullableWidget<InputModel> nullable("Maybe", true, input, [&] {
        std::shared_ptr<InputModel> present;
        // An empty text and an absent value differ: "" means the group is open and the input is
        // blank, "null" that the group is folded.
        told.push_back(nullable.TryGetWidget(present) ? present->Value() : "null");
    });
    std::shared_ptr<InputModel> got;
    EXPECT_FALSE(nullable.TryGetWidget(got));
    EXPECT_FALSE(ViewOf(*nullable.group).GetComponent<WidgetGroupView>()->groupObject->ActiveSelf());
    // The input's view sits inside the group's container, so folding the group hides it.
    EXPECT_EQ(ViewOf(*input).GetTransform().Parent(),
              ViewOf(*nullable.group).GetComponent<WidgetGroupView>()->container.Get());
    ViewOf(*nullable.group).GetComponent<WidgetGroupView>()->SetActive(true);
    input->SetValue("here");
    nullable.group->SetIsCollapsed(true);
    // Unfolding, editing and folding each run the callback once, in that order. The folding at
    // construction is not reported.
    EXPECT_THAT(told, ElementsAre("", "here", "null"));
}

} // namespace
} // namespace yard
