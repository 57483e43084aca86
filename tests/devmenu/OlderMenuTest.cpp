/*
 * Exercises the older menu from finger input down to materials and gradient textures. Most tests
 * fill a BaseDevContent, hand it to DevMenuManager::Initialize, which builds the views, and then
 * act on those views through the shared canvas. The bridge test goes the other way and sends the
 * older calls into the newer Menu(). Scheme tests write their JSON assets before anything loads
 * them, because the storage and the materials are read from those assets.
 */
#include "DevMenuTest.h"
#include "devmenu/camera/CameraPresets.h"
#include "devmenu/older/BaseDevContent.h"
#include "devmenu/older/OlderViews.h"
#include "devmenu/older/UIColorSchemesWidget.h"
#include "devmenu/older/V1Bridge.h"
#include "engine/input/InputFeed.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"

namespace yard {
namespace {

class OlderMenuTest : public DevMenuTest {
protected:
    // The canvas is fetched on each call and not kept in the fixture, so a test may use it only
    // after Initialize has run.
    static DevCanvas& Canvas() { return DevCanvas::Template(); }
    static bool PanelShown() { return Canvas().devMenu->Owner().ActiveSelf(); }
};

TEST_F(OlderMenuTest, OpensWhenFourFingersLiftTogether) {
    BaseDevContent content;
    DevMenuManager::Initialize(content);
    // The fingers land at x = 100, 200, 300 and 400. They are held for three frames to show that
    // the touch alone opens nothing; the lift is the trigger.
    for (int finger = 0; finger < 4; ++finger) InputFeed::FingerDown(finger, {100.0f + 100 * finger, 400});
    RunFrames(3);
    EXPECT_FALSE(PanelShown()) << "four fingers that stay do nothing";
    for (int finger = 0; finger < 4; ++finger) InputFeed::FingerUp(finger);
    RunFrames();
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(Canvas().buttonDevMenu->Owner().ActiveSelf());
    // Panel and debug button take turns: opening hides the button, and hiding the panel brings it
    // back.
    DevMenuManager::HideDevMenu();
    EXPECT_TRUE(Canvas().buttonDevMenu->Owner().ActiveSelf());
}

TEST_F(OlderMenuTest, DraggingTheDebugButtonMovesItWithoutOpening) {
    BaseDevContent content;
    DevMenuManager::Initialize(content);
    RunFrames();
    SceneObject& button = Canvas().buttonDevMenu->Owner();
    const Vec2 start = PointOf(button);
    DragFinger(start, start + Vec2(300, 200), 12);
    EXPECT_FALSE(PanelShown());
    // The button has to follow the finger by the full 300 units, give or take 2, with the panel
    // still closed. The tap after it shows that a drag does not stop later taps from opening the
    // menu.
    EXPECT_NEAR(PointOf(button).x, start.x + 300, 2);
    TapElement(button);
    EXPECT_TRUE(PanelShown());
}

TEST_F(OlderMenuTest, BuildsViewsInOrderAndStopsAtAnUnknownKind) {
    struct Unknown final : v1::Widget {};
    BaseDevContent content;
    std::vector<std::string> told;
    content.AddButtonWidget("Button", "Go", [&] { told.push_back("click"); })
        .AddSwitchWidget("Switch", {"a", "b", "c"}, 0,
                         std::function<void(int, const std::string&)>(
                             [&](int index, const std::string& item) { told.push_back(std::to_string(index) + item); }))
        .AddInputIntWidget("Count", [&](int value) { told.push_back(std::to_string(value)); })
        .AddDropdownWidget(
            "Pick", {"x", "y"}, [&](int index) { told.push_back("pick" + std::to_string(index)); }, 1, "picker");
    // Content already holds one widget of its own at index 0, so the added ones are button 1,
    // switch 2, count 3, dropdown 4, this unknown kind 5 and the separator 6.
    content.Widgets.push_back(std::make_shared<Unknown>());
    content.AddSeparator("Never");
    // The throw comes at index 5, in the middle of building: index 4 has its view and index 6
    // never gets one. Views that were built stay usable, as the clicks below rely on.
    EXPECT_THROW(DevMenuManager::Initialize(content), std::logic_error);
    Canvas().SetVisible(true);
    RunFrames();
    EXPECT_TRUE(content.Widgets[4]->InstantiatedWidget) << "the views before it stay";
    EXPECT_FALSE(content.Widgets[6]->InstantiatedWidget);

    content.GetWidget<UIDropdownWidget>("picker");
    ASSERT_TRUE(content.GetWidget<UIDropdownWidget>("picker"));
    // The switch stands at 0 of three items, so a step to the left wraps round to index 2 and
    // reports "2c".
    content.Widgets[2]->InstantiatedWidget->GetComponent<UISwitchWidget>()->leftButton->Click();
    content.Widgets[1]->InstantiatedWidget->GetComponent<UIButtonWidget>()->button->Click();
    content.Widgets[3]->InstantiatedWidget->GetComponentInChildren<InputField>()->editEnded("12");
    // "twelve" is no integer, so the callback is not run and the list gets no entry for it.
    content.Widgets[3]->InstantiatedWidget->GetComponentInChildren<InputField>()->editEnded("twelve");
    // "pick1" comes first although nobody touched the dropdown: it reports its starting index 1
    // before the first click. The rest follow in the order of the clicks, not of the widgets.
    EXPECT_THAT(told, ElementsAre("pick1", "2c", "click", "12"));
}

TEST_F(OlderMenuTest, OutlinesTakeTheSettingsColourClamped) {
    BaseDevContent content;
    content.AddSeparator("Outlined");
    DevMenuManager::Initialize(content);
    // Index 1 again, after the widget that content brings itself. The test sets no outline, so
    // colour and width both come from the settings.
    const Label& label = *content.Widgets[1]->InstantiatedWidget->GetComponent<UISeparatorWidget>()->label;
    EXPECT_EQ(label.outlineColor, Color(1, 1, 0, 1));
    EXPECT_EQ(label.outlineWidth, 3);
}

TEST_F(OlderMenuTest, CameraPresetAliasesAreMadeUnique) {
    std::vector<CameraPreset> presets;
    for (int i = 0; i < 3; ++i) {
        CameraPreset preset;
        // The alias is made before its preset joins the list, or it would collide with itself. An
        // empty list gives "cam", one "cam" gives "cam 1", and both together give "cam 2".
        preset.alias = StaticCameraPresets::MakeUniqueAlias("cam", presets);
        presets.push_back(preset);
    }
    EXPECT_EQ(presets[0].alias, "cam");
    EXPECT_EQ(presets[1].alias, "cam 1");
    EXPECT_EQ(presets[2].alias, "cam 2");
    // An empty alias is handed back as it is, with no number added.
    EXPECT_EQ(StaticCameraPresets::MakeUniqueAlias("", presets), "");
}

TEST_F(OlderMenuTest, BridgeTurnsRadiosAndSwitchesIntoDropdowns) {
    V1Bridge bridge;
    std::vector<std::string> told;
    auto radio =
        bridge.AddRadiobuttonsWidget("Radio", {"a", "b"}, [&](int index) { told.push_back(std::to_string(index)); });
    // Wrapping the lambda in a std::function fixes its parameter, so this switch reports the
    // item's text, while the radio above reports an index.
    auto switcher = bridge.AddSwitchWidget(
        "Switch", {"x", "y"}, 1,
        std::function<void(const std::string&)>([&](const std::string& text) { told.push_back(text); }));
    bridge.AddStaticCameraPresetsWidget();
    // Three calls leave two widgets, because the camera presets call adds none to the menu.
    EXPECT_EQ(Menu().widgets.size(), 2u);
    EXPECT_TRUE(ViewOf(*radio).GetComponent<DropdownView>());
    EXPECT_EQ(switcher->Value(), 1);
    radio->SetValue(1);
    switcher->SetValue(0);
    // The switch starts at 1 without telling anyone; only the two later changes are heard, as
    // index "1" and text "x".
    EXPECT_THAT(told, ElementsAre("1", "x"));
}

class OlderSchemeTest : public OlderMenuTest {
protected:
    // Takes the JSON text of one or more scheme objects, separated by commas and without the
    // enclosing brackets. Call it before the storage is first used.
    void WriteStorage(const std::string& schemes) {
        WriteAsset("ColorSchemeStorage.json", R"({"schemes": [)" + schemes + "]}");
    }

    // Spawns a line and its marker on one object. The gradient runs from #808080 to #404040, and
    // these are the colours a revert has to bring back.
    LineRenderer& MarkedLine(int id) {
        SceneObject& line = Spawn(R"({"components": {"LineRenderer": {"gradient": ["#808080", "#404040"]},
            "ColorSchemeTargetMarker": {"target": "@.:LineRenderer", "id": )" +
                                  std::to_string(id) + "}}}");
        return line.RequireComponent<LineRenderer>();
    }
};

TEST_F(OlderSchemeTest, MarkersOfTheNumberAreColouredAndRevertedToTheirFirstColours) {
    WriteStorage(R"({"schemeName": "Lines", "schemeType": "LineRenderer", "targetId": 7, "colorSchemes": [
        {"PresetAlias": "One", "Colors": ["#ff0000"]}, {"PresetAlias": "Two", "Colors": ["#00ff00", "#0000ff"]}]})");
    // Two markers share the number 7 that the scheme targets; the one with 8 checks that others
    // are left alone.
    LineRenderer& first = MarkedLine(7);
    LineRenderer& second = MarkedLine(7);
    LineRenderer& other = MarkedLine(8);
    RunFrames();
    auto& scheme = *v1::ColorSchemeStorage::Instance().Schemes()[0];
    scheme.Apply(*scheme.Presets()[0]);
    EXPECT_EQ(first.StartColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(first.EndColor(), Color::Parse("#404040")) << "one colour sets only the start";
    scheme.Apply(*scheme.Presets()[1]);
    EXPECT_EQ(second.EndColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(other.StartColor(), Color::Parse("#808080"));
    // The revert goes back past both presets to the spawned gradient, not just to preset "One".
    scheme.RevertChanges();
    EXPECT_EQ(second.StartColor(), Color::Parse("#808080"));
    EXPECT_EQ(second.EndColor(), Color::Parse("#404040"));
}

TEST_F(OlderSchemeTest, MaterialAdapterListsItsPropertiesAndWritesThem) {
    // Colours are matched to shaderProperties by position, so the preset gives _A red, _B green
    // and _C blue.
    WriteAsset("Configs/Adapter.json", R"({"$type": "MaterialSchemeAdapter", "shaderProperties": ["_A", "_B", "_C"]})");
    WriteAsset("Materials/Tint.json", R"({"properties": {"_A": "#000000", "_B": "#000000", "_C": "#000000"}})");
    WriteStorage(R"({"schemeName": "Tint", "target": "Materials/Tint", "schemeAdapter": "Configs/Adapter",
        "colorSchemes": [{"PresetAlias": "Only", "Colors": ["#ff0000", "#00ff00", "#0000ff"]}]})");
    BaseDevContent content;
    content.AddColorSchemeWidget();
    DevMenuManager::Initialize(content);
    Canvas().SetVisible(true);
    RunFrames(2);
    auto& widget = *content.Widgets[1]->InstantiatedWidget->GetComponent<UIColorSchemesWidget>();
    EXPECT_THAT(widget.propertiesList->Options(), ElementsAre("_A", "_B", "_C"));
    EXPECT_FALSE(widget.presetsList->Owner().ActiveSelf()) << "one preset needs no list";
    EXPECT_EQ(widget.CurrentScheme()->GetSchemeType(), v1::SchemeType::Material);
    const auto material = Resources::Load<Material>("Materials/Tint");
    // No preset was chosen by hand, yet _C is already blue: the scheme's only preset is applied
    // once the widget is up.
    EXPECT_EQ(material->GetColor("_C"), Color(0, 0, 1, 1));
    // The property is picked first, since OnColorChanged takes no property and writes to the
    // current one; index 1 is _B.
    widget.OnPropertyChanged(1);
    widget.OnColorChanged({1, 1, 1, 1});
    EXPECT_EQ(material->GetColor("_B"), Color(1, 1, 1, 1));
    widget.Revert();
    // Black is the colour in the material's file. The preset's green is not what the revert
    // returns to.
    EXPECT_EQ(material->GetColor("_B"), Color(0, 0, 0, 1));
}

TEST_F(OlderSchemeTest, GradientPictureFollowsTheGradientAcross) {
    const auto texture =
        ShaderUtils::GenerateTextureFromGradient(Gradient(Color(1, 0, 0, 1), Color(0, 0, 1, 1)), 256, 8);
    EXPECT_EQ(texture->Width(), 256);
    EXPECT_EQ(texture->Height(), 8);
    EXPECT_EQ(texture->Pixel(0, 3).ToHex(), "FF0000");
    EXPECT_EQ(texture->Pixel(128, 7).ToHex(), texture->Pixel(128, 0).ToHex());
    // Columns are sampled at x / width, so the last one stops just short of the end: 255 / 256
    // leaves red 255 * 1 / 256, about 1, and blue 255 * 255 / 256, about 254. Dividing by width -
    // 1 would give pure blue.
    EXPECT_EQ(texture->Pixel(255, 0).ToHex(), "0100FE");
}

} // namespace
} // namespace yard
