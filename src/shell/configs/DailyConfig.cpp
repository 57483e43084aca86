/*
 * Registers the daily reward asset with the reflection builders, pairing a text key with each data
 * member at every level of the nested structs. DailyConfig holds the slots, a slot holds an item
 * reference and a loot box description, and a loot box holds two lists of chances; each level has
 * a Describe of its own. The keys are separate from the C++ names, so renaming a member leaves its
 * key as it is, while a changed key string no longer matches data that uses the old one.
 */
#include "shell/configs/DailyConfig.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace yard {

void Describe(EnumBuilder<DailyConfig::DailySlotType>& type) {
    // The names carry no values, so they have to stand in the order of the enumerators: Gems is
    // third here and has the value 2.
    type.Names({"None", "Coins", "Gems", "LootBox", "Character", "Weapon", "Item"});
}

void DailyConfig::ItemIdData::Describe(TypeBuilder<ItemIdData>& type) {
    type.Field("Category", &ItemIdData::category);
    type.Field("Name", &ItemIdData::name);
}

void DailyConfig::LootBoxData::ItemsChanceData::Describe(TypeBuilder<ItemsChanceData>& type) {
    type.Field("RarityType", &ItemsChanceData::rarityType);
    type.Field("Chance", &ItemsChanceData::chance);
}

void DailyConfig::LootBoxData::ResourceChanceData::Describe(TypeBuilder<ResourceChanceData>& type) {
    type.Field("ResourceType", &ResourceChanceData::resourceType);
    type.Field("Chance", &ResourceChanceData::chance);
    type.Field("Amount", &ResourceChanceData::amount);
}

void DailyConfig::LootBoxData::Describe(TypeBuilder<LootBoxData>& type) {
    type.Field("ItemsChances", &LootBoxData::itemsChances);
    type.Field("ResourcesChances", &LootBoxData::resourcesChances);
}

void DailyConfig::DailyData::Describe(TypeBuilder<DailyData>& builder) {
    builder.Field("Name", &DailyData::name);
    builder.Field("Type", &DailyData::type);
    builder.Field("Image", &DailyData::image);
    builder.Field("ClaimedBackgroundImage", &DailyData::claimedBackgroundImage);
    builder.Field("ActiveBackgroundImage", &DailyData::activeBackgroundImage);
    builder.Field("LockedBackgroundImage", &DailyData::lockedBackgroundImage);
    builder.Field("LockedItemImage", &DailyData::lockedItemImage);
    builder.Field("Amount", &DailyData::amount);
    builder.Field("RotationAngle", &DailyData::rotationAngle);
    builder.Field("ScaleFactor", &DailyData::scaleFactor);
    builder.Field("IsInProgressBar", &DailyData::isInProgressBar);
    builder.Field("ScaleFactorInProgressBar", &DailyData::scaleFactorInProgressBar);
    builder.Field("ItemIdData", &DailyData::itemIdData);
    builder.Field("LootBoxData", &DailyData::lootBoxData);
}

void DailyConfig::Describe(TypeBuilder<DailyConfig>& type) {
    type.Base<Asset>();
    type.Field("DailySlots", &DailyConfig::dailySlots);
}

} // namespace yard
