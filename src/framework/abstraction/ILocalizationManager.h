/*
 * Looks up texts by key and lets the game switch the language while it runs, telling listeners
 * through an event.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace yard {

/// Texts by key in the current language.
class ILocalizationManager {
public:
    Event<const std::string&> OnLocaleChanged;

    virtual ~ILocalizationManager() = default;

    virtual std::string CurrentLocale() const = 0;
    virtual std::string DeviceLocale() const = 0;
    virtual bool HasLocale(const std::string& locale) const = 0;
    // Failure shows only in the result, so check it before treating the new locale as current.
    virtual bool TrySetLocale(const std::string& locale, bool isForce = false) = 0;
    virtual std::vector<std::string> GetAllLocales() const = 0;
    virtual std::string GetLocalizedText(const std::string& key) const = 0;
};

} // namespace yard
