#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class Image;
class Sprite;

/// The icons of the menu's tabs. A tab's sprite is the one named as the icon in lower case.
enum class TabIcon { Cart, Cross, Dice, Flask, Gear, Home, Image, Images, Palette, Wrench };
void Describe(EnumBuilder<TabIcon>& type);

/// The body of one tab: a column of widget views.
class TabPanel final : public Component {
public:
    Ref<Transform> container;

    static void Describe(TypeBuilder<TabPanel>& type);
    Transform& Container() const { return Required(container.Get()); }
};

/// The header of one tab. The template binds its button to `OnClick`.
class Tab final : public Component {
public:
    Event<Tab*> OnTabClicked;
    /// The looks of the selected and of an unselected tab.
    Ref<SceneObject> activeState;
    Ref<SceneObject> inactiveState;
    /// Each shows the tab's icon.
    std::vector<Ref<Image>> icons;
    bool selected = false;

    static void Describe(TypeBuilder<Tab>& type);

    void SetActiveTab(bool active);
    /// Nothing for none.
    void SetIcon(const std::shared_ptr<Sprite>& sprite);
    void OnClick();
};

/// The row of tab headers and the panels they show. Every added tab shows the first one.
class TabsWidget final : public Component {
public:
    Event<int> OnTabChanged;
    Ref<SceneObject> tabTemplate;
    Ref<Transform> container;
    Ref<SceneObject> tabHeaderTemplate;
    Ref<Transform> tabsContainer;
    std::vector<std::shared_ptr<Sprite>> icons;
    std::vector<Ref<Tab>> tabs;
    std::vector<Ref<TabPanel>> tabsContainers;

    static void Describe(TypeBuilder<TabsWidget>& type);

    /// Each gives the new tab's index.
    int AddTab(TabIcon icon);
    int AddTab(std::string_view spriteName);
    /// An index outside `icons` gives a tab without an icon.
    int AddTab(int iconIndex = -1);
    int AddTab(const std::shared_ptr<Sprite>& sprite);
    /// An index out of range means tab 0; with no tab at all, one without an icon is added first.
    Transform& GetTabContainer(int index);
    int SelectedTab() const { return _selectedTab; }
    void SetSelectedTab(int index) { SelectTab(index); }
    /// Nothing for an index out of range.
    void SelectTab(int index);
    int TabCount() const { return static_cast<int>(tabsContainers.size()); }

private:
    void OnTabChange(Tab* tab);

    int _selectedTab = -1;
};

} // namespace yard
