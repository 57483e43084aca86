/*
 * Gives the reflection builder the text names of the catalogue enums; a plain list goes by
 * position, so it must keep the order of the enum's declaration.
 */
#include "catalogue/CatalogueEnums.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

void Describe(EnumBuilder<ItemType>& type) {
    type.Names({"None", "Character", "ColdWeapon", "LightWeapon", "HeavyWeapon", "Explosive", "Mechanism",
                "SimpleObject", "Favorite", "Vaccine"});
}

void Describe(EnumBuilder<ItemRarityType>& type) {
    type.Names({"None", "Common", "Rare", "Legendary", "Premium", "Free"});
}

void Describe(EnumBuilder<PriceType>& type) {
    type.Names({"None", "Coins", "Gems"});
    // Ad is 4 and Tickets is 5, with 3 unused. By position Ad would come out as 3, so these two
    // are paired with their values.
    type.Values({{"Ad", PriceType::Ad}, {"Tickets", PriceType::Tickets}});
}

void Describe(EnumBuilder<DevelopmentState>& type) {
    type.Names({"None", "Release", "Develop", "Soon"});
}

void Describe(EnumBuilder<ObjectCategory>& type) {
    type.Names({"Human", "Object"});
}

void Describe(EnumBuilder<ResourceType>& type) {
    type.Names({"None", "Coins", "Gems", "Tickets"});
}

} // namespace yard
