/*
 * Builds the player of a first start and brings a loaded one in line with the configuration. Both
 * go through Complete: Create runs it on an empty Player and then sets the dates, while a loaded
 * player keeps its own dates.
 */
#include "shell/model/PlayerCreator.h"

#include "catalogue/MenuItemsConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Version.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/configs/DailyConfig.h"
#include "shell/configs/VideoTutorialConfig.h"

namespace yard {

void PlayerCreator::Describe(TypeBuilder<PlayerCreator>& type) {
    type.Constructor<const ConfigsStorage&>();
}

Player PlayerCreator::Create() const {
    Player player;
    player.playerModelVersion = ProgramVersion();
    // Must come before the dates, since it gives claimedRewards the length that lastDay is worked
    // out from.
    Complete(player);

    model::DailyProgress& daily = player.dailyProgress;
    daily.firstDay = daily.lastEnteredDay = Clock::Today();
    // Both ends count: 7 slots starting on the 1st end on the 7th. The cast comes before the
    // subtraction because size() is unsigned and 0 - 1 would wrap around.
    daily.lastDay = daily.firstDay.AddDays(static_cast<double>(daily.claimedRewards.size()) - 1);
    return player;
}

void PlayerCreator::Complete(Player& player) const {
    CreateConsumables(player.consumables);
    CreateVideoProgress(player.videoTutorialProgress);

    model::DailyProgress& daily = player.dailyProgress;
    daily.claimedRewards.resize(_configsStorage.GetDailyConfig().dailySlots.size());
    daily.index = std::max(daily.index, 0);
}

model::Consumable PlayerCreator::CreateConsumable(const ItemData& item) {
    return {.name = item.id,
            .isAvailable = item.itemRarity == ItemRarityType::Free,
            .count = item.consumableData.maxAvailable};
}

void PlayerCreator::CreateConsumables(model::Consumables& consumables) const {
    for (const auto& item : _configsStorage.GetMenuItemsConfig().consumables) {
        if (!item->isConsumable) continue;
        consumables.consumablesDict.TryAdd(item->id, CreateConsumable(*item));
        model::Consumable& saved = consumables.consumablesDict.at(item->id);
        saved.count = ClampInt(saved.count, 0, item->consumableData.maxAvailable);
        // Stays at least one short of a refill: with adToRecover at 3, a saved 5 becomes 2. The
        // inner max keeps the upper bound from falling below 0 when adToRecover is 0.
        saved.adsViewed = ClampInt(saved.adsViewed, 0, std::max(item->consumableData.adToRecover - 1, 0));
        saved.timeStamp = std::max<std::int64_t>(saved.timeStamp, 0);
    }
}

void PlayerCreator::CreateVideoProgress(model::VideoTutorialProgress& progress) const {
    using Entry = model::VideoTutorialProgress::VideoTutorialProgressData;
    for (const auto& video : _configsStorage.GetVideoTutorialConfig().videoTutorials) {
        // Checked against the list as it grows, so a type configured twice is added once.
        if (std::ranges::count(progress.progressData, video.videoTutorialTypeType, &Entry::type) == 0) {
            progress.progressData.push_back({video.videoTutorialTypeType});
        }
    }
}

} // namespace yard
