#pragma once

#include "shell/model/BaseModelController.h"

namespace yard {

/// The items whose first-use hint has been shown.
class ItemHintsController final : public BaseModelController<model::ItemHintsProgress> {
public:
    bool IsItemAlreadyUsed(std::string_view itemId) const;
    void SetItemAlreadyUsed(const std::string& itemId);
    void RemoveItemFromUsed(const std::string& itemId) { std::erase(Model().alreadyUsedItems, itemId); }
};

/// Stores the sound and music switches; applying them is up to the caller.
class SettingsController final : public BaseModelController<model::Settings> {
public:
    bool Sound() const { return Model().sound; }
    bool Music() const { return Model().music; }
    void SetSound(bool isEnabled) { Model().sound = isEnabled; }
    void SetMusic(bool isEnabled) { Model().music = isEnabled; }
};

class TutorialProgressController final : public BaseModelController<model::TutorialsProgress> {
public:
    using Entry = model::TutorialsProgress::TutorialProgressData;

    /// Adds the entry if there is none. Do not keep the reference.
    Entry& GetTutorialProgress(TutorialType type);
    bool IsCompleted(TutorialType type) const;
    void SetCompleted(TutorialType type, bool isCompleted, bool isRewardGranted);
    int GetCompletedTutorialsCount() const;
    std::vector<TutorialType> CompletedWithoutReward() const;
};

class VideoTutorialProgressController final : public BaseModelController<model::VideoTutorialProgress> {
public:
    using Entry = model::VideoTutorialProgress::VideoTutorialProgressData;

    /// Null for a type that the game has no video of.
    Entry* GetTutorialProgress(VideoTutorialType type) const;
    void SetProgress(VideoTutorialType type, bool isComplete);
    int GetCompletedTutorialsCount() const;
};

} // namespace yard
