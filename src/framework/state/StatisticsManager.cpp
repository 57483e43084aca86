/*
 * Reads and writes the player's settings, progress and currency straight through the preferences.
 * No getter keeps a copy, so a read reflects the latest write under its key. The switches and the
 * country code are written unconditionally, while the number setters first ask their own getter
 * and skip an unchanged value. Only a change of level is announced.
 */
#include "framework/state/StatisticsManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/state/CustomPlayerPrefs.h"

namespace yard {

void StatisticsManager::Describe(TypeBuilder<StatisticsManager>& type) {
    type.Attribute(InitQueueServiceAttribute(-10, TypeIdOf<IStatisticsManager>()));
}

bool StatisticsManager::IsVibrationEnabled() const {
    return CustomPlayerPrefs::GetBool(SettingsVibrationState, IsVibrationEnabledByDefault);
}

void StatisticsManager::SetIsVibrationEnabled(bool enabled) {
    CustomPlayerPrefs::SetBool(SettingsVibrationState, enabled);
}

bool StatisticsManager::IsMusicEnabled() const {
    return CustomPlayerPrefs::GetBool(SettingsMusicState, IsMusicEnabledByDefault);
}

void StatisticsManager::SetIsMusicEnabled(bool enabled) {
    CustomPlayerPrefs::SetBool(SettingsMusicState, enabled);
}

bool StatisticsManager::IsSoundEnabled() const {
    return CustomPlayerPrefs::GetBool(SettingsSoundState, IsSoundEnabledByDefault);
}

void StatisticsManager::SetIsSoundEnabled(bool enabled) {
    CustomPlayerPrefs::SetBool(SettingsSoundState, enabled);
}

int StatisticsManager::CurrentLevelNumber() const {
    return CustomPlayerPrefs::GetInt(CurrentLevelNumberKey, CurrentLevelNumberByDefault);
}

void StatisticsManager::SetCurrentLevelNumber(int value) {
    // The comparison counts the default too: with nothing stored the getter answers 1, so setting
    // 1 neither writes nor announces, while setting 2 does both.
    if (value == CurrentLevelNumber()) return;
    CustomPlayerPrefs::SetInt(CurrentLevelNumberKey, value);
    // Comes after the write, so that whoever reacts by reading CurrentLevelNumber gets the new
    // value.
    OnCurrentLevelChanged(value);
}

int StatisticsManager::CurrentKeysCount() const {
    return CustomPlayerPrefs::GetInt(CurrentKeysCountKey, CurrentKeysCountByDefault);
}

void StatisticsManager::SetCurrentKeysCount(int value) {
    if (value != CurrentKeysCount()) CustomPlayerPrefs::SetInt(CurrentKeysCountKey, value);
}

int StatisticsManager::CurrentStarsCount() const {
    return CustomPlayerPrefs::GetInt(CurrentStarsCountKey, CurrentStarsCountByDefault);
}

void StatisticsManager::SetCurrentStarsCount(int value) {
    if (value != CurrentStarsCount()) CustomPlayerPrefs::SetInt(CurrentStarsCountKey, value);
}

int StatisticsManager::SoftCurrency() const {
    return CustomPlayerPrefs::GetInt(SoftCurrencyKey, SoftCurrencyDefault);
}

void StatisticsManager::SetSoftCurrency(int value) {
    // Takes the new total, not an amount to add: with 50 stored, a gain of 20 is a call with 70.
    if (value != SoftCurrency()) CustomPlayerPrefs::SetInt(SoftCurrencyKey, value);
}

std::string StatisticsManager::CountryCode() const {
    // No default is named here, so the preferences decide how an absent code reads.
    return CustomPlayerPrefs::GetString(CountryCodeKey);
}

void StatisticsManager::SetCountryCode(const std::string& code) {
    CustomPlayerPrefs::SetString(CountryCodeKey, code);
}

} // namespace yard
