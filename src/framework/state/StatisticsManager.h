/*
 * Declares the preference-backed store of the player's settings, progress and currency, together
 * with the keys and defaults it uses. The class adds no data member of its own, so the keys are
 * its whole link to what earlier runs stored.
 */
#pragma once

#include "framework/abstraction/IStatisticsManager.h"

namespace yard {

// The declaration is enough here, because Describe only takes a reference; the source file that
// defines Describe includes the full type.
template <class T>
class TypeBuilder;

/// Keeps every value in the preferences and reads it from there each time.
class StatisticsManager final : public IStatisticsManager {
public:
    // Each string names a stored entry. After a rename the getter no longer finds the player's
    // earlier value and answers as if none had been set.
    static constexpr char SettingsVibrationState[] = "settings_vibration_state";
    static constexpr char SettingsMusicState[] = "settings_music_state";
    static constexpr char SettingsSoundState[] = "settings_sound_state";
    static constexpr char CurrentLevelNumberKey[] = "current_level_number";
    static constexpr char CurrentKeysCountKey[] = "current_keys_count";
    static constexpr char CurrentStarsCountKey[] = "current_stars_count";
    static constexpr char SoftCurrencyKey[] = "soft_currency";
    static constexpr char CountryCodeKey[] = "country_code";

    // Handed over as the fallback at each read, so a change here also reaches existing players who
    // have no stored value for that key.
    static constexpr bool IsVibrationEnabledByDefault = true;
    static constexpr bool IsMusicEnabledByDefault = true;
    static constexpr bool IsSoundEnabledByDefault = true;
    static constexpr int CurrentLevelNumberByDefault = 1;
    static constexpr int CurrentKeysCountByDefault = 0;
    static constexpr int CurrentStarsCountByDefault = 0;
    static constexpr int SoftCurrencyDefault = 0;
    static constexpr char ChinaCountryCode[] = "ch";

    static void Describe(TypeBuilder<StatisticsManager>& type);

    bool IsVibrationEnabled() const override;
    void SetIsVibrationEnabled(bool enabled) override;
    bool IsMusicEnabled() const override;
    void SetIsMusicEnabled(bool enabled) override;
    bool IsSoundEnabled() const override;
    void SetIsSoundEnabled(bool enabled) override;
    int CurrentLevelNumber() const override;
    void SetCurrentLevelNumber(int value) override;
    int CurrentKeysCount() const override;
    void SetCurrentKeysCount(int value) override;
    int CurrentStarsCount() const override;
    void SetCurrentStarsCount(int value) override;
    int SoftCurrency() const override;
    void SetSoftCurrency(int value) override;
    std::string CountryCode() const override;
    void SetCountryCode(const std::string& code) override;
    bool IsLocatedInChina() const override { return CountryCode() == ChinaCountryCode; }
};

} // namespace yard
