/*
 * Holds the cycle of daily rewards as plain value structs: a list of slots, each with a type, its
 * images, an amount and the details of an item or a loot box. The structs only store and describe
 * themselves; acting on a slot's type or on the chances is left to the code that reads them.
 */
#pragma once

#include "catalogue/ItemData.h"

namespace yard {

/// The cycle of daily rewards.
class DailyConfig final : public Asset {
public:
    enum class DailySlotType { None, Coins, Gems, LootBox, Character, Weapon, Item };
    friend void Describe(EnumBuilder<DailySlotType>& type);

    /// Names a catalogue item.
    struct ItemIdData {
        ItemType category = ItemType::None;
        std::string name;

        std::string GetId() const { return ItemData::MakeId(category, name); }
        static void Describe(TypeBuilder<ItemIdData>& type);
    };

    /// Chances are cumulative percentages.
    struct LootBoxData {
        struct ItemsChanceData {
            ItemRarityType rarityType = ItemRarityType::None;
            // Being cumulative, entries of 70, 90 and 100 stand for shares of 70, 20 and 10
            // percent, so changing one entry also shifts the share of the next.
            float chance = 0;

            static void Describe(TypeBuilder<ItemsChanceData>& type);
        };
        struct ResourceChanceData {
            ResourceType resourceType = ResourceType::None;
            float chance = 0;
            int amount = 0;

            static void Describe(TypeBuilder<ResourceChanceData>& type);
        };

        std::vector<ItemsChanceData> itemsChances;
        std::vector<ResourceChanceData> resourcesChances;

        static void Describe(TypeBuilder<LootBoxData>& type);
    };

    struct DailyData {
        std::string name;
        DailySlotType type = DailySlotType::None;
        std::shared_ptr<Sprite> image;
        std::shared_ptr<Sprite> claimedBackgroundImage;
        std::shared_ptr<Sprite> activeBackgroundImage;
        std::shared_ptr<Sprite> lockedBackgroundImage;
        std::shared_ptr<Sprite> lockedItemImage;
        int amount = 0;
        float rotationAngle = 0;
        float scaleFactor = 1;
        bool isInProgressBar = false;
        float scaleFactorInProgressBar = 1;
        // Both are present in each slot, whatever its type, so a reader has to expect default
        // ones, with the category None or with empty lists.
        ItemIdData itemIdData;
        LootBoxData lootBoxData;

        static void Describe(TypeBuilder<DailyData>& builder);
    };

    /// One for each day.
    std::vector<DailyData> dailySlots;

    static void Describe(TypeBuilder<DailyConfig>& type);
};

} // namespace yard
