/*
 * Describes the fields of three small components by name and lets an item's id be stored on one of
 * them.
 */
#include "world/behaviours/Markers.h"

#include "catalogue/ItemData.h"

namespace yard {

void AudioSourceSlowdownBeh::Describe(TypeBuilder<AudioSourceSlowdownBeh>& type) {
    type.Field("isAmbience", &AudioSourceSlowdownBeh::isAmbience);
}

void ItemIdProvider::Describe(TypeBuilder<ItemIdProvider>& type) {
    type.Field("itemId", &ItemIdProvider::_itemId);
    type.Property("ItemId", &ItemIdProvider::ItemId);
}

void ItemIdProvider::SetItemId(const ItemData& item) {
    // Takes only the id and keeps no link to the ItemData.
    _itemId = item.id;
}

void GlowingHotMetalBehaviour::Describe(TypeBuilder<GlowingHotMetalBehaviour>& type) {
    type.Field("upperTemperatureBound", &GlowingHotMetalBehaviour::upperTemperatureBound);
}

} // namespace yard
