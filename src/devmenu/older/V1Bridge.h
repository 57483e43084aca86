/*
 * Declares the adapter that lets code written for the older menu's calls fill the tabbed menu. Its
 * Add methods return the shared model that was added, so a caller can keep it and change it
 * afterwards. A tab left out is passed on as -1, and an empty callback is accepted and means that
 * nothing is subscribed.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devmenu/composite/CompositeModels.h"
#include "devmenu/schemes/ColorSchemeModel.h"
#include "devmenu/widgets/WidgetModels.h"
#include "engine/core/Ref.h"

namespace yard {

// A forward declaration is enough here, since the header only names the type inside a Ref.
class DevContent;

/// Takes the older menu's calls onto the tabbed menu. Radios and switches become dropdowns, and camera presets have
/// no place there.
class V1Bridge {
public:
    V1Bridge();

    std::shared_ptr<ButtonModel> AddButtonWidget(std::string label, std::string text, std::function<void()> click,
                                                 int tab = -1);
    std::shared_ptr<ColorModel> AddColorWidget(std::string label, Color color, std::function<void(Color)> change,
                                               int tab = -1);
    // The selected index counts from 0 and refers to the options given in the same call.
    std::shared_ptr<DropdownModel> AddDropdownWidget(std::string label, std::vector<std::string> options,
                                                     std::function<void(int)> change, int selected = 0, int tab = -1);
    // Returns a dropdown model, so code that holds the result must not expect a radio one.
    std::shared_ptr<DropdownModel> AddRadiobuttonsWidget(std::string label, std::vector<std::string> options,
                                                         std::function<void(int)> change, int selected = 0,
                                                         int tab = -1);
    // Takes neither a label nor a callback; the model is added as it is constructed.
    std::shared_ptr<ColorSchemeModel> AddColorSchemeWidget(int tab = -1);
    /// Adds nothing.
    void AddStaticCameraPresetsWidget() {}
    std::shared_ptr<InputModel> AddInputWidget(std::string label, std::function<void(const std::string&)> action,
                                               int tab = -1);
    std::shared_ptr<IntInputModel> AddInputIntWidget(std::string label, std::function<void(int)> action, int tab = -1);
    std::shared_ptr<FloatInputModel> AddInputFloatWidget(std::string label, std::function<void(float)> action,
                                                         int tab = -1);
    // The three overloads differ only in the callback's parameters. A lambda picks the one it can
    // be called with, but a bare nullptr fits all three and does not compile; pass an empty
    // std::function of the wanted type instead.
    std::shared_ptr<DropdownModel> AddSwitchWidget(std::string label, std::vector<std::string> items, int current,
                                                   std::function<void(const std::string&)> valueChange, int tab = -1);
    std::shared_ptr<DropdownModel> AddSwitchWidget(std::string label, std::vector<std::string> items, int current,
                                                   std::function<void(int)> indexChange, int tab = -1);
    std::shared_ptr<DropdownModel> AddSwitchWidget(std::string label, std::vector<std::string> items, int current,
                                                   std::function<void(int, const std::string&)> change, int tab = -1);
    std::shared_ptr<TumblerModel> AddTumblerWidget(std::string label, bool on, std::function<void(bool)> change,
                                                   int tab = -1);
    std::shared_ptr<SeparatorModel> AddSeparator(std::string label, int tab = -1);
    std::shared_ptr<SliderModel> AddSlider(std::string label, float value, float min, float max,
                                           std::function<void(float)> change, int tab = -1);

private:
    // Shared first step of the dropdown, radio and switch methods; the model it returns is not in
    // the menu yet.
    std::shared_ptr<DropdownModel> Dropdown(std::string label, std::vector<std::string> options, int selected);

    Ref<DevContent> _devContent;
};

} // namespace yard
