/*
 * Drives the LegacyInterface scene through its widgets and checks what reaches the preferences,
 * the physics settings, the dialog count and the labels. SetUp registers the component types,
 * stores one statistic, loads the scene and runs three frames, in that order. Tests then find a
 * setting by its title through Row and hand it to Buttons, SliderOf or ValueTextOf. Most input is
 * a direct call such as Click or SetValue; one test drags with a finger to cover the release as
 * well. Results are often read from static classes such as PreferencesManager, Physics and
 * TextField, not from the widget that was used.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "framework/helpers/Errors.h"
#include "interaction/legacy_ui/ColorSelection.h"
#include "interaction/legacy_ui/EditingTypes.h"
#include "interaction/legacy_ui/LocalStatManager.h"
#include "interaction/legacy_ui/TextField.h"
#include "interaction/legacy_ui/UIStatViewBehaviour.h"
#include "interaction/preferences/PreferencesManager.h"
#include "interaction/preferences/SettingsScreen.h"
#include "support/EngineTest.h"
#include "support/Fingers.h"

namespace yard {

namespace {

/// The sample scene of the older interface, as a player would find it.
class LegacyInterface : public EngineTest {
protected:
    void SetUp() override {
        RegisterEditingTypes(TypeRegistry::Global());
        // Stored before the scene loads, so that the statistics view finds it. The half is
        // deliberate input for the rounding check in the last test.
        LocalStatManager::Stats().SetStat(LocalStatManager::kWiresLaid, 2.5f);
        Scenes::Load("LegacyInterface");
        // The rows and buttons that the tests look up are expected to exist once these frames have
        // run.
        RunFrames(3);
    }

    static SceneObject& Row(std::string_view title) {
        auto* row = Scenes::FindObject(title);
        // The name alone could match some other object, so the row component is required too.
        // Throwing names the missing title, where a null would fail later without it.
        if (!row || !row->GetComponent<SettingTemplateBehaviour>())
            throw std::runtime_error("no row " + std::string(title));
        return *row;
    }
    static std::vector<SettingButtonBehaviour*> Buttons(const SceneObject& row) {
        return row.GetComponentsInChildren<SettingButtonBehaviour>();
    }
    static Slider& SliderOf(const SceneObject& row) { return Required(row.GetComponentInChildren<Slider>()); }
    // Goes from the slider up to its parent and takes the last Label below that. It depends on
    // child order: a label placed after the value would be read in its place.
    static std::string ValueTextOf(const SceneObject& row) {
        return Required(Required(row.GetComponentInChildren<Slider>()->GetTransform().Parent())
                            .Owner()
                            .GetComponentsInChildren<Label>()
                            .back())
            .text;
    }
};

TEST_F(LegacyInterface, TheSettingsListTheSortedFieldsFirstAndHideTheHiddenOnes) {
    const auto* generator = Scenes::FindComponent<SettingsGeneratorBehaviour>();
    ASSERT_TRUE(generator && generator->container);
    std::vector<std::string> titles;
    // Row objects are named after their setting's title, so the order of the children is the order
    // shown.
    for (const Transform* child : generator->container->Children()) titles.push_back(child->Owner().Name());

    const std::vector<std::string> first{"Collision quality", "Physics iteration count", "Ambient temperature transfer",
                                         "Temperature unit",  "Drop on death",           "Limb crushing",
                                         "Bullet tracers"};
    // Must stop the test when the list is short, because the next check takes begin() + 7.
    ASSERT_GE(titles.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(titles.begin(), titles.begin() + 7), first);
    EXPECT_EQ(titles.back(), "Maximum mod compilation time");
    for (const char* hidden : {"Liquid overflow limb exploding", "Resolution", "ShowTutorial", "CatalogueSizeOffset"}) {
        EXPECT_EQ(std::count(titles.begin(), titles.end(), hidden), 0) << hidden;
    }
    // An enumeration gets a button per value, in order.
    const auto choices = Buttons(Row("Collision quality"));
    // An ASSERT, since choices[2] is read next.
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[2]->label->text, "Dynamic");
}

TEST_F(LegacyInterface, RadioButtonsStoreTheirValueAndMarkTheChosenOne) {
    const auto buttons = Buttons(Row("Decals"));
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->label->text, "Enabled");
    // Green marks the chosen value, so decals start enabled.
    EXPECT_EQ(buttons[0]->label->color, (Color{0, 1, 0, 1}));

    buttons[1]->button->Click();
    // The click reaches the preferences at once, and the colours swap with no frame in between:
    // the new choice turns green and the old one white.
    EXPECT_FALSE(PreferencesManager::Current().decals);
    EXPECT_EQ(buttons[1]->label->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(buttons[0]->label->color, Color::White());
}

TEST_F(LegacyInterface, SlidersSnapToTheirStepAndShowTheirLabel) {
    struct Case {
        const char* title;
        float dragged;
        float stored;
        const char* shown;
    };
    // Each slider has its own step and label format. 37.4 goes to 37 and shows "37%"; 0.53 goes to
    // 0.55, the nearest multiple of 0.05, and shows "55%", so this one is scaled by 100; 8.6 goes
    // to 9 and gets a unit.
    for (const Case& each :
         {Case{"Slow motion speed modifier", 37.4f, 37, "37%"}, Case{"Limb crushing sensitivity", 0.53f, 0.55f, "55%"},
          Case{"Physics iteration count", 8.6f, 9, "9 iterations"}}) {
        SceneObject& row = Row(each.title);
        SliderOf(row).SetValue(each.dragged);
        EXPECT_NEAR(SliderOf(row).Value(), each.stored, 1e-4f) << each.title;
        EXPECT_EQ(ValueTextOf(row), each.shown) << each.title;
    }
    // SetValue alone has already changed the preferences, with the snapped values and not the
    // dragged ones.
    EXPECT_EQ(PreferencesManager::Current().slowMotionSpeed, 37);
    EXPECT_NEAR(PreferencesManager::Current().crushForceMultiplier, 0.55f, 1e-5f);
    EXPECT_EQ(PreferencesManager::Current().physicsIterations, 9);

    // Choosing a radio button applies the video settings too.
    Buttons(Row("Decals"))[0]->button->Click();
    EXPECT_EQ(Physics::VelocityIterations(), 9);
    // One setting feeds both solver counts, so the 9 chosen above appears as velocity and as
    // position iterations.
    EXPECT_EQ(Physics::PositionIterations(), 9);
}

TEST_F(LegacyInterface, LettingGoOfASliderAppliesTheVideoSettings) {
    SceneObject& row = Row("Physics iteration count");
    Slider& slider = SliderOf(row);
    // Brings the row into view before its track is measured. The frame that follows lets the
    // scroll take effect, as ScreenRect would otherwise give the place from before it.
    Scenes::FindComponent<SettingsTabsController>()->scrollArea->ScrollToTop();
    RunFrames();
    const Rect track = RectTransform::Of(slider.Owner()).ScreenRect();
    // Ends one unit inside the right edge, so the finger stays on the track and still reaches the
    // top value, 128.
    DragFinger(track.Center(), {track.Max().x - 1, track.Center().y});
    // Lifting the finger applies the video settings, with no radio button clicked: the iteration
    // count must show up in Physics too.
    LiftFinger();
    RunFrames();
    EXPECT_EQ(PreferencesManager::Current().physicsIterations, 128);
    EXPECT_EQ(Physics::VelocityIterations(), 128);
}

TEST_F(LegacyInterface, DialogBoxesCountWhileOpenAndCloseByTheirButtons) {
    TextField& notice = TextFieldManager::Notification("Saved");
    RunFrames();
    EXPECT_EQ(TextField::OpenDialogboxCount(), 1);
    EXPECT_EQ(notice.titleText->text, "Saved");
    // A notice has nothing to type into: setting text throws, while reading it gives an empty
    // string.
    EXPECT_THROW(notice.SetEnteredText("x"), InvalidOperationError);
    EXPECT_EQ(notice.EnteredText(), "");

    // Captured by reference in the button's callback, so it has to outlive the dialog.
    bool renamed = false;
    TextField& entry = TextFieldManager::TextEntry("Name", "Crate", {{"Rename", true, {[&] { renamed = true; }}}});
    RunFrames();
    EXPECT_EQ(TextField::OpenDialogboxCount(), 2);
    entry.SetEnteredText("Box");
    EXPECT_EQ(entry.EnteredText(), "Box");
    EXPECT_EQ(entry.InputKey(), KeyCode::None);

    Required(Scenes::FindObject("Rename")).GetComponent<Button>()->Click();
    // Buttons are found by object name, which matches their caption. Rename belongs to the text
    // entry and OK to the notice, so the count falls from 2 to 0 once a frame has run.
    Required(Scenes::FindObject("OK")).GetComponent<Button>()->Click();
    RunFrames();
    EXPECT_TRUE(renamed);
    EXPECT_EQ(TextField::OpenDialogboxCount(), 0);
    EXPECT_FALSE(TextField::IsAnyDialogboxOpen());
}

TEST_F(LegacyInterface, TheColourPickerOpensOnceAndReadsTypedCodes) {
    // The instance can be reached although its object is still inactive.
    ColorSelection& picker = Required(ColorSelection::instance.Get());
    EXPECT_FALSE(picker.Owner().ActiveSelf());
    picker.Open({0, 0, 1, 1});
    // Ignored because the picker is already open: the count stays at 1 and the code shows the blue
    // of the first call, not green.
    picker.Open({0, 1, 0, 1});
    RunFrames();
    EXPECT_EQ(TextField::OpenDialogboxCount(), 1);
    EXPECT_EQ(picker.hexCodeInput->Text(), "#0000FF");

    // Typed codes may leave out the # and use lower case; ff0000 is read as opaque red.
    picker.hexCodeInput->SetText("ff0000");
    RunFrames();
    EXPECT_EQ(picker.currentColor, (Color{1, 0, 0, 1}));

    Color applied;
    picker.onApply += [&](Color colour) { applied = colour; };
    // Hands the current colour to the listeners and closes the picker at once, which also takes it
    // off the dialog count without a frame.
    picker.Apply();
    EXPECT_EQ(applied, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(ColorSelection::IsOpen());
    EXPECT_EQ(TextField::OpenDialogboxCount(), 0);
}

TEST_F(LegacyInterface, StatisticsShowTheirCountersRounded) {
    const auto views = Scenes::FindComponents<UIStatViewBehaviour>();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->nameDisplay->text, "Wires laid");
    // The stored 2.5 is shown as 2, so a half is not rounded up here.
    EXPECT_EQ(views[0]->valueDisplay->text, "2");
    EXPECT_EQ(views[1]->valueDisplay->text, "0");
    EXPECT_TRUE(LocalStatManager::Stats().HasStat(LocalStatManager::kSpawnCount));
}

} // namespace

} // namespace yard
