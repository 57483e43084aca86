/*
 * Collects the tag, sorting layer, template and asset constants of the header into one table, so
 * that a check can walk them without knowing the groups. Each row pairs a kind with a name, and
 * some add an expected type or a remark. Nothing ties the table to the constants: one that is
 * added to the header is walked only once it has a row here.
 */
#include "catalogue/GameContentNames.h"

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace yard {

// The two using directives bring in both groups of paths, so a name declared in both would be
// ambiguous in the table. ContextMenuData and MenuItemsConfig mean the path constants here, not
// the classes; including the headers of those classes would make the names ambiguous as well.
std::span<const ContentName> GameContentNames() {
    using namespace GameTemplates;
    using namespace GameAssets;
    constexpr auto kTag = ContentKind::Tag, kTemplate = ContentKind::Template, kAsset = ContentKind::Asset,
                   kFolder = ContentKind::Folder, kDocument = ContentKind::Document;
    // Static, because the returned span only points at the rows and they must outlive the call.
    // The values go in by position: a row with a remark but no type, such as Ricochet, needs a
    // nullptr in third place.
    static const ContentName names[] = {
        {kTag, GameTags::kLimb},
        {kTag, GameTags::kPoolable},
        {kTag, GameTags::kMustRotate, nullptr,
         "every item that two fingers turn points along its right, the way items are drawn"},
        {kTag, GameTags::kRecursiveLayerChild, nullptr,
         "only the layer helper reads it, and nothing in the game sets a layer with its children"},
        {kTag, GameTags::kSilentButton, nullptr, "every button of the interface clicks"},
        {ContentKind::SortingLayer, GameSortingLayers::kTop},

        {kTemplate, ResizeHandles},
        {kTemplate, GameTool},
        {kTemplate, ContextMenuPopup},
        {kTemplate, ActionCommandSlot},
        {kTemplate, MapSlot},
        {kTemplate, DaySlotSimple},
        {kTemplate, DaySlotComplex},
        {kTemplate, DaySlotEmpty},
        {kTemplate, DailyProgressSegment},
        {kTemplate, CommonItemSlot},
        {kTemplate, RareItemSlot},
        {kTemplate, LegendaryItemSlot},
        {kTemplate, VipItemSlot},
        {kTemplate, CommonBuyItemSlot},
        {kTemplate, RareBuyItemSlot},
        {kTemplate, LegendaryBuyItemSlot},
        {kTemplate, TooltipElement},
        {kTemplate, TabItem},
        {kTemplate, LockItem},
        {kTemplate, HoverArrow},
        {kTemplate, ObjectDisappearingEffect},
        {kTemplate, ChargeEffect},
        {kTemplate, SmokeEffect},
        {kTemplate, FireEffect},
        {kTemplate, SpawnEffect},
        {kTemplate, BrokenElectronicsSpark},
        {kTemplate, Explosion},
        {kTemplate, FlammablesExplosion},
        {kTemplate, UnderwaterExplosion},
        {kTemplate, Killzone},
        {kTemplate, Ricochet, nullptr, "no bullet ricochets, so no gun shows the effect of one"},
        {kTemplate, SentryTurretDebris},

        {kAsset, FrostMaterial, &TypeOf<Material>},
        {kAsset, UseWireMaterial, &TypeOf<Material>},
        {kAsset, SuperWireMaterial, &TypeOf<Material>},
        {kAsset, RigidWireMaterial, &TypeOf<Material>},
        {kAsset, EnergyWireMaterial, &TypeOf<Material>},
        {kAsset, FixedCableMaterial, &TypeOf<Material>},
        {kAsset, SpringCableMaterial, &TypeOf<Material>},
        {kAsset, BloodDecalSprites, &TypeOf<Sprite>},
        {kAsset, BlastMarkDecalSprites, &TypeOf<Sprite>},
        {kAsset, PinSprite, &TypeOf<Sprite>},
        {kFolder, WaterSizzleClips, &TypeOf<AudioClip>},
        {kFolder, UseWireBreakClips, &TypeOf<AudioClip>},
        {kFolder, CopperWireBreakClips, &TypeOf<AudioClip>},
        {kAsset, ControlScheme, &TypeOf<TextAsset>},
        {kAsset, GamePreferences, &TypeOf<TextAsset>},
        {kDocument, MenuItemsConfig},
        {kDocument, ContextMenuData},
        {kDocument, UiElementsConfig},
        {kDocument, MapsConfig},
        {kDocument, DailyConfig},
        {kDocument, VideoTutorialConfig},
        {kDocument, ShootingInputConfig},
        {kDocument, TutorialConfig},
    };
    // The span takes its length from the array, so a new row needs no count to be changed.
    return names;
}

} // namespace yard
