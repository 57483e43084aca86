#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "devmenu/menu/Popup.h"
#include "devmenu/menu/TabsWidget.h"
#include "devmenu/widgets/WidgetModels.h"
#include "devmenu/widgets/WidgetViews.h"
#include "devmenu/widgets/WidgetsConfigStorage.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class Image;

/// The developer menu: one overlay panel with a row of tabs, each a column of widgets that code adds as models. It is
/// made from its template on first use; four fingers on the screen at once show it. With persistence on, the values
/// of the widgets are kept in "ua_data.json" in the data folder, keyed by the models' ids.
class DevContent final : public Component {
public:
    static constexpr const char* UaDataFilename = "ua_data.json";
    static constexpr const char* UaDataVersionKey = "appVersion";
    static constexpr const char* TransparencySliderId = "transparency_slider";
    static constexpr const char* SaveButtonId = "save_button";
    static constexpr int kOpeningTouches = 4;

    /// The menu panel. Its object is what is shown and hidden; its colour's alpha is the background's opacity.
    Ref<Image> menuObject;
    Ref<Image> tabsBackground;
    Ref<TabsWidget> tabs;
    Ref<yard::Popup> popup;
    /// Made when the scene has no interface event system.
    Ref<SceneObject> eventSystemTemplate;
    /// In order of adding.
    std::vector<Ref<WidgetView>> views;
    std::vector<std::shared_ptr<WidgetModel>> widgets;
    int defaultTabIndex = 0;
    int nextIndexForId = 0;

    DevContent();
    ~DevContent() override;
    static void Describe(TypeBuilder<DevContent>& type);

    /// Raised with the new state when the menu is shown or hidden.
    static Event<bool>& OnActiveStateChanged();
    /// Raised with the new alpha by the transparency slider.
    static Event<float>& OnMenuOpacityChanged();

    /// Makes the menu on first use, and again after it was destroyed.
    static DevContent& Instance();
    static bool IsSerializationEnabled();
    /// Turning it on reads the file at once, making the menu if need be.
    static void SetIsSerializationEnabled(bool enabled);
    /// For the next time the menu is made.
    static void SetDevMenuTemplatePath(std::string path);

    /// Adds the model to a tab; a negative index means the default tab. Null, with nothing kept, when the kind's
    /// template has no view. Throws std::out_of_range for a kind without a template.
    template <class T>
    std::shared_ptr<T> AddWidget(std::shared_ptr<T> model, int tabIndex = -1) {
        if (tabIndex < 0) tabIndex = defaultTabIndex;
        return AddWidget(std::move(model), tabs->GetTabContainer(tabIndex));
    }
    /// Adds the model under any transform, such as a group's container.
    template <class T>
    std::shared_ptr<T> AddWidget(std::shared_ptr<T> model, Transform& container) {
        SceneObject& made = Instantiate(WidgetsConfigStorage::Instance().GetTemplate<T>(), &container);
        return Attach(model, made) ? model : nullptr;
    }
    void SetDefaultTabIndex(int index) { defaultTabIndex = index; }

    /// Shows or hides the panel; hiding saves the file while persistence is on.
    void SetActive(bool active);
    bool IsShown() const;
    /// Always ends at 0, so that the backgrounds start clear whatever was saved.
    void AddTransparencySlider(int tabIndex = -1);
    void AddBuildInfoWidget(int tabIndex = -1);
    void AddSaveLoadButtons(int tabIndex = -1);
    /// These work whether or not persistence is on.
    void SaveData();
    void LoadData();
    /// For each id, the first widget of that id goes, model and view.
    void RemoveWidgets(std::span<const std::string> ids);

private:
    void OnLateFrame() override;
    void OnFocus(bool focused) override;

    /// Keeps the pair and restores the model's saved values; false when the instance holds no view.
    bool Attach(const std::shared_ptr<WidgetModel>& model, SceneObject& made);
    std::string GenerateWidgetId();
    static std::filesystem::path GetUaDataPath();
    void LoadUaData();
    void SaveUaData();
    void PopulateWidget(WidgetModel& model);
    void SetBackgroundAlpha(float alpha);

    std::unique_ptr<Json> _serializedData;
};

template <class T>
std::shared_ptr<T> WidgetGroupModel::AddWidget(std::shared_ptr<T> model) {
    auto* view = ViewAs<WidgetGroupView>();
    if (!view || !view->container) return nullptr;
    return DevContent::Instance().AddWidget(std::move(model), *view->container);
}

} // namespace yard
