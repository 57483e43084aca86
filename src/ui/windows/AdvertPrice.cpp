/*
 * Works out what an advert price costs in tickets and how far a balance goes towards it, and runs
 * a rewarded advert with a callback for its outcome. The number of adverts watched is not stored
 * here: callers pass it in, and each result is derived from it afresh.
 */
#include "ui/windows/AdvertPrice.h"

#include <cmath>

#include "engine/core/Log.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "ui/framework/UiManager.h"
#include "ui/windows/MessageWindows.h"

namespace yard {

namespace {

int CeilDivide(int numerator, int denominator) {
    return static_cast<int>(std::ceil(static_cast<float>(numerator) / static_cast<float>(denominator)));
}

} // namespace

// Ten adverts for 4 tickets make each ticket worth 3, rounded up.
AdvertPrice::AdvertPrice(int adverts, int tickets) : _adsRequiredMax(adverts) {
    // Prices come in pairs; without tickets, each advert stands alone.
    _adsByTicket = tickets > 0 ? std::max(CeilDivide(adverts, tickets), 1) : 1;
}

int AdvertPrice::AdvertsLeft(int watched) const {
    return std::max(_adsRequiredMax - watched, 0);
}

int AdvertPrice::TicketsLeft(int watched) const {
    // With 2 of 10 watched and 3 per ticket, 8 are left and cost 3 tickets.
    return CeilDivide(AdvertsLeft(watched), _adsByTicket);
}

AdvertPrice::Payment AdvertPrice::PayWithTickets(int watched, int balance) const {
    const int remaining = AdvertsLeft(watched);
    const int need = TicketsLeft(watched);
    if (balance >= need) return {need, remaining};
    if (balance <= 0) return {};
    // For 10 adverts at 3 per ticket, 4 tickets are needed; a balance of 1 counts for 10 - 3 * 3 =
    // 1 advert.
    return {balance, remaining - _adsByTicket * (need - balance)};
}

void ShowRewardedAdvert(KelpAdvertisingManager& advertising, UiManager& ui, CustomAdPlacementType placement,
                        const Action& watched) {
    // The callback is copied but `ui` is held by reference, so it must outlive the advert.
    advertising.TryShowAdByModule(AdModule::RewardedVideo, placement, [&ui, watched](AdActionResultType result) {
        // The window that asked may have closed while the advert played.
        if (!watched) return;
        switch (result) {
            case AdActionResultType::Success:
            case AdActionResultType::Skip: watched(); break;
            case AdActionResultType::NoInternet: ui.ShowWindow<NoInternetWindow>(UiWindowType::NoInternetWindow); break;
            default: Log::Info("Interstitial Video shown with result {}", EnumName(result)); break;
        }
    });
}

} // namespace yard
