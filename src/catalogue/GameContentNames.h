#pragma once

#include <span>
#include <string_view>

#include "engine/assets/ContentNames.h"

namespace yard {

/// The tags that the sandbox compares objects against.
namespace GameTags {

/// Fragments and the power hammer know a limb by it.
inline constexpr std::string_view kLimb = "Limb";
/// A template with it is taken from the object pool rather than copied.
inline constexpr std::string_view kPoolable = "Poolable";
/// Two fingers turn such an object by its up direction rather than its right.
inline constexpr std::string_view kMustRotate = "MustRotate";
/// Setting an object's layer with its children passes on only to children with it.
inline constexpr std::string_view kRecursiveLayerChild = "RecursiveLayerChild";
/// A button with it clicks without a sound.
inline constexpr std::string_view kSilentButton = "NoSoundButton";

} // namespace GameTags

/// The sorting layers that code draws on by name.
namespace GameSortingLayers {

/// Above the sandbox's objects, below the interface: outlines, previews and the drawn wire.
inline constexpr std::string_view kTop = "Top";

} // namespace GameSortingLayers

/// The resource paths of the templates that code loads.
namespace GameTemplates {

inline constexpr std::string_view ResizeHandles = "Prefabs/Tools/ResizeHandles";
inline constexpr std::string_view GameTool = "Prefabs/Tools/GameTool";

inline constexpr std::string_view ContextMenuPopup = "Prefabs/Ui/Popups/ContextMenuPopup";
inline constexpr std::string_view ActionCommandSlot = "Prefabs/Ui/Popups/ActionCommandSlot";
inline constexpr std::string_view MapSlot = "Prefabs/Ui/Windows/MapWindow/MapSlot";
inline constexpr std::string_view DaySlotSimple = "Prefabs/Ui/Windows/DailyWindow/DaySlotSimple";
inline constexpr std::string_view DaySlotComplex = "Prefabs/Ui/Windows/DailyWindow/DaySlotComplex";
inline constexpr std::string_view DaySlotEmpty = "Prefabs/Ui/Windows/DailyWindow/DaySlotEmpty";
inline constexpr std::string_view DailyProgressSegment = "Prefabs/Ui/Windows/DailyWindow/DailyProgressSegment";
inline constexpr std::string_view CommonItemSlot = "Prefabs/Ui/Slots/CommonItemSlot";
inline constexpr std::string_view RareItemSlot = "Prefabs/Ui/Slots/RareItemSlot";
inline constexpr std::string_view LegendaryItemSlot = "Prefabs/Ui/Slots/LegendaryItemSlot";
inline constexpr std::string_view VipItemSlot = "Prefabs/Ui/Slots/VipItemSlot";
inline constexpr std::string_view CommonBuyItemSlot = "Prefabs/Ui/Slots/BuyItemsSlots/CommonBuyItemSlot";
inline constexpr std::string_view RareBuyItemSlot = "Prefabs/Ui/Slots/BuyItemsSlots/RareBuyItemSlot";
inline constexpr std::string_view LegendaryBuyItemSlot = "Prefabs/Ui/Slots/BuyItemsSlots/LegendaryBuyItemSlot";
inline constexpr std::string_view TooltipElement = "Prefabs/Ui/TooltipElement";
inline constexpr std::string_view TabItem = "Prefabs/Ui/Tabs/TabItem";
inline constexpr std::string_view LockItem = "Prefabs/Ui/LockUiElement";
inline constexpr std::string_view HoverArrow = "Prefabs/Ui/Arrow-tip";

inline constexpr std::string_view ObjectDisappearingEffect = "Prefabs/Vfx/pfVfxDisappearanceObjectsRed";
inline constexpr std::string_view ChargeEffect = "Prefabs/Vfx/Electric-discharge";
inline constexpr std::string_view SmokeEffect = "Prefabs/Vfx/Smoke-moderate";
inline constexpr std::string_view FireEffect = "Prefabs/Vfx/Fire-particle-system_edge";
inline constexpr std::string_view SpawnEffect = "Prefabs/SpawnParticles";
inline constexpr std::string_view BrokenElectronicsSpark = "Prefabs/BrokenElectronicsSpark";

inline constexpr std::string_view Explosion = "Prefabs/Explosion";
inline constexpr std::string_view FlammablesExplosion = "Prefabs/Vfx/Explosion_flamables";
inline constexpr std::string_view UnderwaterExplosion = "Prefabs/UnderwaterExplosion";
inline constexpr std::string_view Killzone = "Prefabs/Killzone";
inline constexpr std::string_view Ricochet = "Prefabs/Ricochet";
inline constexpr std::string_view SentryTurretDebris = "Prefabs/SentryTurretDebris";

} // namespace GameTemplates

/// The other assets that code loads by path, and the folders it loads all of.
namespace GameAssets {

inline constexpr std::string_view FrostMaterial = "Materials/Frost";
inline constexpr std::string_view UseWireMaterial = "Materials/Wires/UseWire";
inline constexpr std::string_view SuperWireMaterial = "Materials/Wires/SuperWire";
inline constexpr std::string_view RigidWireMaterial = "Materials/Wires/RigidWire";
inline constexpr std::string_view EnergyWireMaterial = "Materials/Wires/EnergyWire";
inline constexpr std::string_view FixedCableMaterial = "Materials/Wires/FixedCable";
inline constexpr std::string_view SpringCableMaterial = "Materials/SpringCable";

inline constexpr std::string_view BloodDecalSprites = "Sprites/Decals/Blood";
inline constexpr std::string_view BlastMarkDecalSprites = "Sprites/Decals/BlastMark";
inline constexpr std::string_view PinSprite = "Sprites/Pin";

inline constexpr std::string_view WaterSizzleClips = "Audio/water_sizzle";
inline constexpr std::string_view UseWireBreakClips = "Audio/use wire break";
inline constexpr std::string_view CopperWireBreakClips = "Audio/copper wire break";

inline constexpr std::string_view ControlScheme = "VYR/ControlScheme";
inline constexpr std::string_view GamePreferences = "VYR/GamePreferences";

inline constexpr std::string_view MenuItemsConfig = "Configs/Items/MenuItemsConfig";
inline constexpr std::string_view ContextMenuData = "Configs/UiConfigs/ContextMenuData";
inline constexpr std::string_view UiElementsConfig = "Configs/UiConfigs/UiElementsConfig";
inline constexpr std::string_view MapsConfig = "Configs/UiConfigs/MapsConfig";
inline constexpr std::string_view DailyConfig = "Configs/UiConfigs/DailyConfig";
inline constexpr std::string_view VideoTutorialConfig = "Configs/UiConfigs/VideoTutorialConfig";
inline constexpr std::string_view ShootingInputConfig = "Configs/Input/ShootingInputConfig";
inline constexpr std::string_view TutorialConfig = "Configs/Game/TutorialConfig";

} // namespace GameAssets

/// Every name above, for the test that checks the content against them.
std::span<const ContentName> GameContentNames();

} // namespace yard
