#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "shell/configs/TutorialTypes.h"

namespace yard {

/// Marks the player model and each of its parts: the things a controller may own and the save writes whole.
struct IModel {};

/// What the game remembers about the player, part by part. Member names and their order are the file's format.
namespace model {

struct Profile : IModel {
    std::string name = "Player";

    static void Describe(TypeBuilder<Profile>& type);
};

struct Settings : IModel {
    bool sound = true;
    bool music = true;

    static void Describe(TypeBuilder<Settings>& type);
};

struct Resources : IModel {
    int coins = 0;
    int gems = 0;
    int tickets = 0;

    static void Describe(TypeBuilder<Resources>& type);
};

struct Consumable : IModel {
    std::string name; ///< The item's id.
    bool isAvailable = false;
    int count = 0;
    std::int64_t timeStamp = 0; ///< Unix seconds; recovery is measured from here.
    int adsViewed = 0;          ///< Towards a refill.

    static void Describe(TypeBuilder<Consumable>& type);
};

struct Consumables : IModel {
    /// By item id. It may hold ids that the catalogue no longer has.
    OrderedMap<std::string, Consumable> consumablesDict;

    static void Describe(TypeBuilder<Consumables>& type);
};

struct VideoTutorialProgress : IModel {
    struct VideoTutorialProgressData {
        VideoTutorialType type = VideoTutorialType::None;
        bool isComplete = false;

        static void Describe(TypeBuilder<VideoTutorialProgressData>& builder);
    };

    std::vector<VideoTutorialProgressData> progressData;

    static void Describe(TypeBuilder<VideoTutorialProgress>& type);
};

/// The dates are local midnights.
struct DailyProgress : IModel {
    DateTime firstDay;
    DateTime lastDay;
    DateTime lastEnteredDay;
    int index = 0; ///< The days of the cycle that have passed.
    std::vector<bool> claimedRewards;

    static void Describe(TypeBuilder<DailyProgress>& type);
};

struct UnlockedItems : IModel {
    std::vector<std::string> items;
    std::vector<std::string> newItems;
    OrderedMap<std::string, int> viewedAds;

    static void Describe(TypeBuilder<UnlockedItems>& type);
};

struct TutorialsProgress : IModel {
    struct StepProgress {
        std::string id;
        bool isCompleted = false;

        static void Describe(TypeBuilder<StepProgress>& type);
    };
    struct TutorialProgressData {
        TutorialType type = TutorialType::None;
        bool isCompleted = false;
        bool isRewardGranted = false;
        std::vector<StepProgress> steps;

        static void Describe(TypeBuilder<TutorialProgressData>& builder);
    };

    std::vector<TutorialProgressData> progressData;

    static void Describe(TypeBuilder<TutorialsProgress>& type);
};

struct ItemHintsProgress : IModel {
    std::vector<std::string> alreadyUsedItems; ///< Each id once.

    static void Describe(TypeBuilder<ItemHintsProgress>& type);
};

} // namespace model

/// The saved player model. Each part is changed only through its controller.
struct Player : IModel {
    std::string playerModelVersion;
    model::Profile profile;
    model::Settings settings;
    model::Resources resources;
    model::Consumables consumables;
    model::VideoTutorialProgress videoTutorialProgress;
    model::DailyProgress dailyProgress;
    model::UnlockedItems unlockedItems;
    std::optional<std::string> lastMap;
    model::TutorialsProgress tutorialsProgress;
    model::ItemHintsProgress hintsProgress;

    static void Describe(TypeBuilder<Player>& type);
};

} // namespace yard
