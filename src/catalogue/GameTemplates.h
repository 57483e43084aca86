/*
 * Names templates by compile-time constants, so that a misspelt identifier fails to compile. The
 * path text itself is not checked by the compiler: when a template is moved or renamed, its string
 * must change with it.
 */
#pragma once

#include <string_view>

namespace yard {

/// The resource paths of the templates that code loads.
namespace GameTemplates {

// Inline gives each constant one definition across the sources that include the header, and a
// string_view of a literal stays valid for the whole run.
inline constexpr std::string_view AudioSourceWrapper = "Prefabs/AudioSourceWrapper";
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
// The buy slots lie in a folder of their own, in three rarities; the VIP slot above has no
// counterpart among them.
inline constexpr std::string_view CommonBuyItemSlot = "Prefabs/Ui/Slots/BuyItemsSlots/CommonBuyItemSlot";
inline constexpr std::string_view RareBuyItemSlot = "Prefabs/Ui/Slots/BuyItemsSlots/RareBuyItemSlot";
inline constexpr std::string_view LegendaryBuyItemSlot = "Prefabs/Ui/Slots/BuyItemsSlots/LegendaryBuyItemSlot";
inline constexpr std::string_view TooltipElement = "Prefabs/Ui/TooltipElement";
inline constexpr std::string_view TabItem = "Prefabs/Ui/Tabs/TabItem";
// Identifier and path differ here: LockItem stands for LockUiElement, as HoverArrow below stands
// for Arrow-tip. Search for both when renaming.
inline constexpr std::string_view LockItem = "Prefabs/Ui/LockUiElement";
inline constexpr std::string_view HoverArrow = "Prefabs/Ui/Arrow-tip";

inline constexpr std::string_view ObjectDisappearingEffect = "Prefabs/Vfx/pfVfxDisappearanceObjectsRed";
inline constexpr std::string_view ChargeEffect = "Prefabs/Vfx/Electric-discharge";
inline constexpr std::string_view SmokeEffect = "Prefabs/Vfx/Smoke-moderate";
inline constexpr std::string_view FireEffect = "Prefabs/Vfx/Fire-particle-system_edge";
// Directly under Prefabs, unlike the four effects above, which are under Prefabs/Vfx.
inline constexpr std::string_view SpawnEffect = "Prefabs/SpawnParticles";

} // namespace GameTemplates

} // namespace yard
