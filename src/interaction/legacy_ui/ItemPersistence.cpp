/*
 * Keeps a file of salted name digests and answers whether a name is in it. Deserialise reads the
 * file into both the cache, which Serialise writes back whole, and the lines, which Has searches;
 * Add appends to the cache alone. Deserialise has to run before the first Serialise: the cache
 * starts empty, and the key line that Has requires comes in with the file's text.
 */
#include "interaction/legacy_ui/ItemPersistence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/io/Identity.h"
#include "engine/scene/Engine.h"
#include "world/utils/UtilsData.h"

namespace yard {

namespace {

struct ItemRecord {
    std::string key = Utils::GetMD5AsString(MachineName());
    std::string cache;
    std::vector<std::string> lines;
};

ItemRecord& Record() {
    return PerRun<ItemRecord>();
}

/// At every line break, "\r\n", "\n" or "\r"; a "\r\n" also leaves an empty line between, as the record always did.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (const char character : text) {
        if (character == '\n' || character == '\r') {
            lines.emplace_back();
        } else {
            lines.back() += character;
        }
    }
    return lines;
}

} // namespace

namespace ItemPersistence {

const std::string& Key() {
    return Record().key;
}

std::filesystem::path FilePath() {
    return Engine::Config().dataFolder / "Tumbleyard_Data" / "persistence0";
}

bool Has(std::string_view name) {
    const ItemRecord& record = Record();
    // A file that starts with another machine's key counts as holding nothing.
    if (record.lines.size() <= 1 || !record.lines.front().starts_with(record.key)) return false;
    // The digest covers the name followed by the key, in the same order as in Add. Changing one
    // without the other would make recorded names impossible to find.
    const std::string digest = Utils::GetMD5AsString(std::string(name) + record.key);
    return std::any_of(record.lines.begin() + 1, record.lines.end(),
                       [&](const std::string& line) { return line.starts_with(digest); });
}

void Add(std::string_view name) {
    if (Has(name)) return;
    Record().cache += Utils::GetMD5AsString(std::string(name) + Record().key) + "\n";
}

void Serialise() {
    try {
        files::Write(FilePath(), Record().cache);
    } catch (const std::exception& failure) {
        Log::Warning("The item record could not be written: {}", failure.what());
    }
}

void Deserialise() {
    ItemRecord& record = Record();
    try {
        std::optional<std::string> text = files::ReadIfExists(FilePath());
        if (!text) {
            text = record.key + "\n";
            files::Write(FilePath(), *text);
        }
        // Assigned after the read and the possible first write, so an exception from either leaves
        // the cache and the lines as they were.
        record.cache = *text;
        record.lines = SplitLines(record.cache);
    } catch (const std::exception& failure) {
        Log::Warning("The item record could not be read: {}", failure.what());
    }
}

} // namespace ItemPersistence

} // namespace yard
