#pragma once

#include "catalogue/CatalogueEnums.h"

namespace yard {

/// The player's coins, gems and tickets.
class IWallet {
public:
    virtual ~IWallet() = default;

    virtual int GetAmount(ResourceType type) const = 0;
    /// Does nothing if the balance would fall below zero.
    virtual void ChangeResource(ResourceType type, int amount) = 0;
};

} // namespace yard
