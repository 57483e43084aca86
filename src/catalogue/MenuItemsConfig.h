#pragma once

#include "catalogue/ItemData.h"

namespace yard {

/// One tab of the catalogue.
struct ItemsGroupData {
    ItemType itemType = ItemType::None;
    std::shared_ptr<Sprite> defaultIcon;
    std::shared_ptr<Sprite> activeIcon;
    std::vector<std::shared_ptr<ItemData>> items;

    static void Describe(TypeBuilder<ItemsGroupData>& type);
};

/// The spawn catalogue.
class MenuItemsConfig final : public Asset {
public:
    std::vector<ItemsGroupData> tabs;
    /// The consumable characters; each is in its tab as well.
    std::vector<std::shared_ptr<ItemData>> consumables;
    float defaultTooltipDuration = 3;

    static void Describe(TypeBuilder<MenuItemsConfig>& type);

    /// Searches the tabs only. Null if there is no such item.
    const ItemData* GetItemData(std::string_view itemId) const;
    bool TryGetItemData(std::string_view itemId, const ItemData*& item) const { return (item = GetItemData(itemId)); }
    /// Searches the consumables only.
    const ItemData* GetConsumableData(std::string_view itemId) const;
};

} // namespace yard
