/*
 * Creates the developer menu on demand, keeps its widgets as matching pairs of model and view, and
 * moves their values to and from a JSON file. A model enters through Attach, which starts its
 * view, records the pair and, with persistence on, fills in saved values. Loading has two stages:
 * the file is read into _serializedData, then PopulateWidget hands each model its entry by id.
 * Saving skips that copy and writes straight from the current models.
 */
#include "devmenu/menu/DevContent.h"

#include <set>

#include "devmenu/composite/CompositeModels.h"
#include "devmenu/menu/Labels.h"
#include "devmenu/schemes/ColorSchemeModel.h"
#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Version.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/UiEventSystem.h"
#include "framework/helpers/EngineClassesExtension.h"

namespace yard {

namespace {

struct MenuState {
    // Becomes null when the menu is destroyed, which is how Instance knows to make a new one. The
    // other members are kept apart from the menu object, so the persistence switch, the template
    // path and the event handlers outlast it.
    Ref<DevContent> instance;
    bool isSerializationEnabled = false;
    std::string devMenuTemplatePath{WidgetsConfigStorage::kMenuTemplate};
    Event<bool> onActiveStateChanged;
    Event<float> onMenuOpacityChanged;
};

MenuState& State() {
    return PerRun<MenuState>();
}

} // namespace

DevContent::DevContent() : _serializedData(std::make_unique<Json>(Json::object())) {}

// Defined here, where Json is a complete type, because the unique_ptr member needs that to delete
// it.
DevContent::~DevContent() = default;

void DevContent::Describe(TypeBuilder<DevContent>& type) {
    type.Field("menuObject", &DevContent::menuObject);
    type.Field("tabsBackground", &DevContent::tabsBackground);
    type.Field("tabs", &DevContent::tabs);
    type.Field("popup", &DevContent::popup);
    type.Field("eventSystemTemplate", &DevContent::eventSystemTemplate);
    type.Method("SetActive", &DevContent::SetActive);
    type.Method("SaveData", &DevContent::SaveData);
    type.Method("LoadData", &DevContent::LoadData);
}

Event<bool>& DevContent::OnActiveStateChanged() {
    return State().onActiveStateChanged;
}

Event<float>& DevContent::OnMenuOpacityChanged() {
    return State().onMenuOpacityChanged;
}

DevContent& DevContent::Instance() {
    MenuState& state = State();
    if (!state.instance) {
        SceneObject& original = Resources::LoadTemplate(state.devMenuTemplatePath);
        auto& menu = Instantiate(original).RequireComponent<DevContent>();
        state.instance = &menu;
        if (!Scenes::FindComponent<UiEventSystem>() && menu.eventSystemTemplate) {
            Instantiate(*menu.eventSystemTemplate);
        }
    }
    return *state.instance;
}

bool DevContent::IsSerializationEnabled() {
    return State().isSerializationEnabled;
}

void DevContent::SetIsSerializationEnabled(bool enabled) {
    State().isSerializationEnabled = enabled;
    // This fills _serializedData but does not touch widgets that are already in the menu. Those
    // added later pick up their values in Attach; earlier ones need LoadData.
    if (enabled) Instance().LoadUaData();
}

void DevContent::SetDevMenuTemplatePath(std::string path) {
    State().devMenuTemplatePath = std::move(path);
}

bool DevContent::Attach(const std::shared_ptr<WidgetModel>& model, SceneObject& made) {
    auto* view = made.GetComponent<WidgetView>();
    if (!view) {
        Destroy(made);
        return false;
    }
    // Generated ids follow the order of adding: the first model without an id becomes "widget_1".
    // Saved values are matched by id, so a model whose place may change needs an id of its own to
    // get its values back.
    if (model->id.empty()) model->id = GenerateWidgetId();
    model->widgetInstance = view;
    view->Init(model);
    views.emplace_back(view);
    widgets.push_back(model);
    // Comes after Init, so that the view is already set up when saved values arrive.
    if (model->ShouldBeSerialized() && IsSerializationEnabled()) PopulateWidget(*model);
    return true;
}

std::string DevContent::GenerateWidgetId() {
    return "widget_" + std::to_string(++nextIndexForId);
}

bool DevContent::IsShown() const {
    return menuObject && menuObject->Owner().ActiveSelf();
}

void DevContent::SetActive(bool active) {
    SceneObject& panel = menuObject->Owner();
    // Stops repeated calls, such as those from OnLateFrame while four fingers stay down, from
    // raising the event again.
    if (panel.ActiveSelf() == active) return;
    panel.SetActive(active);
    OnActiveStateChanged()(active);
    if (!active && IsSerializationEnabled()) SaveUaData();
}

void DevContent::OnLateFrame() {
    if (Input::TouchCount() == kOpeningTouches) SetActive(true);
}

void DevContent::OnFocus(bool focused) {
    if (!focused && IsSerializationEnabled()) SaveUaData();
}

void DevContent::SetBackgroundAlpha(float alpha) {
    if (menuObject) menuObject->color = menuObject->color.WithAlpha(alpha);
    if (tabsBackground) tabsBackground->color = tabsBackground->color.WithAlpha(alpha);
    OnMenuOpacityChanged()(alpha);
}

void DevContent::AddTransparencySlider(int tabIndex) {
    auto slider = std::make_shared<SliderModel>();
    slider->id = TransparencySliderId;
    slider->SetLabel(Labels::TransparencySlider);
    slider->SetMin(0);
    slider->SetMax(1);
    slider->SetWholeNumbers(false);
    slider->SetValue(1);
    slider->onChange += {this, &DevContent::SetBackgroundAlpha};
    // AddWidget may have restored a saved value, so 0 is set after it, with the handler already
    // connected to pass it on to the backgrounds.
    if (AddWidget(slider, tabIndex)) slider->SetValue(0);
}

void DevContent::AddBuildInfoWidget(int tabIndex) {
    AddWidget(std::make_shared<BuildInfoModel>(), tabIndex);
}

void DevContent::AddSaveLoadButtons(int tabIndex) {
    auto buttons = std::make_shared<DoubleButtonModel>();
    buttons->id = SaveButtonId;
    buttons->SetMainButton(Labels::SaveButton);
    buttons->SetSecondaryButton(Labels::LoadButton);
    buttons->onMainButtonClick += {this, &DevContent::SaveData};
    buttons->onSecondaryButtonClick += {this, &DevContent::LoadData};
    AddWidget(buttons, tabIndex);
}

void DevContent::SaveData() {
    SaveUaData();
}

void DevContent::LoadData() {
    LoadUaData();
    // A restored value may run actions that add or remove widgets.
    const auto models = widgets;
    for (const auto& model : models) {
        if (model->ShouldBeSerialized()) PopulateWidget(*model);
    }
}

void DevContent::RemoveWidgets(std::span<const std::string> ids) {
    for (const std::string& id : ids) {
        const auto found = std::ranges::find_if(widgets, [&](const auto& model) { return model->id == id; });
        if (found == widgets.end()) continue;
        // The position is worked out before the erase makes the iterator invalid; both lists lose
        // the same index, so that models and views stay paired.
        const auto index = found - widgets.begin();
        if (WidgetView* view = views[static_cast<std::size_t>(index)])
            EngineClassesExtension::SafeDestroy(view->Owner());
        widgets.erase(found);
        views.erase(views.begin() + index);
    }
}

std::filesystem::path DevContent::GetUaDataPath() {
    return Engine::Config().dataFolder / UaDataFilename;
}

void DevContent::LoadUaData() {
    *_serializedData = Json::object();
    const std::optional<std::string> text = files::ReadIfExists(GetUaDataPath());
    if (text && !text->empty()) {
        try {
            Json parsed = Json::parse(*text);
            // Caught just below, so valid JSON such as [] is treated like a malformed file and the
            // data stays an empty object.
            if (!parsed.is_object()) throw std::invalid_argument("the document is not an object");
            *_serializedData = std::move(parsed);
        } catch (const std::exception&) {
            Log::Error("UA data is malformed");
        }
    }
    const Json& data = *_serializedData;
    const auto version = data.find(UaDataVersionKey);
    // Data saved by another version is dropped whole: a file marked 1.4 restores nothing in a
    // program at 1.5. A file without the version key is accepted.
    if (version != data.end() && !(version->is_string() && version->get<std::string>() == ProgramVersion())) {
        *_serializedData = Json::object();
    }
}

void DevContent::SaveUaData() {
    Json document = Json::object();
    document[UaDataVersionKey] = std::string(ProgramVersion());
    std::set<std::string> written;
    for (const auto& model : widgets) {
        if (!model->ShouldBeSerialized()) continue;
        // Ids are the keys of the document, so a second widget with the same id would overwrite
        // the first. The throw comes before the write, which leaves the existing file as it was.
        if (!written.insert(model->id).second) {
            throw std::logic_error("Two saved widgets have the id \"" + model->id + "\"");
        }
        model->WriteJson(document[model->id]);
    }
    files::Write(GetUaDataPath(), document.dump(2));
}

void DevContent::PopulateWidget(WidgetModel& model) {
    const Json& data = *_serializedData;
    const auto entry = data.find(model.id);
    // A widget without a saved entry keeps the values its code gave it.
    if (entry == data.end()) return;
    // A bad entry costs its own widget alone, and LoadData goes on with the next. Members read
    // before the failure keep their new values, and OnDataPopulated is not called.
    try {
        if (auto* schemes = dynamic_cast<ColorSchemeModel*>(&model)) {
            schemes->PopulateData(entry->at("ColorSchemes"));
        } else {
            if (!entry->is_object()) throw std::invalid_argument("The entry of \"" + model.id + "\" is not an object");
            for (const auto& [name, value] : entry->items()) model.ReadMember(name, value);
        }
        model.OnDataPopulated();
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
}

} // namespace yard
