/*
 * Checks how colour schemes travel from the asset to the line renderers, and how the menu's widget
 * edits them. Tests with an asset write it first, then spawn lines whose listeners name a scheme
 * and a target, and last add the widget or change the scheme directly. The widget edits working
 * copies, so a test can compare a line's colour with the untouched scheme that ColorSchemeManager
 * returns. Colours are keyed by target id and index, such as "t.0" for the start of a line and
 * "t.1" for its end.
 */
#include "DevMenuTest.h"
#include "devmenu/schemes/ColorSchemeView.h"
#include "engine/render/LineRenderer.h"

namespace yard {
namespace {

using schemes::ColorScheme;
using schemes::ColorSchemeManager;
using schemes::Target;
using schemes::TargetTypes;

class ColorSchemeTest : public DevMenuTest {
protected:
    /// One scheme "s" whose line target "t" has a red preset and a blue one.
    void WriteSchemes(int schemeCount = 1) {
        Json schemes = Json::array();
        // The index makes the ids "s0", "s1" and so on. Target and preset ids repeat in every
        // scheme, so only the scheme id tells two of them apart.
        for (int i = 0; i < schemeCount; ++i) {
            schemes.push_back(Json::parse(R"({"displayName": "Scheme", "id": "s)" + std::to_string(i) + R"(",
                "targets": [{"displayName": "Line", "id": "t", "type": "LineRenderer"}],
                "presets": [
                    {"displayName": "Red", "id": "red", "colorKeys": ["t.0", "t.1"], "colorVals": ["#ff0000", "#800000"]},
                    {"displayName": "Blue", "id": "blue", "colorKeys": ["t.0", "t.1"], "colorVals": ["#0000ff", "#000080"]}
                ]})"));
        }
        WriteAsset("ColorSchemeManager.json", Json{{"colorSchemes", schemes}}.dump());
    }

    LineRenderer& SpawnLine(const char* scheme = "s0") {
        // The listener is tied to its colours by two ids: the scheme's and the target "t" within
        // it. The frames run afterwards let it start, which is when it first colours the line.
        SceneObject& line =
            Spawn(std::string(R"({"components": {"LineRenderer": {}, "ColorSchemeListener": {"colorSchemeId": ")") +
                  scheme + R"(", "schemeTargetId": "t"}}})");
        RunFrames();
        return line.RequireComponent<LineRenderer>();
    }
};

TEST_F(ColorSchemeTest, PresetsOfTheWidgetRecolourEveryListenerAtOnce) {
    WriteSchemes();
    LineRenderer& first = SpawnLine();
    LineRenderer& second = SpawnLine();
    EXPECT_EQ(first.StartColor(), Color(1, 0, 0, 1)) << "a listener applies its scheme when it starts";
    auto model = Menu().AddWidget(std::make_shared<ColorSchemeModel>());
    auto& view = *ViewOf(*model).GetComponent<ColorSchemeView>();
    EXPECT_FALSE(view.schemesList->Owner().ActiveSelf()) << "one scheme needs no list";
    // Index 1 is the blue preset, whose "t.0" is #0000ff, so both start colours become (0, 0, 1,
    // 1).
    view.PresetsModel()->SetValue(1);
    EXPECT_EQ(first.StartColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(second.StartColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(ColorSchemeManager::GetScheme("s0")->activePreset, 0) << "the asset keeps its own state";

    // Property 1 is the target's second colour, "t.1", so the edit shows in the end colour and not
    // in the start colour.
    view.PropertiesModel()->SetValue(1);
    view.ColorWidgetModel()->SetValue({0, 1, 0, 1});
    EXPECT_EQ(first.EndColor(), Color(0, 1, 0, 1));
    // Reverting goes back to the asset's colour for the chosen preset, #000080 from blue, and not
    // to the red preset that the asset itself still has active.
    view.colorWidget->RevertColor();
    EXPECT_EQ(first.EndColor(), ColorSchemeManager::GetScheme("s0")->presets[1]->GetColor("t.1"));
}

TEST_F(ColorSchemeTest, EditsOfAPresetNotInEffectChangeNothing) {
    WriteSchemes();
    LineRenderer& line = SpawnLine();
    const auto scheme = ColorSchemeManager::GetScheme("s0");
    // Preset 0 is active, so a change to preset 1 is not shown. The same change to preset 0
    // reaches the line at once, with no frame in between.
    scheme->SetColor(*scheme->presets[1], "t.0", Color(0, 1, 0, 1));
    EXPECT_EQ(line.StartColor(), Color(1, 0, 0, 1));
    scheme->SetColor(*scheme->presets[0], "t.0", Color(0, 1, 0, 1));
    EXPECT_EQ(line.StartColor(), Color(0, 1, 0, 1));
    // With two presets the valid indices are 0 and 1.
    EXPECT_THROW(scheme->SetActivePreset(2), std::out_of_range);
    scheme->SetActivePreset(1);
    // Removes the preset that is active. One preset is left, so the active index has to fall back
    // from 1 to 0.
    scheme->RemovePreset(1);
    EXPECT_EQ(scheme->activePreset, 0);
}

TEST_F(ColorSchemeTest, KeepsEveryPresetCompleteAndNamesColoursByTarget) {
    ColorScheme scheme("Test");
    // One preset is made before the target and one after it. AddTarget has to fill in the colours
    // of presets that exist, and AddPreset those of targets that exist; both give white.
    scheme.AddPreset();
    auto target = std::make_shared<Target>();
    target->id = "abc";
    target->type = TargetTypes::TrailRenderer;
    scheme.AddTarget(target);
    scheme.AddPreset();
    EXPECT_EQ(scheme.presets[0]->GetColor("abc.1"), Color::White());
    EXPECT_EQ(scheme.presets[1]->GetColor("abc.0"), Color::White());
    EXPECT_THROW(scheme.AddTarget(target), std::invalid_argument);
    EXPECT_EQ(*target->GetColorId(std::string_view("endColor")), "abc.1");
    // An unknown index gives an empty result, not an exception, whereas asking a preset for a
    // missing colour throws.
    EXPECT_FALSE(target->GetColorId(-1));
    EXPECT_EQ(Target::ColorIdToTargetId("abc.1"), "abc");
    EXPECT_EQ(Target::ColorIdToTargetId("a.b.1"), "a") << "a full stop in an id cuts it short";
    // Removing a target also takes its colours out of the presets, so the key that was readable
    // above now throws.
    scheme.RemoveTarget(target);
    EXPECT_THROW(scheme.presets[0]->GetColor("abc.0"), std::out_of_range);
}

TEST_F(ColorSchemeTest, WidgetHidesItselfWithoutSchemes) {
    WriteAsset("ColorSchemeManager.json", R"({"colorSchemes": []})");
    auto model = Menu().AddWidget(std::make_shared<ColorSchemeModel>());
    EXPECT_FALSE(ViewOf(*model).ActiveSelf());
}

TEST_F(ColorSchemeTest, SavedColoursComeBackIntoTheWorkingCopies) {
    WriteSchemes(2);
    // The line listens to the second scheme, so the test fails if saved colours are put back into
    // the first.
    SpawnLine("s1");
    {
        auto model = Menu().AddWidget(std::make_shared<ColorSchemeModel>());
        auto& view = *ViewOf(*model).GetComponent<ColorSchemeView>();
        EXPECT_TRUE(view.schemesList->Owner().ActiveSelf());
        auto& copy = *view.ColorSchemes()[1];
        copy.SetColor(*copy.presets[0], "t.0", Color(0, 1, 0, 1));
        Menu().SaveData();
    }
    const Json saved = ReadUaData()["color_scheme_model"];
    // Compared as text, so the order of the members counts as well as their values.
    EXPECT_EQ(saved["ColorSchemes"][1]["presets"][0]["colors"]["t.0"].dump(), R"({"a":1.0,"r":0.0,"g":1.0,"b":0.0})");
    Restart();
    // The line is spawned before the widget that restores the copies, so the saved green has to
    // reach a listener that is already running.
    LineRenderer& restarted = SpawnLine("s1");
    DevContent::SetIsSerializationEnabled(true);
    Menu().AddWidget(std::make_shared<ColorSchemeModel>());
    EXPECT_EQ(restarted.StartColor(), Color(0, 1, 0, 1));
}

} // namespace
} // namespace yard
