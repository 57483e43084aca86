/*
 * Registers the default map and the list of map offers with the reflection builders, each member
 * under its own text key.
 */
#include "shell/configs/MapsConfig.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace yard {

void Describe(EnumBuilder<MapValueType>& type) {
    // Same order as the enumerators, since only the position links a name to its value: Ads is
    // fifth and has the value 4.
    type.Names({"None", "Free", "Coins", "Gems", "Ads"});
}

void MapsConfig::MapOffer::Describe(TypeBuilder<MapOffer>& type) {
    type.Field("MapName", &MapOffer::mapName);
    type.Field("ValueType", &MapOffer::valueType);
    type.Field("MapSprite", &MapOffer::mapSprite);
    type.Field("Template", &MapOffer::mapTemplate);
}

void MapsConfig::Describe(TypeBuilder<MapsConfig>& type) {
    type.Base<Asset>();
    type.Field("DefaultMap", &MapsConfig::defaultMap);
    type.Field("MapOffers", &MapsConfig::mapOffers);
}

} // namespace yard
