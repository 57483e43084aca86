/*
 * Reads and writes three lists in the player's model: items already used, tutorials and video
 * tutorials, each searched entry by entry. A tutorial's entry is created when the non-const getter
 * first asks for it. A video tutorial's entry has to exist already, and setting progress on a
 * missing one does nothing.
 */
#include "shell/economy/ProgressControllers.h"

#include <algorithm>

namespace yard {

bool ItemHintsController::IsItemAlreadyUsed(std::string_view itemId) const {
    return std::ranges::count(Model().alreadyUsedItems, itemId) > 0;
}

void ItemHintsController::SetItemAlreadyUsed(const std::string& itemId) {
    // The check keeps an id from being stored twice.
    if (!IsItemAlreadyUsed(itemId)) Model().alreadyUsedItems.push_back(itemId);
}

TutorialProgressController::Entry& TutorialProgressController::GetTutorialProgress(TutorialType type) {
    auto& entries = Model().progressData;
    const auto found = std::ranges::find(entries, type, &Entry::type);
    // Adding an entry can move the whole vector, which leaves references from earlier calls
    // dangling.
    return found != entries.end() ? *found : entries.emplace_back(Entry{.type = type});
}

bool TutorialProgressController::IsCompleted(TutorialType type) const {
    // Searches by itself because the getter would add an entry merely for being asked.
    return std::ranges::any_of(Model().progressData,
                               [type](const Entry& e) { return e.type == type && e.isCompleted; });
}

void TutorialProgressController::SetCompleted(TutorialType type, bool isCompleted, bool isRewardGranted) {
    Entry& entry = GetTutorialProgress(type);
    // Both flags are overwritten, so passing false for the reward takes back an earlier grant.
    entry.isCompleted = isCompleted;
    entry.isRewardGranted = isRewardGranted;
}

int TutorialProgressController::GetCompletedTutorialsCount() const {
    return static_cast<int>(std::ranges::count_if(Model().progressData, &Entry::isCompleted));
}

std::vector<TutorialType> TutorialProgressController::CompletedWithoutReward() const {
    // The types are collected into a separate list, so the caller can call SetCompleted while
    // going through it.
    std::vector<TutorialType> types;
    for (const Entry& entry : Model().progressData) {
        if (entry.isCompleted && !entry.isRewardGranted) types.push_back(entry.type);
    }
    return types;
}

VideoTutorialProgressController::Entry* VideoTutorialProgressController::GetTutorialProgress(
    VideoTutorialType type) const {
    const auto found = std::ranges::find(Model().progressData, type, &Entry::type);
    return found == Model().progressData.end() ? nullptr : &*found;
}

void VideoTutorialProgressController::SetProgress(VideoTutorialType type, bool isComplete) {
    if (Entry* entry = GetTutorialProgress(type)) entry->isComplete = isComplete;
}

int VideoTutorialProgressController::GetCompletedTutorialsCount() const {
    return static_cast<int>(std::ranges::count_if(Model().progressData, &Entry::isComplete));
}

} // namespace yard
