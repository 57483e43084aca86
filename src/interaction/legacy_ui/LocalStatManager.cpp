/*
 * Keeps the run's counters in one shared StatCollection and can replace them with those of a JSON
 * file. LoadFromFile reads into a collection of its own and hands it to Stats() once the text has
 * parsed and its identifier matches this machine's, so a failed load leaves the counters as they
 * were. SaveToFile goes the other way and returns the text.
 */
#include "interaction/legacy_ui/LocalStatManager.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/io/Identity.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"

namespace yard {

namespace LocalStatManager {

StatCollection::StatCollection() : identifier(digest::Hash128Text(MachineName())) {}

void StatCollection::Describe(TypeBuilder<StatCollection>& type) {
    type.Field("Identifier", &StatCollection::identifier);
    type.Field("Stats", &StatCollection::stats);
}

float StatCollection::GetStat(std::string_view name, float fallback) {
    // try_emplace leaves an existing counter alone, so the fallback matters on first use, when it
    // is stored: GetStat("x", 5) followed by Increment("x", 1) gives 6.
    const auto [entry, added] = stats.try_emplace(std::string(name), fallback);
    return entry->second;
}

StatCollection& Stats() {
    return PerRun<StatCollection>();
}

std::string SaveToFile(std::string_view) {
    return ToJsonText(Stats());
}

void LoadFromFile(std::string_view path) {
    const std::filesystem::path file = Engine::Config().dataFolder / path;
    const auto remove = [&](std::string_view warning) {
        Log::Warning("{}", warning);
        // With an error_code, a failed deletion is passed over instead of thrown.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    };

    std::optional<std::string> bytes;
    try {
        bytes = files::ReadIfExists(file);
    } catch (const std::exception& failure) {
        // A file that could not be read is left in place, unlike one that was read and refused.
        Log::Warning("The stats file could not be read: {}", failure.what());
        return;
    }
    if (!bytes) return;

    StatCollection loaded;
    try {
        ReadJsonText(*bytes, loaded, {.source = std::string(path), .lenient = false});
    } catch (const std::exception&) {
        remove("Corrupt stats file. File will be deleted.");
        return;
    }
    if (loaded.identifier != Stats().identifier) {
        remove("Attempted to load stats file from a different machine. File will be deleted.");
        return;
    }
    Stats() = std::move(loaded);
}

} // namespace LocalStatManager

} // namespace yard
