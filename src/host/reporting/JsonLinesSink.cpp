/*
 * Keeps a size-limited record of JSON objects, one per line, in a file of the data folder. The
 * first use loads the lines of earlier runs; from then on the lines in memory lead, and each
 * Append trims the oldest and rewrites the whole file. One lock covers the lines and their byte
 * count, and LoadOnce and WriteOut rely on their callers holding it.
 */
#include "host/reporting/JsonLinesSink.h"

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/scene/Engine.h"

namespace yard {

JsonLinesSink::JsonLinesSink(std::string fileName, std::size_t maxBytes)
    : _fileName(std::move(fileName)), _maxBytes(maxBytes) {}

std::filesystem::path JsonLinesSink::Path() const {
    return Engine::Config().dataFolder / _fileName;
}

void JsonLinesSink::Append(Json record) {
    Json stamped = {{"time", Clock::UtcNow().ToIso()}};
    // A "time" in the record itself wins over the stamp.
    stamped.update(record);
    // Line breaks inside texts are escaped, so a record stays on one line; invalid UTF-8 is
    // replaced instead of throwing.
    std::string line = stamped.dump(-1, ' ', false, Json::error_handler_t::replace);

    std::scoped_lock guard(_lock);
    LoadOnce();
    _bytes += line.size() + 1;
    _lines.push_back(std::move(line));
    // The newest line always stays, even if it alone is over the limit. With a limit of 100 and
    // three lines of 39 bytes, the count is 3 * 40 = 120, so one line goes and 80 remain.
    std::size_t dropped = 0;
    while (_bytes > _maxBytes && dropped + 1 < _lines.size()) _bytes -= _lines[dropped++].size() + 1;
    _lines.erase(_lines.begin(), _lines.begin() + static_cast<std::ptrdiff_t>(dropped));
    WriteOut();
}

std::vector<Json> JsonLinesSink::Records() const {
    std::scoped_lock guard(_lock);
    const_cast<JsonLinesSink*>(this)->LoadOnce();
    std::vector<Json> records;
    // A damaged line yields a discarded value in its place instead of an exception.
    for (const std::string& line : _lines) records.push_back(Json::parse(line, nullptr, false));
    return records;
}

void JsonLinesSink::LoadOnce() {
    if (std::exchange(_isLoaded, true)) return;
    try {
        const std::string text = files::ReadIfExists(Path()).value_or("");
        for (std::string_view line : strings::Split(text, "\n")) {
            if (line.empty()) continue;
            _lines.emplace_back(line);
            _bytes += line.size() + 1;
        }
    } catch (const files::Error& error) {
        // Nothing of the record is worth stopping for; it starts afresh beside the unreadable one.
        files::SetAside(Path(), error.what());
    }
}

void JsonLinesSink::WriteOut() const {
    std::string text;
    text.reserve(_bytes);
    for (const std::string& line : _lines) text.append(line).push_back('\n');
    try {
        files::Write(Path(), text);
    } catch (const files::Error&) {
        // A full disk loses these records and nothing else; reporting it would feed the log back into them.
    }
}

} // namespace yard
