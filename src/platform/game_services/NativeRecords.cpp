#include "platform/game_services/NativeRecords.h"

#include <fmt/format.h>

#include "engine/core/Json.h"

namespace yard {
namespace {

/// Each of these calls `visit(name, field)` for every member of its record.
void VisitAchievement(auto& record, auto visit) {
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

void VisitScore(auto& record, auto visit) {
    visit("score", record.score);
    visit("timestampMillis", record.timestampMillis);
    visit("displayScore", record.displayScore);
    visit("playerId", record.playerId);
    visit("rank", record.rank);
}

void VisitProfile(auto& record, auto visit) {
    visit("id", record.id);
    visit("name", record.name);
    visit("displayName", record.displayName);
    visit("title", record.title);
    visit("iconImageUri", record.iconImageUri);
    visit("hiResImageUri", record.hiResImageUri);
}

auto ReadingFrom(const Json& json) {
    return [&json](const char* name, auto& field) {
        if (json.contains(name) && !json[name].is_null()) json[name].get_to(field);
    };
}

auto PrintingTo(std::vector<std::string>& pairs) {
    return [&pairs]<typename Field>(const char* name, const Field& field) {
        if constexpr (std::is_enum_v<Field>) {
            pairs.push_back(fmt::format("{}={}", name, static_cast<int>(field)));
        } else {
            pairs.push_back(fmt::format("{}={}", name, field));
        }
    };
}

std::string LogLine(std::string_view recordName, const std::vector<std::string>& pairs) {
    return fmt::format("[{}] {}", recordName, fmt::join(pairs, ", "));
}

} // namespace

NativeAchievement NativeAchievement::Read(const Json& json) {
    NativeAchievement record;
    VisitAchievement(record, ReadingFrom(json));
    return record;
}

std::string NativeAchievement::ToString() const {
    std::vector<std::string> pairs;
    VisitAchievement(*this, PrintingTo(pairs));
    return LogLine("NativeAchievement", pairs);
}

NativeScore NativeScore::Read(const Json& json) {
    NativeScore record;
    VisitScore(record, ReadingFrom(json));
    return record;
}

std::string NativeScore::ToString() const {
    std::vector<std::string> pairs;
    VisitScore(*this, PrintingTo(pairs));
    return LogLine("NativeScore", pairs);
}

NativeUserProfile NativeUserProfile::Read(const Json& json) {
    NativeUserProfile record;
    VisitProfile(record, ReadingFrom(json));
    return record;
}

std::string NativeUserProfile::ToString() const {
    std::vector<std::string> pairs;
    VisitProfile(*this, PrintingTo(pairs));
    return LogLine("NativeUserProfile", pairs);
}

} // namespace yard
