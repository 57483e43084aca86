/*
 * Translates the older menu's calls into widget models and adds them to the one DevContent
 * instance. The Add methods build a model, give it its label and starting values, attach the
 * caller's callback if there is one, and pass the model on with the tab number unchanged.
 * Dropdowns, radio buttons and switches share the Dropdown helper and so end up as the same kind
 * of model. The returned pointer lets the caller go on changing the model or subscribe to it
 * later.
 */
#include "devmenu/older/V1Bridge.h"

#include "devmenu/menu/DevContent.h"

namespace yard {

// Takes the instance when the bridge is built; the Add methods then use this stored reference and
// do not ask for the instance again.
V1Bridge::V1Bridge() : _devContent(&DevContent::Instance()) {}

std::shared_ptr<ButtonModel> V1Bridge::AddButtonWidget(std::string label, std::string text, std::function<void()> click,
                                                       int tab) {
    auto model = MakeLabeled<ButtonModel>(std::move(label));
    model->SetButton(std::move(text));
    // An empty std::function throws when called, so one is never subscribed; the other methods
    // guard their callbacks the same way.
    if (click) model->onClick += [click = std::move(click)] { click(); };
    return _devContent->AddWidget(model, tab);
}

std::shared_ptr<ColorModel> V1Bridge::AddColorWidget(std::string label, Color color, std::function<void(Color)> change,
                                                     int tab) {
    auto model = MakeLabeled<ColorModel>(std::move(label));
    // Set before the callback is attached, so the caller is not told of its own starting colour.
    model->SetValue(color);
    if (change) model->onChange += [change = std::move(change)](Color value) { change(value); };
    return _devContent->AddWidget(model, tab);
}

// Builds the model without adding it to the menu or attaching a callback, which leaves each caller
// free to choose the event it needs.
std::shared_ptr<DropdownModel> V1Bridge::Dropdown(std::string label, std::vector<std::string> options, int selected) {
    auto model = MakeLabeled<DropdownModel>(std::move(label));
    model->SetOptions(std::move(options));
    // The options go in first so that the selected index refers to an existing list; with three
    // options, 2 selects the last.
    model->SetValue(selected);
    return model;
}

std::shared_ptr<DropdownModel> V1Bridge::AddDropdownWidget(std::string label, std::vector<std::string> options,
                                                           std::function<void(int)> change, int selected, int tab) {
    auto model = Dropdown(std::move(label), std::move(options), selected);
    // Listens to the event that carries the index alone, while two of the switch overloads use
    // onChange, which carries the text as well.
    if (change) model->onIndexChange += [change = std::move(change)](int index) { change(index); };
    return _devContent->AddWidget(model, tab);
}

std::shared_ptr<DropdownModel> V1Bridge::AddRadiobuttonsWidget(std::string label, std::vector<std::string> options,
                                                               std::function<void(int)> change, int selected, int tab) {
    // Radio buttons take the same path as a dropdown, so the result is a DropdownModel and not a
    // RadioModel.
    return AddDropdownWidget(std::move(label), std::move(options), std::move(change), selected, tab);
}

std::shared_ptr<ColorSchemeModel> V1Bridge::AddColorSchemeWidget(int tab) {
    return _devContent->AddWidget(std::make_shared<ColorSchemeModel>(), tab);
}

std::shared_ptr<InputModel> V1Bridge::AddInputWidget(std::string label, std::function<void(const std::string&)> action,
                                                     int tab) {
    auto model = MakeLabeled<InputModel>(std::move(label));
    // The lambda receives its own copy of the text and lends it to the action by reference, so an
    // action that keeps the text must copy it.
    if (action) model->onChange += [action = std::move(action)](std::string text) { action(text); };
    return _devContent->AddWidget(model, tab);
}

std::shared_ptr<IntInputModel> V1Bridge::AddInputIntWidget(std::string label, std::function<void(int)> action,
                                                           int tab) {
    auto model = MakeLabeled<IntInputModel>(std::move(label));
    if (action) model->onChange += [action = std::move(action)](int value) { action(value); };
    return _devContent->AddWidget(model, tab);
}

std::shared_ptr<FloatInputModel> V1Bridge::AddInputFloatWidget(std::string label, std::function<void(float)> action,
                                                               int tab) {
    auto model = MakeLabeled<FloatInputModel>(std::move(label));
    if (action) model->onChange += [action = std::move(action)](float value) { action(value); };
    return _devContent->AddWidget(model, tab);
}

std::shared_ptr<DropdownModel> V1Bridge::AddSwitchWidget(std::string label, std::vector<std::string> items, int current,
                                                         std::function<void(const std::string&)> valueChange, int tab) {
    auto model = Dropdown(std::move(label), std::move(items), current);
    if (valueChange) {
        // Drops the index and passes on the text: with the items "Low" and "High", choosing the
        // second calls valueChange("High").
        model->onChange += [valueChange = std::move(valueChange)](int, const std::string& text) { valueChange(text); };
    }
    return _devContent->AddWidget(model, tab);
}

std::shared_ptr<DropdownModel> V1Bridge::AddSwitchWidget(std::string label, std::vector<std::string> items, int current,
                                                         std::function<void(int)> indexChange, int tab) {
    // An index callback is just what a dropdown takes, so this overload only reorders the
    // arguments: current comes before the callback here and after it there.
    return AddDropdownWidget(std::move(label), std::move(items), std::move(indexChange), current, tab);
}

std::shared_ptr<DropdownModel> V1Bridge::AddSwitchWidget(std::string label, std::vector<std::string> items, int current,
                                                         std::function<void(int, const std::string&)> change, int tab) {
    auto model = Dropdown(std::move(label), std::move(items), current);
    if (change) {
        // The one overload that passes on both parts; for "Low" and "High", choosing the second
        // calls change(1, "High").
        model->onChange += [change = std::move(change)](int index, const std::string& text) { change(index, text); };
    }
    return _devContent->AddWidget(model, tab);
}

std::shared_ptr<TumblerModel> V1Bridge::AddTumblerWidget(std::string label, bool on, std::function<void(bool)> change,
                                                         int tab) {
    auto model = MakeLabeled<TumblerModel>(std::move(label));
    // As with the colour, the starting state is set before the callback is attached and so is not
    // reported to it.
    model->SetValue(on);
    if (change) model->onChange += [change = std::move(change)](bool state) { change(state); };
    return _devContent->AddWidget(model, tab);
}

std::shared_ptr<SeparatorModel> V1Bridge::AddSeparator(std::string label, int tab) {
    auto model = MakeLabeled<SeparatorModel>(std::move(label));
    return _devContent->AddWidget(model, tab);
}

std::shared_ptr<SliderModel> V1Bridge::AddSlider(std::string label, float value, float min, float max,
                                                 std::function<void(float)> change, int tab) {
    auto model = MakeLabeled<SliderModel>(std::move(label));
    model->SetValue(value);
    model->SetMax(max);
    model->SetMin(min);
    if (change) model->onChange += [change = std::move(change)](float number) { change(number); };
    return _devContent->AddWidget(model, tab);
}

} // namespace yard
