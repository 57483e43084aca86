/*
 * Loads the sample scenes and drives their menus as a user would, by fingers, taps and slider
 * values. The tabbed menu's values are followed through the saved data and a restart; the scheme
 * tests check that presets reach objects in the scene. Pictures are taken on an offscreen 1600 by
 * 900 display and are written only on request.
 */
#include <cstdlib>
#include <fstream>

#include "DevMenuTest.h"
#include "FakeAbTests.h"
#include "devmenu/older/OlderViews.h"
#include "devmenu/older/UIColorSchemesWidget.h"
#include "devmenu/schemes/ColorSchemeView.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"

namespace yard {
namespace {

/// The sample scenes, drawn. Set TUMBLEYARD_SCREENSHOTS to a folder to keep the pictures.
class SampleScenes : public DevMenuTest {
protected:
    SampleScenes() {
        Display::Open({.mode = DisplayMode::Offscreen, .width = 1600, .height = 900, .drawsEveryFrame = false});
    }

    void Screenshot(const std::string& name) {
        RunFrames(3);
        Bitmap picture = Graphics::Screenshot();
        if (const char* folder = std::getenv("TUMBLEYARD_SCREENSHOTS")) {
            std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary) << picture.EncodePng();
        }
    }

    void LoadMenuScene() {
        // The fakes are installed before the scene loads, so that they are in place when its
        // objects start.
        FakeAbTests::Install();
        Scenes::Load("TestDevContent");
        RunFrames(2);
    }

    template <class T>
    std::shared_ptr<T> WidgetLabelled(const std::string& label) {
        for (const auto& widget : Menu().widgets) {
            // The cast gives null for widgets of another type, so both type and label must match.
            // The first match wins, and null means there is none.
            auto model = std::dynamic_pointer_cast<T>(widget);
            if (model && model->Label() == label) return model;
        }
        return nullptr;
    }

    void OpenWithFourFingers() {
        // All four fingers are down before the first is lifted, since the menu opens on four
        // fingers lifting and not on single taps.
        for (int finger = 0; finger < 4; ++finger) PressFinger({200.0f + 150 * finger, 450}, finger);
        for (int finger = 0; finger < 4; ++finger) LiftFinger(finger);
    }
};

TEST_F(SampleScenes, TabbedMenuKeepsItsValuesAcrossRuns) {
    LoadMenuScene();
    OpenWithFourFingers();
    ASSERT_TRUE(Menu().IsShown());
    EXPECT_EQ(Menu().tabs->TabCount(), 4);
    Menu().widgets[0]->widgetInstance->Owner().GetComponentInChildren<Slider>()->SetValue(1);
    const char* names[] = {"SampleGear", "SampleDice", "SampleFlask", "SampleWrench"};
    for (int tab = 0; tab < 4; ++tab) {
        Menu().tabs->SelectTab(tab);
        Screenshot(names[tab]);
    }
    auto slider = WidgetLabelled<SliderModel>("Some Slider");
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->Min(), 12);
    slider->SetValue(20);
    // Hiding the menu comes before reading the data, which must hold the new value by then. The
    // value 20 lies above the slider's minimum of 12.
    Menu().SetActive(false);
    const Json saved = ReadUaData();
    EXPECT_EQ(saved.begin().key(), "appVersion");
    EXPECT_EQ(saved[slider->id]["Value"], 20);

    Restart();
    LoadMenuScene();
    // The model is looked up anew, because the restart replaced the widgets; 20 can now come only
    // from the saved data.
    EXPECT_EQ(WidgetLabelled<SliderModel>("Some Slider")->Value(), 20);
}

TEST_F(SampleScenes, PresetsOfTheSampleSchemeRecolourTheScene) {
    LoadMenuScene();
    const auto schemes = std::dynamic_pointer_cast<ColorSchemeModel>(Menu().widgets[2]);
    ASSERT_TRUE(schemes);
    auto& view = *schemes->widgetInstance->Owner().GetComponent<ColorSchemeView>();
    auto& crate = Required(Scenes::FindObject("Crate")).RequireComponent<SpriteRenderer>();
    // A copy, because crate refers to the live renderer, whose colour changes with the preset.
    const Color before = crate.color;
    view.PresetsModel()->SetValue(1);
    EXPECT_NE(crate.color, before);
    Menu().SetActive(true);
    Menu().widgets[0]->widgetInstance->Owner().GetComponentInChildren<Slider>()->SetValue(0.8f);
    Screenshot("SampleSchemes");
}

TEST_F(SampleScenes, OlderSchemeEditorColoursEveryMarker) {
    Scenes::Load("ColorSchemeTestMain");
    RunFrames(2);
    TapElement(DevCanvas::Template().buttonDevMenu->Owner());
    RunFrames(2);
    auto* widget = Scenes::FindComponent<UIColorSchemesWidget>();
    ASSERT_TRUE(widget);
    // The swatch is already coloured although no preset was chosen here.
    EXPECT_EQ(Required(Scenes::FindObject("Swatch")).RequireComponent<Image>().color.ToHex(), "EC4D48");
    widget->schemesList->SetValue(3);
    EXPECT_TRUE(widget->gradientImage->texture);
    EXPECT_EQ(widget->gradientImage->texture->Width(), 256);
    Screenshot("SampleOlderSchemes");
}

} // namespace
} // namespace yard
