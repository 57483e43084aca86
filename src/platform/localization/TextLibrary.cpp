/*
 * Loads the language tables, picks the current one and looks texts up in it. The constructor drops
 * disabled tables, then resolves the device's language and the saved choice through
 * `FindLanguage`, the same lookup that outside callers use. `SetLanguage` saves the choice, swaps
 * the table and raises `relocalize`; `Translate` reads only the current table and does not fall
 * back to another language.
 */
#include "platform/localization/TextLibrary.h"

#include <cstdlib>

#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Engine.h"

namespace yard {
namespace {

constexpr const char* kChosenLanguageKey = "language";
constexpr const char* kFallbackCode = "en";

/// "English (Canada)" gives "English", "pt-BR" gives "pt".
std::string_view WithoutRegion(std::string_view language) {
    // With no separator the search gives `npos`, and the whole string is kept. Trimming removes
    // the space left before a bracket.
    return strings::Trim(language.substr(0, language.find_first_of("(-_")));
}

/// "pt_BR.UTF-8" in the environment gives "pt-BR".
std::string SystemLanguageCode() {
    const char* setting = Engine::Config().simulated ? nullptr : std::getenv("LANG");
    const std::string_view locale = setting ? setting : "";
    const std::string code = strings::ReplaceAll(locale.substr(0, locale.find('.')), "_", "-");
    // The encoding is already cut off here, so "C.UTF-8" arrives as "C" and becomes "en", as does
    // an unset variable.
    return code.empty() || code == "C" || code == "POSIX" ? kFallbackCode : code;
}

} // namespace

void LanguageTable::Describe(TypeBuilder<LanguageTable>& type) {
    type.Base<Asset>();
    type.Field("code", &LanguageTable::code);
    type.Field("enabled", &LanguageTable::enabled);
    type.Field("texts", &LanguageTable::texts);
}

TextLibrary::TextLibrary() : _languages(Resources::LoadAll<LanguageTable>("Localization")) {
    // This must precede the lookups below, or a disabled language could be selected.
    std::erase_if(_languages, [](const auto& language) { return !language->enabled; });
    const auto deviceTable = FindLanguage(SystemLanguageCode());
    _deviceLanguage = deviceTable ? deviceTable->AssetName() : SystemLanguageCode();

    _current = FindLanguage(KeyValueStore::Main().GetString(kChosenLanguageKey));
    // A saved language that no longer has an enabled table falls through to here. Without an
    // English table either, `_current` stays null and `Translate` finds nothing.
    if (!_current) _current = deviceTable ? deviceTable : FindLanguage(kFallbackCode);
}

TextLibrary& TextLibrary::Instance() {
    return PerRun<TextLibrary>();
}

std::vector<std::string> TextLibrary::Languages() const {
    std::vector<std::string> names;
    for (const auto& language : _languages) names.push_back(language->AssetName());
    return names;
}

std::shared_ptr<const LanguageTable> TextLibrary::FindLanguage(std::string_view nameOrCode) const {
    std::shared_ptr<const LanguageTable> otherRegion;
    // An empty name would otherwise equal the empty code of a table that sets none.
    if (nameOrCode.empty()) return nullptr;
    for (const auto& language : _languages) {
        for (const std::string& label : {language->AssetName(), language->code}) {
            if (strings::EqualsIgnoreCase(label, nameOrCode)) return language;
            // The first table that differs only in region is remembered while the search goes on,
            // because a later exact match must win. With "pt-BR" listed before "pt-PT", asking for
            // "pt-PT" returns the second; with "pt-BR" alone, it returns that.
            if (!otherRegion && strings::EqualsIgnoreCase(WithoutRegion(label), WithoutRegion(nameOrCode))) {
                otherRegion = language;
            }
        }
    }
    return otherRegion;
}

void TextLibrary::SetLanguage(std::shared_ptr<const LanguageTable> language, bool force) {
    KeyValueStore::Main().SetString(kChosenLanguageKey, language->AssetName());
    // The exchange is evaluated first, so `_current` is already the new table when listeners fetch
    // their texts, whether or not `force` is set.
    if (std::exchange(_current, language) != language || force) relocalize();
}

std::optional<std::string> TextLibrary::Translate(const std::string& key) const {
    if (!_current) return std::nullopt;
    const auto found = _current->texts.find(key);
    return found == _current->texts.end() ? std::nullopt : std::optional(found->second);
}

} // namespace yard
