#pragma once

#include "catalogue/CatalogueEnums.h"
#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace yard {

class SceneObject;
class Sprite;

/// One entry of the spawn catalogue.
class ItemData final : public Asset {
public:
    struct PriceData {
        PriceType priceType = PriceType::None;
        int amount = 0;

        static void Describe(TypeBuilder<PriceData>& type);
    };

    struct Reward {
        ResourceType type = ResourceType::None;
        int amount = 0;

        static void Describe(TypeBuilder<Reward>& builder);
    };

    /// What makes an item a consumable: it can be spawned only while its count lasts.
    struct NewConsumableData {
        int maxAvailable = 0;
        std::vector<Reward> rewards; ///< Paid when the character dies.
        float recoveryTime = 0;      ///< Minutes until an empty one refills by itself.
        int adToRecover = 0;
        int ticketsToRecover = 0;

        static void Describe(TypeBuilder<NewConsumableData>& type);
    };

    /// How the icon is shown.
    struct UiData {
        float rotationAngle = 0;
        float scaleFactor = 1;

        static void Describe(TypeBuilder<UiData>& type);
    };

    std::string gameName;
    /// Unique; MakeId of its type and name unless the file gives another.
    std::string id;
    ItemType itemType = ItemType::None;
    ItemRarityType itemRarity = ItemRarityType::Free;
    DevelopmentState developmentState = DevelopmentState::Release;
    ObjectCategory objectCategory = ObjectCategory::Object;
    std::vector<PriceData> prices;
    Ref<SceneObject> objectTemplate;
    bool isConsumable = false;
    NewConsumableData consumableData;
    std::shared_ptr<Sprite> icon;
    UiData menuUiData;
    UiData buyWindowUiData;
    std::string description;
    std::string hint; ///< Shown the first time it is spawned.

    static void Describe(TypeBuilder<ItemData>& type);
    /// "LightWeapon/Pistol"
    static std::string MakeId(ItemType type, std::string_view name);

private:
    void OnLoaded() override;
};

} // namespace yard
