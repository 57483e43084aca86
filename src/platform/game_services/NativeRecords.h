#pragma once

#include "engine/core/JsonFwd.h"
#include "platform/game_services/GpgsContracts.h"

namespace yard {

// The records that the plug-in's game services answer with, as JSON objects with these member names. A member that
// is missing or null keeps its default.

struct NativeAchievement {
    std::string id;
    std::string name;
    std::string description;
    int64_t xpValue = 0;
    AchievementState state = AchievementState::Unlocked;
    AchievementType type = AchievementType::Standart;
    /// Milliseconds since 1970 UTC.
    int64_t lastUpdatedTimestamp = 0;
    int currentSteps = 0;
    int totalSteps = 0;
    std::string revealedImageUri;
    std::string unlockedImageUri;

    static NativeAchievement Read(const Json& json);
    DateTime LastReportedDate() const { return DateTime::FromUnixMilliseconds(lastUpdatedTimestamp); }
    std::string ToString() const;
};

struct NativeScore {
    int64_t score = 0;
    /// Milliseconds since 1970 UTC.
    int64_t timestampMillis = 0;
    std::string displayScore;
    std::string playerId;
    int64_t rank = 0;

    static NativeScore Read(const Json& json);
    DateTime Date() const { return DateTime::FromUnixMilliseconds(timestampMillis); }
    std::string ToString() const;
};

struct NativeUserProfile {
    std::string id;
    std::string name;
    std::string displayName;
    std::string title;
    std::string iconImageUri;
    std::string hiResImageUri;

    static NativeUserProfile Read(const Json& json);
    std::string ToString() const;
};

} // namespace yard
