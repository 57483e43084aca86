/*
 * Binds the catalogue's tabs and consumables to their stored names and finds items in them by id.
 * Both lookups go through FindById and differ only in the lists they search.
 */
#include "catalogue/MenuItemsConfig.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace yard {

namespace {

const ItemData* FindById(const std::vector<std::shared_ptr<ItemData>>& items, std::string_view itemId) {
    // Null entries in the list are skipped. The result is borrowed: the list's shared_ptr goes on
    // owning the item.
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item && item->id == itemId; });
    return found == items.end() ? nullptr : found->get();
}

} // namespace

void ItemsGroupData::Describe(TypeBuilder<ItemsGroupData>& type) {
    type.Field("ItemType", &ItemsGroupData::itemType);
    type.Field("DefaultIcon", &ItemsGroupData::defaultIcon);
    type.Field("ActiveIcon", &ItemsGroupData::activeIcon);
    type.Field("Items", &ItemsGroupData::items);
}

void MenuItemsConfig::Describe(TypeBuilder<MenuItemsConfig>& type) {
    type.Base<Asset>();
    type.Field("_tabs", &MenuItemsConfig::tabs);
    type.Field("Consumables", &MenuItemsConfig::consumables);
    type.Field("DefaultTooltipDuration", &MenuItemsConfig::defaultTooltipDuration);
}

const ItemData* MenuItemsConfig::GetItemData(std::string_view itemId) const {
    // Tabs are searched in order, so if two hold the same id the first one wins.
    for (const ItemsGroupData& tab : tabs) {
        if (const ItemData* item = FindById(tab.items, itemId)) return item;
    }
    return nullptr;
}

// An item that is in a tab but not in consumables gives null here.
const ItemData* MenuItemsConfig::GetConsumableData(std::string_view itemId) const {
    return FindById(consumables, itemId);
}

} // namespace yard
