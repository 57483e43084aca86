/*
 * Registers the enumerators' names for EnumName to give back; the analytics manager turns such
 * names into event text or looks up buy types by them.
 */
#include "shell/analytics/AnalyticsEnums.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

void Describe(EnumBuilder<BuddiesRestoredReason>& type) {
    type.Names({"None", "Time", "Ad", "Coins", "Gems", "Tickets"});
}

void Describe(EnumBuilder<RewardType>& type) {
    type.Names({"None", "Daily", "LootBox"});
}

void Describe(EnumBuilder<TutorialPlacement>& type) {
    type.Names({"None", "TutorialWindowPlay", "TutorialWindowMenu"});
}

void Describe(EnumBuilder<OutOfWindowCloseReason>& type) {
    type.Names({"None", "CloseButton"});
    // Names takes a run that counts up from 0, so the enumerators after a gap are registered with
    // their own values: Ad is 4, not 2.
    type.Values({{"Ad", OutOfWindowCloseReason::Ad}, {"Tickets", OutOfWindowCloseReason::Tickets}});
}

void Describe(EnumBuilder<BuyWindowCloseReason>& type) {
    type.Names({"None", "CloseButton", "SoftBuy", "HardBuy", "AdBuy"});
    type.Values({{"TicketsBuy", BuyWindowCloseReason::TicketsBuy}});
}

void Describe(EnumBuilder<AnalyticsPlacements>& type) {
    type.Names({"None", "Tutorial"});
}

} // namespace yard
