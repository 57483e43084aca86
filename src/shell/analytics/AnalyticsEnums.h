/*
 * Declares the enums behind the analytics events; the analytics manager works from their
 * registered names, so a rename must reach the Describe functions too.
 */
#pragma once

#include "engine/reflect/TypeInfo.h"

namespace yard {

// The reasons and places that the game's analytics events report.

enum class BuddiesRestoredReason { None, Time, Ad, Coins, Gems, Tickets };
enum class RewardType { None, Daily, LootBox };
enum class TutorialPlacement { None, TutorialWindowPlay, TutorialWindowMenu };
// The numbers leave gaps (2 and 3 here, 5 in BuyWindowCloseReason), so the enumerators after a gap
// must be registered by value.
enum class OutOfWindowCloseReason { None = 0, CloseButton = 1, Ad = 4, Tickets = 5 };
enum class BuyWindowCloseReason { None = 0, CloseButton = 1, SoftBuy = 2, HardBuy = 3, AdBuy = 4, TicketsBuy = 6 };
enum class AnalyticsPlacements { None, Tutorial };

void Describe(EnumBuilder<BuddiesRestoredReason>& type);
void Describe(EnumBuilder<RewardType>& type);
void Describe(EnumBuilder<TutorialPlacement>& type);
void Describe(EnumBuilder<OutOfWindowCloseReason>& type);
void Describe(EnumBuilder<BuyWindowCloseReason>& type);
void Describe(EnumBuilder<AnalyticsPlacements>& type);

} // namespace yard
