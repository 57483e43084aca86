#pragma once

#include <string>

#include "catalogue/CatalogueEnums.h"

namespace yard {

/// The keys of the shell's keyed events, each published with an EmptyData.
enum class EventType {
    None = 0,
    ApplicationFocusOn = 1,
    ApplicationFocusOff = 2,
    ApplicationQuit = 3,
    DailyIconShow = 7
};

struct EmptyData {};

/// A balance changed.
struct ResourcesData {
    ResourceType resourceType = ResourceType::None;
    int oldAmount = 0;
    int newAmount = 0;
};

/// A consumable's count changed.
struct ConsumableModelData {
    std::string name; ///< The item's id.
    int oldAmount = 0;
    int newAmount = 0;
};

struct UnlockedItemData {
    std::string id;
};

/// Shows or hides the hint bubble.
struct TooltipData {
    bool isVisible = false;
    std::string text;
    float duration = 0; ///< Seconds; until it is hidden when not above 0.
};

/// Highlights a catalogue slot, or stops doing so.
struct HoverItemSlotData {
    std::string itemId;
    bool isHover = false;
};

} // namespace yard
