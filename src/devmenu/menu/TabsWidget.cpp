/*
 * Builds a row of tab headers with one panel each and keeps exactly one panel showing. Adding by
 * icon, by sprite name or by position ends in the overload that takes a sprite, which creates the
 * header and the panel together. A click travels from the header's event to `OnTabChange`, which
 * turns the header into an index for `SelectTab`. Headers and panels are matched by position, so
 * both lists must grow in step.
 */
#include "devmenu/menu/TabsWidget.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"

namespace yard {

void Describe(EnumBuilder<TabIcon>& type) {
    // The names follow the order of the enumerators; `AddTab(TabIcon)` relies on them to find a
    // sprite, as Gear becomes "gear".
    type.Names({"Cart", "Cross", "Dice", "Flask", "Gear", "Home", "Image", "Images", "Palette", "Wrench"});
}

void TabPanel::Describe(TypeBuilder<TabPanel>& type) {
    type.Field("container", &TabPanel::container);
}

void Tab::Describe(TypeBuilder<Tab>& type) {
    type.Field("activeState", &Tab::activeState);
    type.Field("inactiveState", &Tab::inactiveState);
    type.Field("icons", &Tab::icons);
    type.Field("selected", &Tab::selected);
    type.Method("OnClick", &Tab::OnClick);
}

void Tab::SetActiveTab(bool active) {
    selected = active;
    if (activeState) activeState->SetActive(active);
    if (inactiveState) inactiveState->SetActive(!active);
}

void Tab::SetIcon(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return;
    for (const Ref<Image>& icon : icons) {
        if (icon) icon->sprite = sprite;
    }
}

void Tab::OnClick() {
    OnTabClicked(this);
}

void TabsWidget::Describe(TypeBuilder<TabsWidget>& type) {
    type.Field("tabTemplate", &TabsWidget::tabTemplate);
    type.Field("container", &TabsWidget::container);
    type.Field("tabHeaderTemplate", &TabsWidget::tabHeaderTemplate);
    type.Field("tabsContainer", &TabsWidget::tabsContainer);
    type.Field("icons", &TabsWidget::icons);
    type.Property("SelectedTab", &TabsWidget::SelectedTab, &TabsWidget::SetSelectedTab);
    type.Method("SelectTab", &TabsWidget::SelectTab);
}

int TabsWidget::AddTab(TabIcon icon) {
    return AddTab(strings::ToLower(EnumName(icon)));
}

int TabsWidget::AddTab(std::string_view spriteName) {
    // Empty slots in `icons` are skipped, and a name that no sprite has still adds a tab, only
    // without an icon.
    const auto found =
        std::ranges::find_if(icons, [&](const auto& sprite) { return sprite && sprite->AssetName() == spriteName; });
    return AddTab(found == icons.end() ? std::shared_ptr<Sprite>() : *found);
}

int TabsWidget::AddTab(int iconIndex) {
    const bool inRange = iconIndex >= 0 && iconIndex < static_cast<int>(icons.size());
    return AddTab(inRange ? icons[static_cast<std::size_t>(iconIndex)] : std::shared_ptr<Sprite>());
}

// Both lists must hold the new tab before `SelectTab` runs, because it counts the panels and walks
// both. Each addition selects tab 0 again and raises `OnTabChanged(0)`, so adding a third tab
// returns 2 while `SelectedTab` is 0.
int TabsWidget::AddTab(const std::shared_ptr<Sprite>& sprite) {
    auto& header = Instantiate(*tabHeaderTemplate, tabsContainer.Get()).RequireComponent<Tab>();
    header.OnTabClicked += {this, &TabsWidget::OnTabChange};
    header.SetIcon(sprite);
    tabs.emplace_back(&header);
    SceneObject& panel = Instantiate(*tabTemplate, container.Get());
    panel.SetActive(false);
    tabsContainers.emplace_back(&panel.RequireComponent<TabPanel>());
    SelectTab(0);
    return static_cast<int>(tabs.size()) - 1;
}

Transform& TabsWidget::GetTabContainer(int index) {
    // The index is reset before the tab is added: asking for 5 with no tabs becomes 0, which is
    // the position the new tab takes.
    if (index < 0 || index >= TabCount()) index = 0;
    if (TabCount() == 0) AddTab(std::shared_ptr<Sprite>());
    return tabsContainers[static_cast<std::size_t>(index)]->Container();
}

void TabsWidget::SelectTab(int index) {
    if (index < 0 || index >= TabCount()) return;
    for (int j = 0; j < TabCount(); ++j) {
        const auto at = static_cast<std::size_t>(j);
        tabsContainers[at]->Owner().SetActive(j == index);
        if (at < tabs.size() && tabs[at]) tabs[at]->SetActiveTab(j == index);
    }
    // Stored before the event, so that a listener reading `SelectedTab` gets the new index.
    // Selecting the current tab again raises the event too.
    _selectedTab = index;
    OnTabChanged(index);
}

void TabsWidget::OnTabChange(Tab* tab) {
    const auto found = std::ranges::find(tabs, Ref<Tab>(tab));
    if (found != tabs.end()) SelectTab(static_cast<int>(found - tabs.begin()));
}

} // namespace yard
