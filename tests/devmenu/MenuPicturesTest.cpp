/*
 * Builds one menu holding many kinds of widget and draws it to an offscreen 1920 by 1080 display.
 * The fixture opens the display first; the test then adds tabs, fills them by index, shows the
 * menu and takes a picture of four tabs in turn, with a popup at the end. The assertion covers
 * only the picture's width, so how the widgets look is judged from the saved PNG files.
 */
#include <cstdlib>
#include <fstream>

#include "DevMenuTest.h"
#include "devmenu/composite/CompositeViews.h"
#include "devmenu/widgets/NullableWidget.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"

namespace yard {
namespace {

/// Set TUMBLEYARD_SCREENSHOTS to a folder to keep the pictures.
class MenuPictures : public DevMenuTest {
protected:
    MenuPictures() {
        Display::Open({.mode = DisplayMode::Offscreen, .width = 1920, .height = 1080, .drawsEveryFrame = false});
    }

    Bitmap Screenshot(const std::string& name) {
        RunFrames(3);
        Bitmap picture = Graphics::Screenshot();
        // With the variable unset, getenv returns null and nothing is written, but the picture is
        // still returned. The stream does not create folders, so the folder must exist; being a
        // temporary, it closes the file at the end of the statement.
        if (const char* folder = std::getenv("TUMBLEYARD_SCREENSHOTS")) {
            std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary) << picture.EncodePng();
        }
        return picture;
    }

    template <class T>
    std::shared_ptr<T> Labelled(const char* label, int tab) {
        auto model = std::make_shared<T>();
        model->SetLabel(label);
        return Menu().AddWidget(model, tab);
    }
};

TEST_F(MenuPictures, ShowsEveryKindOfWidgetLegibly) {
    TabsWidget& tabs = *Menu().tabs;
    for (TabIcon icon : {TabIcon::Home, TabIcon::Flask, TabIcon::Gear, TabIcon::Dice, TabIcon::Palette})
        tabs.AddTab(icon);
    Menu().AddTransparencySlider(0);
    auto button = Labelled<ButtonModel>("Reset Prefs", 0);
    button->SetButton("Click Me");
    Labelled<SeparatorModel>("Test Label", 0);
    auto number = Labelled<FloatInputModel>("Set Temperature", 0);
    number->SetValue(20);
    auto slider = Labelled<SliderModel>("Daily progress", 0);
    slider->SetMax(14);
    slider->SetWholeNumbers(true);
    slider->SetValue(3);
    auto dropdown = std::make_shared<DropdownModel>();
    dropdown->SetLabel("My Dropdown");
    dropdown->SetOptions({"Первый", "Второй"});
    Menu().AddWidget(dropdown, 0);
    auto switcher = std::make_shared<SwitchModel>();
    switcher->SetLabel("Some Switch");
    switcher->Options = {"Left", "Middle", "Right"};
    Menu().AddWidget(switcher, 0);
    auto tumbler = Labelled<TumblerModel>("Some Tumbler", 0);
    tumbler->SetValue(true);
    Menu().AddSaveLoadButtons(0);

    auto radio = std::make_shared<RadioModel>();
    radio->SetLabel("Some Radio");
    radio->SetOptions({"Один", "Два", "Три"});
    Menu().AddWidget(radio, 1);
    auto color = Labelled<ColorModel>("My Color", 1);
    color->SetValue({0.25f, 0.6f, 0.95f, 1});
    color->SetIsCollapsed(false);
    Labelled<Vector2Model>("Vector 2", 1)->SetValue({1.5f, -2});
    SceneObject& box = SceneObject::Create("Box");
    auto transform = Labelled<TransformModel>("Transformation", 2);
    transform->SetTransform(&box.GetTransform());
    // A view can be reached only through widgetInstance, so the model has to be in the menu before
    // its editor is opened.
    Required(transform->widgetInstance.Get()).Owner().GetComponent<TransformView>()->SetEditorState(true);
    NullableWidget<InputModel> nullable("Nullable input", false, std::make_shared<InputModel>(), {}, 2);
    Menu().AddBuildInfoWidget(2);
    auto cameras = Menu().AddWidget(std::make_shared<CameraUtilitiesModel>(), 3);
    Spawn(R"({"name": "Main Camera", "position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 4}}})");
    // The camera is spawned after its widget was added, so the view is told to list the cameras
    // now.
    Required(cameras->widgetInstance.Get()).Owner().GetComponent<CameraUtilitiesView>()->EnumerateCameras();

    Menu().SetActive(true);
    // The transparency slider was added first, which makes it widgets[0]. Another widget added
    // before it would break this index.
    Menu().widgets[0]->widgetInstance->Owner().GetComponentInChildren<Slider>()->SetValue(1);
    const std::array<const char*, 4> names{"DevMenuMain", "DevMenuValues", "DevMenuTransform", "DevMenuCamera"};
    for (int tab = 0; tab < 4; ++tab) {
        tabs.SelectTab(tab);
        const Bitmap picture = Screenshot(names[static_cast<std::size_t>(tab)]);
        EXPECT_GT(picture.Width(), 0);
    }
    // Shown after the loop, since an open popup would otherwise appear in the tab pictures.
    Menu().popup->Show("Перезапустите приложение, чтобы изменения вступили в силу");
    Screenshot("DevMenuPopup");
}

} // namespace
} // namespace yard
