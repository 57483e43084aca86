/*
 * Tests the developer menu itself: ids, tabs, opening by touch, saving and restoring, removal, and
 * the assets it ships with. Widgets go in through AddWidget, which gives an id to a model without
 * one and, once persistence is on, restores the values saved under that id. Tests of restoring
 * therefore prepare the file or save first, then switch persistence on, and add widgets last.
 * Restart stands between saving and restoring where both happen in one test.
 */
#include "DevMenuTest.h"

#include "devmenu/camera/CameraPresets.h"
#include "devmenu/older/BaseDevContent.h"
#include "devmenu/older/OlderColorScheme.h"
#include "devmenu/schemes/ColorScheme.h"
#include "engine/core/Version.h"
#include "engine/input/InputFeed.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"

namespace yard {
namespace {

// A widget with its own id does not use up a number, so the button and the tumbler get 1 and 2
// although the slider was added between them.
TEST_F(DevMenuTest, GivesAutomaticIdsInOrderOfAdding) {
    const auto first = Add<ButtonModel>();
    auto named = std::make_shared<SliderModel>();
    named->id = "mine";
    Menu().AddWidget(named);
    const auto second = Add<TumblerModel>();
    EXPECT_EQ(first->id, "widget_1");
    EXPECT_EQ(named->id, "mine");
    EXPECT_EQ(second->id, "widget_2");
    EXPECT_EQ(Menu().widgets.size(), 3u);
}

TEST_F(DevMenuTest, PutsWidgetsOfUnknownTabsIntoTheFirst) {
    // No tab exists yet, so asking for tab 3 makes one and uses it.
    const auto intoNone = Add<SeparatorModel>(3);
    ASSERT_EQ(Menu().tabs->TabCount(), 1) << "a tab without an icon is made";
    Menu().tabs->AddTab(TabIcon::Gear);
    // With two tabs the valid numbers are 0 and 1. Number 7 falls back to the first tab, and
    // number 1 is used as asked.
    const auto intoSeventh = Add<SeparatorModel>(7);
    const auto intoSecond = Add<SeparatorModel>(1);
    const auto& panels = Menu().tabs->tabsContainers;
    EXPECT_EQ(ViewOf(*intoNone).GetTransform().Parent(), &panels[0]->Container());
    EXPECT_EQ(ViewOf(*intoSeventh).GetTransform().Parent(), &panels[0]->Container());
    EXPECT_EQ(ViewOf(*intoSecond).GetTransform().Parent(), &panels[1]->Container());
    EXPECT_EQ(Menu().tabs->SelectedTab(), 0) << "adding a tab shows the first";
    Menu().SetActive(true);
    // The menu is shown and given frames before the tap, which goes to the tab's object on screen
    // and not to its model.
    RunFrames();
    TapElement(Menu().tabs->tabs[1]->Owner());
    EXPECT_EQ(Menu().tabs->SelectedTab(), 1);
    EXPECT_TRUE(panels[1]->Owner().ActiveSelf());
    EXPECT_FALSE(panels[0]->Owner().ActiveSelf());
}

TEST_F(DevMenuTest, OpensOnExactlyFourFingers) {
    bool shown = false;
    const auto listening = [&](bool state) { shown = state; };
    // Listeners are registered together with an owner, here the menu.
    DevContent::OnActiveStateChanged() += {&Menu(), listening};
    // Three fingers come down at x = 100, 200 and 300 and leave the menu closed; the fourth, at
    // 500, opens it.
    for (int finger = 0; finger < 3; ++finger) PressFinger({100.0f + 100 * finger, 300}, finger);
    EXPECT_FALSE(Menu().IsShown());
    PressFinger({500, 300}, 3);
    EXPECT_TRUE(Menu().IsShown());
    EXPECT_TRUE(shown);
    // The fingers are lifted first so that the tap on the close control is not one more finger
    // among four.
    for (int finger = 0; finger < 4; ++finger) LiftFinger(finger);
    TapElement(Required(Menu().tabs->GetTransform().Find("Close")).Owner());
    EXPECT_FALSE(Menu().IsShown()) << "the close control hides it";
    // All five go down before a frame runs, so no frame sees exactly four. Were they spread over
    // frames, the fourth would open the menu.
    for (int finger = 0; finger < 5; ++finger) InputFeed::FingerDown(finger, {100.0f + 100 * finger, 300});
    RunFrames(2);
    EXPECT_FALSE(Menu().IsShown()) << "five fingers do nothing";
}

TEST_F(DevMenuTest, SavesOnHidingOnlyWithPersistenceOnAndWhenShown) {
    Add<SliderModel>();
    // Persistence is still off, so a full cycle of showing and hiding leaves no file.
    Menu().SetActive(true);
    Menu().SetActive(false);
    EXPECT_FALSE(std::filesystem::exists(UaDataPath()));
    DevContent::SetIsSerializationEnabled(true);
    int changes = 0;
    DevContent::OnActiveStateChanged() += {&Menu(), [&](bool) { ++changes; }};
    // The menu is already hidden, so this is no change: no event is raised and nothing is saved.
    // The next cycle raises two, one for showing and one for hiding.
    Menu().SetActive(false);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(std::filesystem::exists(UaDataPath())) << "hiding a hidden menu saves nothing";
    Menu().SetActive(true);
    Menu().SetActive(false);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(std::filesystem::exists(UaDataPath()));
}

TEST_F(DevMenuTest, WritesTheVersionFirstAndOneMemberPerSavedWidget) {
    Menu().AddTransparencySlider();
    auto slider = std::make_shared<SliderModel>();
    // The maximum is raised first, so the minimum of 12 and the value of 13 fall inside the range
    // when they are set.
    slider->SetMax(25);
    slider->SetMin(12);
    slider->SetValue(13);
    Menu().AddWidget(slider);
    Add<ButtonModel>();
    auto color = std::make_shared<ColorModel>();
    color->SetValue({1, 0.5f, 0.25f, 1});
    Menu().AddWidget(color);
    auto vector = std::make_shared<Vector3Model>();
    vector->SetValue({1, 2, 3});
    Menu().AddWidget(vector);
    Menu().SaveData();

    const Json saved = ReadUaData();
    std::vector<std::string> members;
    for (const auto& [name, value] : saved.items()) members.push_back(name);
    // The button takes the id "widget_2" but has nothing to save, hence the gap between 1 and 3.
    // The transparency slider has an id of its own and does not shift the numbering.
    EXPECT_THAT(members, ElementsAre("appVersion", "transparency_slider", "widget_1", "widget_3", "widget_4"));
    EXPECT_EQ(saved["appVersion"], std::string(ProgramVersion()));
    // The saved values are compared as text, so a change in member order or number format breaks
    // the test as well as a wrong value.
    EXPECT_EQ(saved["widget_1"].dump(), R"({"Label":"","Min":12.0,"Max":25.0,"Value":13.0,"WholeNumbers":false})");
    EXPECT_EQ(saved["widget_3"]["Value"].dump(), R"({"a":1.0,"r":1.0,"g":0.5,"b":0.25})");
    EXPECT_EQ(saved["widget_4"]["Value"].dump(), R"({"x":1.0,"y":2.0,"z":3.0})");
}

TEST_F(DevMenuTest, RestoresSavedValuesThroughTheSettersWhenTheVersionMatches) {
    // Called after every restart as well, and the order of adding must stay the same: the ids are
    // automatic, and they alone match a saved entry to its widget.
    const auto build = [&] {
        auto slider = std::make_shared<SliderModel>();
        slider->SetLabel("Code label");
        slider->SetMax(25);
        auto dropdown = std::make_shared<DropdownModel>();
        dropdown->SetOptions({"a", "b", "c"});
        auto transform = std::make_shared<TransformModel>();
        auto flag = std::make_shared<TumblerModel>();
        auto number = std::make_shared<FloatInputModel>();
        Menu().AddWidget(slider);
        Menu().AddWidget(dropdown);
        Menu().AddWidget(transform);
        Menu().AddWidget(flag);
        Menu().AddWidget(number);
        return std::make_tuple(slider, dropdown, transform, flag, number);
    };
    {
        auto [slider, dropdown, transform, flag, number] = build();
        slider->SetValue(20);
        // Changed after adding, so the stored label differs from the one in the code. The checks
        // below show that the stored one wins, in the model and in the text on screen.
        slider->SetLabel("Stored label");
        dropdown->SetValue(2);
        transform->SetLocalScale({2, 3, 1});
        flag->SetValue(true);
        number->SetValue(-1.5f);
        Menu().SaveData();
    }
    // The restart drops the widgets but the file stays. Persistence is switched on before build,
    // because values are restored while a widget is being added.
    Restart();
    DevContent::SetIsSerializationEnabled(true);
    auto [slider, dropdown, transform, flag, number] = build();
    EXPECT_EQ(slider->Value(), 20);
    EXPECT_EQ(slider->Label(), "Stored label");
    EXPECT_EQ(Required(slider->widgetInstance.Get()).label->text, "Stored label");
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(transform->LocalScale(), Vec3(2, 3, 1));
    EXPECT_TRUE(flag->Value());
    EXPECT_EQ(number->Value(), -1.5f);

    // The document stays in memory and is written again for each case, so the runs differ only in
    // the version member: another version gives the default 0, and no version gives the saved 20.
    Json other = ReadUaData();
    other["appVersion"] = "0.0.1-other";
    WriteUaData(other);
    Restart();
    DevContent::SetIsSerializationEnabled(true);
    EXPECT_EQ(std::get<0>(build())->Value(), 0) << "another version restores nothing";

    other.erase("appVersion");
    WriteUaData(other);
    Restart();
    DevContent::SetIsSerializationEnabled(true);
    EXPECT_EQ(std::get<0>(build())->Value(), 20) << "a file without a version is used";
}

TEST_F(DevMenuTest, KeepsWhatWasRestoredBeforeAMemberFails) {
    // Members are read in the order Label, Min, Max. Label is applied, Min fails, and Max is then
    // not reached, so it stays at 1 and not 9. The failure is logged and does not escape from
    // AddWidget.
    WriteUaData({{"widget_1", {{"Label", "Kept"}, {"Min", "not a number"}, {"Max", 9}}}});
    DevContent::SetIsSerializationEnabled(true);
    const auto slider = Add<SliderModel>();
    EXPECT_EQ(slider->Label(), "Kept");
    EXPECT_EQ(slider->Max(), 1);
    EXPECT_TRUE(Logged("A number was expected"));
}

TEST_F(DevMenuTest, IgnoresAMalformedFile) {
    // The text breaks off after the colon. The error is reported when persistence is switched on,
    // before any widget asks for its values, and the menu then works as if nothing had been saved.
    files::Write(UaDataPath(), "{\"widget_1\": ");
    DevContent::SetIsSerializationEnabled(true);
    EXPECT_THAT(TakeErrors(), ElementsAre("UA data is malformed"));
    EXPECT_EQ(Add<SliderModel>()->Value(), 0);
}

TEST_F(DevMenuTest, TransparencyEndsClearWhateverWasSaved) {
    WriteUaData({{"transparency_slider", {{"Value", 0.7}}}});
    DevContent::SetIsSerializationEnabled(true);
    // Starts at -1 so that the expected 0 can only come from the event.
    float opacity = -1;
    DevContent::OnMenuOpacityChanged() += {&Menu(), [&](float alpha) { opacity = alpha; }};
    Menu().AddTransparencySlider();
    EXPECT_EQ(opacity, 0);
    EXPECT_EQ(Menu().menuObject->color.a, 0);
    EXPECT_EQ(Menu().tabsBackground->color.a, 0);
    // Moves the control in the view, not the model, so the whole path from slider to both
    // background images is checked.
    Required(Menu().widgets[0]->widgetInstance.Get()).Owner().GetComponentInChildren<Slider>()->SetValue(1);
    EXPECT_EQ(Menu().menuObject->color.a, 1);
    EXPECT_EQ(Menu().tabsBackground->color.a, 1);
}

TEST_F(DevMenuTest, RemovesOnlyTheFirstWidgetOfAnId) {
    auto first = std::make_shared<SeparatorModel>();
    auto second = std::make_shared<SeparatorModel>();
    first->id = second->id = "twin";
    Menu().AddWidget(first);
    Menu().AddWidget(second);
    // Each id removes at most one widget: "twin" takes the first of the pair, and "nobody" matches
    // none and is ignored.
    const std::vector<std::string> ids{"twin", "nobody"};
    Menu().RemoveWidgets(ids);
    // The frames let the removed view be destroyed, after which the first model's handle to it is
    // empty.
    RunFrames();
    ASSERT_EQ(Menu().widgets.size(), 1u);
    EXPECT_EQ(Menu().widgets[0], second);
    EXPECT_FALSE(first->widgetInstance);
    EXPECT_TRUE(second->widgetInstance);
}

TEST_F(DevMenuTest, RefusesToSaveTwoWidgetsOfOneId) {
    // Makes a good file to compare with. The second save throws before it writes, so that file
    // must stay as it was, byte for byte.
    Menu().SaveData();
    const std::string before = files::Read(UaDataPath());
    auto first = std::make_shared<SliderModel>();
    auto second = std::make_shared<SliderModel>();
    first->id = second->id = "twin";
    Menu().AddWidget(first);
    Menu().AddWidget(second);
    EXPECT_THROW(Menu().SaveData(), std::logic_error);
    EXPECT_EQ(files::Read(UaDataPath()), before);
}

TEST_F(DevMenuTest, EveryTemplateAndSettingOfTheMenusReads) {
    // Reads the shipped assets, not test data. The counts and values below must be changed
    // together with those assets.
    const auto paths = Resources::List("Prefabs/DevMenu", ".json");
    EXPECT_GT(paths.size(), 30u);
    for (const std::string& path : paths) EXPECT_NO_THROW(Resources::LoadTemplate(path)) << path;
    EXPECT_EQ(schemes::ColorSchemeManager::Instance()->colorSchemes.size(), 2u);
    EXPECT_EQ(v1::ColorSchemeStorage::Instance().GetMaxSchemeId(), 4);
    EXPECT_EQ(StaticCameraPresetsStorage::Instance().CameraPresets().size(), 3u);
    EXPECT_EQ(DevMenuSettings::Instance().outlineColor, Color(255, 189, 0, 1));
    EXPECT_EQ(Menu().tabs->icons.size(), 10u);
}

} // namespace
} // namespace yard
