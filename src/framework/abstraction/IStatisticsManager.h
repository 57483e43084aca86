/*
 * Lets service modules read and change the player's switches, progress, currency and country
 * through one interface, without depending on the game's player model.
 */
#pragma once

#include <string>

#include "engine/core/Delegate.h"

namespace yard {

/// The switches and progress values that the service modules know of. The game's own live in its player model.
class IStatisticsManager {
public:
    Event<int> OnCurrentLevelChanged;

    virtual ~IStatisticsManager() = default;

    virtual bool IsVibrationEnabled() const = 0;
    virtual void SetIsVibrationEnabled(bool enabled) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool enabled) = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool enabled) = 0;
    virtual int CurrentLevelNumber() const = 0;
    virtual void SetCurrentLevelNumber(int value) = 0;
    virtual int CurrentKeysCount() const = 0;
    virtual void SetCurrentKeysCount(int value) = 0;
    virtual int CurrentStarsCount() const = 0;
    virtual void SetCurrentStarsCount(int value) = 0;
    virtual int SoftCurrency() const = 0;
    // Sets the whole amount and does not add to it: to grant 10, pass SoftCurrency() + 10.
    virtual void SetSoftCurrency(int value) = 0;
    virtual std::string CountryCode() const = 0;
    virtual void SetCountryCode(const std::string& code) = 0;
    // Has no setter; the country code is the only location value that callers can store here.
    virtual bool IsLocatedInChina() const = 0;
};

} // namespace yard
