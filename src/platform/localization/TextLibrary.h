#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Delegate.h"

namespace yard {

/// The texts of one language: a file in the resource folder "Localization", named after the language.
class LanguageTable final : public Asset {
public:
    /// Such as "en" or "pt-BR".
    std::string code;
    bool enabled = true;
    std::map<std::string, std::string> texts;

    static void Describe(TypeBuilder<LanguageTable>& type);
};

/// Texts by key in the current language. That is the one the player chose last, or else the device's, or else English.
class TextLibrary {
public:
    TextLibrary();
    /// Reads the tables on first use.
    static TextLibrary& Instance();

    /// The names of the enabled languages.
    std::vector<std::string> Languages() const;
    std::string CurrentLanguage() const { return _current ? _current->AssetName() : ""; }
    /// Its name where there is a table for it, otherwise its code.
    const std::string& DeviceLanguage() const { return _deviceLanguage; }

    /// An enabled language by name or code. Failing that, one that differs only in its region.
    std::shared_ptr<const LanguageTable> FindLanguage(std::string_view nameOrCode) const;
    /// Remembers the choice. Choosing the current language announces nothing unless `force` is set.
    void SetLanguage(std::shared_ptr<const LanguageTable> language, bool force);
    std::optional<std::string> Translate(const std::string& key) const;

    /// Texts on show must be fetched again.
    Event<> relocalize;

private:
    std::vector<std::shared_ptr<LanguageTable>> _languages;
    std::shared_ptr<const LanguageTable> _current;
    std::string _deviceLanguage;
};

} // namespace yard
