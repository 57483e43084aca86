/*
 * Holds a default map and a list of map offers, as data without behaviour.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace yard {

// Declaring these two is enough here, as they are held only through Ref and shared_ptr.
class SceneObject;
class Sprite;

enum class MapValueType { None, Free, Coins, Gems, Ads };
void Describe(EnumBuilder<MapValueType>& type);

class MapsConfig final : public Asset {
public:
    struct MapOffer {
        std::string mapName;
        MapValueType valueType = MapValueType::Free; ///< Nothing charges for maps.
        std::shared_ptr<Sprite> mapSprite;
        Ref<SceneObject> mapTemplate;

        static void Describe(TypeBuilder<MapOffer>& type);
    };

    Ref<SceneObject> defaultMap;
    std::vector<MapOffer> mapOffers;

    static void Describe(TypeBuilder<MapsConfig>& type);
};

} // namespace yard
