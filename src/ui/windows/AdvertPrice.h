#pragma once

#include "engine/core/Delegate.h"
#include "shell/ads/CustomAdPlacementType.h"

namespace yard {

class KelpAdvertisingManager;
class UiManager;

/// A price in rewarded adverts, of which each ticket buys a fixed number.
class AdvertPrice {
public:
    struct Payment {
        int tickets = 0;
        /// What they count for.
        int adverts = 0;
    };

    AdvertPrice() = default;
    /// `tickets` buy all of the `adverts`.
    AdvertPrice(int adverts, int tickets);

    int Adverts() const { return _adsRequiredMax; }
    int AdvertsLeft(int watched) const;
    int TicketsLeft(int watched) const;
    /// As much of the rest as the balance allows. A partial payment rounds against the player: it leaves a whole
    /// ticket's worth of adverts for each ticket that is missing.
    Payment PayWithTickets(int watched, int balance) const;

private:
    int _adsRequiredMax = 0;
    int _adsByTicket = 1;
};

/// Asks for a rewarded advert and calls `watched` after it, also if it was skipped. Without a connection the
/// no-internet window opens. Nothing happens once the owner of `watched` is gone.
void ShowRewardedAdvert(KelpAdvertisingManager& advertising, UiManager& ui, CustomAdPlacementType placement,
                        const Action& watched);

} // namespace yard
