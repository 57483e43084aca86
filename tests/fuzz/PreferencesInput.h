#pragma once

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/reflect/Serializer.h"
#include "interaction/preferences/PreferencesManager.h"

namespace yard::fuzz {

/// Every key with its value, exactly. A NaN is one whatever its sign.
inline std::string StoredValues(const KeyValueStore& store) {
    std::string values;
    for (const std::string& key : store.Keys()) {
        const float number = store.GetFloat(key, -7);
        values += fmt::format("{}={}|{}|{}\n", key, store.GetInt(key, -7),
                              std::isnan(number) ? "nan" : fmt::format("{}", number), store.GetString(key, "-"));
    }
    return values;
}

/// Reads the bytes as the game's preferences file: they are taken, or refused with an error that the loader catches.
inline std::string CheckPreferencesFile(std::string_view bytes) {
    Preferences loaded;
    try {
        ReadJsonText(bytes, loaded, {.source = "preferences", .lenient = true});
    } catch (const std::exception&) {
    }
    return {};
}

/// Opens a store on a file of the bytes. A damaged file must be set aside whole; a sound one must save and open
/// again with the same values. The game's settings from before its preferences file are read from the store.
inline std::string CheckPreferences(std::string_view bytes, const std::filesystem::path& folder) {
    if (std::string fault = CheckPreferencesFile(bytes); !fault.empty()) return fault;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "preferences.json";
    files::Write(file, bytes);

    KeyValueStore store(file);
    const auto bad = files::ReadIfExists(std::filesystem::path(file).concat(".bad"));
    if (bad && *bad != bytes) return "a damaged file was not set aside whole";
    if (bad && !store.Keys().empty()) return "a damaged file left values";

    store.DeleteKey("fuzz.written");
    const std::string values = StoredValues(store);
    // The typed preferences keep doubles and dates as text, and read them back this way.
    for (const std::string& key : store.Keys()) {
        const std::string text = store.GetString(key);
        strings::ParseDouble(text);
        if (const auto packed = strings::ParseInt64(text)) {
            try {
                DateTime::Unpack(*packed).ToIso();
            } catch (const std::exception&) {
            }
        }
    }
    const Preferences legacy = PreferencesManager::ReadLegacyStore(store);
    if (legacy.physicsIterations < 1) return "the legacy store gives no physics iterations";
    store.SetInt("fuzz.written", 1);
    if (!store.Save()) return "a store does not save";

    KeyValueStore reopened(file);
    if (files::ReadIfExists(std::filesystem::path(file).concat(".bad"))) {
        if (!bad) return "a saved store is taken for damaged";
    }
    reopened.DeleteKey("fuzz.written");
    if (!bad && StoredValues(reopened) != values) return "saved values read back differently";
    if (KeyValueStore(file).GetInt("fuzz.written") != 1) return "a saved value is lost";
    return {};
}

} // namespace yard::fuzz
