/*
 * Maps a catalogue item and its nested price, reward, consumable and icon records to their stored
 * field names, and completes the item's id after loading. The quoted names are the keys of the
 * stored data, so a member can be renamed on its own but a key cannot. OnLoaded relies on the type
 * and name being filled in already, since MakeId builds the id from them.
 */
#include "catalogue/ItemData.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace yard {

void ItemData::PriceData::Describe(TypeBuilder<PriceData>& type) {
    type.Field("PriceType", &PriceData::priceType);
    type.Field("Amount", &PriceData::amount);
}

void ItemData::Reward::Describe(TypeBuilder<Reward>& builder) {
    builder.Field("Type", &Reward::type);
    builder.Field("Amount", &Reward::amount);
}

void ItemData::NewConsumableData::Describe(TypeBuilder<NewConsumableData>& type) {
    type.Field("MaxAvailable", &NewConsumableData::maxAvailable);
    type.Field("Rewards", &NewConsumableData::rewards);
    type.Field("RecoveryTime", &NewConsumableData::recoveryTime);
    type.Field("AdToRecover", &NewConsumableData::adToRecover);
    type.Field("TicketsToRecover", &NewConsumableData::ticketsToRecover);
}

void ItemData::UiData::Describe(TypeBuilder<UiData>& type) {
    type.Field("RotationAngle", &UiData::rotationAngle);
    type.Field("ScaleFactor", &UiData::scaleFactor);
}

void ItemData::Describe(TypeBuilder<ItemData>& type) {
    type.Base<Asset>();
    type.Field("GameName", &ItemData::gameName);
    type.Field("Id", &ItemData::id);
    type.Field("ItemType", &ItemData::itemType);
    type.Field("ItemRarity", &ItemData::itemRarity);
    type.Field("DevelopmentState", &ItemData::developmentState);
    type.Field("ObjectCategory", &ItemData::objectCategory);
    type.Field("Prices", &ItemData::prices);
    type.Field("Template", &ItemData::objectTemplate);
    // The flag is stored apart from ConsumableData, so filling in that record, even with a
    // maxAvailable above 0, does not set it.
    type.Field("IsConsumable", &ItemData::isConsumable);
    type.Field("ConsumableData", &ItemData::consumableData);
    type.Field("Icon", &ItemData::icon);
    type.Field("MenuUiData", &ItemData::menuUiData);
    type.Field("BuyWindowUiData", &ItemData::buyWindowUiData);
    type.Field("Description", &ItemData::description);
    type.Field("Hint", &ItemData::hint);
}

std::string ItemData::MakeId(ItemType type, std::string_view name) {
    // ItemType::ColdWeapon and "Knife" give "ColdWeapon/Knife".
    return EnumName(type).append("/").append(name);
}

void ItemData::OnLoaded() {
    // An id from the data stays as it is. A derived one changes with the type or the name, and a
    // lookup by the old id then finds nothing.
    if (id.empty()) id = MakeId(itemType, gameName);
}

} // namespace yard
