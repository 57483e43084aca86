/*
 * Reads the plug-in's records from JSON and writes them as log lines, both driven by one member
 * list per record. `Read` passes a visitor that fills the fields, `ToString` one that prints them,
 * so a member added to a `VisitMembers` overload turns up in both. The overload is chosen at
 * compile time from the record's type.
 */
#include "platform/game_services/NativeRecords.h"

#include <fmt/format.h>

#include <concepts>
#include <type_traits>

#include "engine/core/Json.h"

namespace yard {
namespace {

/// The record, or a const one.
template <class Record, class Kind>
concept RecordOf = std::same_as<std::remove_const_t<Record>, Kind>;

/// Each of these calls `visit(name, field)` for every member of its record.
void VisitMembers(RecordOf<NativeAchievement> auto& record, auto visit) {
    // The names are JSON keys as well as log labels, so changing one changes what is read. Their
    // order is the order in the log line.
    visit("id", record.id);
    visit("name", record.name);
    visit("description", record.description);
    visit("xpValue", record.xpValue);
    visit("state", record.state);
    visit("type", record.type);
    visit("lastUpdatedTimestamp", record.lastUpdatedTimestamp);
    visit("currentSteps", record.currentSteps);
    visit("totalSteps", record.totalSteps);
    visit("revealedImageUri", record.revealedImageUri);
    visit("unlockedImageUri", record.unlockedImageUri);
}

// The constraint ignores const, so one overload serves both `ReadRecord`, which writes to the
// fields, and `LogLine`, which holds a const record.
void VisitMembers(RecordOf<NativeScore> auto& record, auto visit) {
    visit("score", record.score);
    visit("timestampMillis", record.timestampMillis);
    visit("displayScore", record.displayScore);
    visit("playerId", record.playerId);
    visit("rank", record.rank);
}

void VisitMembers(RecordOf<NativeUserProfile> auto& record, auto visit) {
    visit("id", record.id);
    visit("name", record.name);
    visit("displayName", record.displayName);
    visit("title", record.title);
    visit("iconImageUri", record.iconImageUri);
    visit("hiResImageUri", record.hiResImageUri);
}

template <class Record>
Record ReadRecord(const Json& json) {
    // Starts from the defaults and overwrites what the JSON offers: `{"score": 5, "rank": null}`
    // gives a `NativeScore` with score 5, rank 0 and empty texts.
    Record record;
    VisitMembers(record, [&json](const char* name, auto& field) {
        // The `contains` test has to come first, because `[]` on a const JSON object requires the
        // key to exist.
        if (json.contains(name) && !json[name].is_null()) json[name].get_to(field);
    });
    return record;
}

/// "[Name] member=value, ...", enums as their numbers.
template <class Record>
std::string LogLine(std::string_view recordName, const Record& record) {
    // A `NativeScore` with score 5 and rank 1 becomes "[NativeScore] score=5, timestampMillis=0,
    // displayScore=, playerId=, rank=1".
    std::vector<std::string> pairs;
    VisitMembers(record, [&pairs]<typename Field>(const char* name, const Field& field) {
        // `if constexpr` drops the branch that does not apply to the field's type. With a plain
        // `if`, the cast to int would not compile for the string fields.
        if constexpr (std::is_enum_v<Field>) {
            pairs.push_back(fmt::format("{}={}", name, static_cast<int>(field)));
        } else {
            pairs.push_back(fmt::format("{}={}", name, field));
        }
    });
    return fmt::format("[{}] {}", recordName, fmt::join(pairs, ", "));
}

} // namespace

NativeAchievement NativeAchievement::Read(const Json& json) {
    return ReadRecord<NativeAchievement>(json);
}

std::string NativeAchievement::ToString() const {
    return LogLine("NativeAchievement", *this);
}

NativeScore NativeScore::Read(const Json& json) {
    return ReadRecord<NativeScore>(json);
}

std::string NativeScore::ToString() const {
    return LogLine("NativeScore", *this);
}

NativeUserProfile NativeUserProfile::Read(const Json& json) {
    return ReadRecord<NativeUserProfile>(json);
}

std::string NativeUserProfile::ToString() const {
    return LogLine("NativeUserProfile", *this);
}

} // namespace yard
