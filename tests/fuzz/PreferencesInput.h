#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"

namespace yard::fuzz {

/// Opens a store on a file of the bytes. A damaged file must be set aside whole; a sound one must save and open
/// again with the same values.
inline std::string CheckPreferences(std::string_view bytes, const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "preferences.json";
    files::Write(file, bytes);

    KeyValueStore store(file);
    const auto bad = files::ReadIfExists(std::filesystem::path(file).concat(".bad"));
    if (bad && *bad != bytes) return "a damaged file was not set aside whole";
    if (bad && !store.Keys().empty()) return "a damaged file left values";

    std::string values;
    for (const std::string& key : store.Keys()) {
        values += key + '=' + std::to_string(store.GetInt(key, -7)) + '|' + std::to_string(store.GetFloat(key, -7)) +
                  '|' + store.GetString(key, "-") + '\n';
    }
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
    store.SetInt("fuzz.written", 1);
    if (!store.Save()) return "a store does not save";

    KeyValueStore reopened(file);
    if (files::ReadIfExists(std::filesystem::path(file).concat(".bad"))) {
        if (!bad) return "a saved store is taken for damaged";
    }
    std::string again;
    for (const std::string& key : reopened.Keys()) {
        if (key == "fuzz.written") continue;
        again += key + '=' + std::to_string(reopened.GetInt(key, -7)) + '|' +
                 std::to_string(reopened.GetFloat(key, -7)) + '|' + reopened.GetString(key, "-") + '\n';
    }
    if (!bad && again != values) return "saved values read back differently";
    if (reopened.GetInt("fuzz.written") != 1) return "a saved value is lost";
    return {};
}

} // namespace yard::fuzz
