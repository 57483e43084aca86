#pragma once

#include "engine/reflect/TypeInfo.h"

namespace yard {

// The numbers of these are stored in the player's files and sent to analytics: never reorder them.

enum class ItemType {
    None,
    Character,
    ColdWeapon,
    LightWeapon,
    HeavyWeapon,
    Explosive,
    Mechanism,
    SimpleObject,
    Favorite,
    Vaccine
};
enum class ItemRarityType { None, Common, Rare, Legendary, Premium, Free };
enum class PriceType { None = 0, Coins = 1, Gems = 2, Ad = 4, Tickets = 5 };
enum class DevelopmentState { None, Release, Develop, Soon };
enum class ObjectCategory { Human, Object };
enum class ResourceType { None, Coins, Gems, Tickets };

void Describe(EnumBuilder<ItemType>& type);
void Describe(EnumBuilder<ItemRarityType>& type);
void Describe(EnumBuilder<PriceType>& type);
void Describe(EnumBuilder<DevelopmentState>& type);
void Describe(EnumBuilder<ObjectCategory>& type);
void Describe(EnumBuilder<ResourceType>& type);

} // namespace yard
