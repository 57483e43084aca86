/*
 * Ties the fields of the player model to their names in the save file, with one Describe per type
 * for the serializer to go by. Player lists the parts, and the parts list their own fields and
 * nested records. The strings are the contract with existing saves: a renamed one no longer finds
 * its old value unless a migration renames it in the file too.
 */
#include "shell/model/Player.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

namespace model {

void Profile::Describe(TypeBuilder<Profile>& type) {
    type.Field("Name", &Profile::name);
}

void Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("Sound", &Settings::sound);
    type.Field("Music", &Settings::music);
}

void Resources::Describe(TypeBuilder<Resources>& type) {
    type.Field("Coins", &Resources::coins);
    type.Field("Gems", &Resources::gems);
    type.Field("Tickets", &Resources::tickets);
}

// Name repeats the key under which the entry sits in ConsumablesDict. PlayerCreator::Complete
// limits the numbers of items that the catalogue still has as consumables.
void Consumable::Describe(TypeBuilder<Consumable>& type) {
    type.Field("Name", &Consumable::name);
    type.Field("IsAvailable", &Consumable::isAvailable);
    type.Field("Count", &Consumable::count);
    type.Field("TimeStamp", &Consumable::timeStamp);
    type.Field("AdsViewed", &Consumable::adsViewed);
}

void Consumables::Describe(TypeBuilder<Consumables>& type) {
    type.Field("ConsumablesDict", &Consumables::consumablesDict);
}

// The flag is spelled IsComplete here but IsCompleted in TutorialsProgress; both spellings are
// part of the format.
void VideoTutorialProgress::VideoTutorialProgressData::Describe(TypeBuilder<VideoTutorialProgressData>& builder) {
    builder.Field("Type", &VideoTutorialProgressData::type);
    builder.Field("IsComplete", &VideoTutorialProgressData::isComplete);
}

void VideoTutorialProgress::Describe(TypeBuilder<VideoTutorialProgress>& type) {
    type.Field("ProgressData", &VideoTutorialProgress::progressData);
}

// ClaimedRewards has one flag per daily slot. PlayerCreator::Complete resizes it to the
// configuration and raises a negative Index to 0.
void DailyProgress::Describe(TypeBuilder<DailyProgress>& type) {
    type.Field("FirstDay", &DailyProgress::firstDay);
    type.Field("LastDay", &DailyProgress::lastDay);
    type.Field("LastEnteredDay", &DailyProgress::lastEnteredDay);
    type.Field("Index", &DailyProgress::index);
    type.Field("ClaimedRewards", &DailyProgress::claimedRewards);
}

void UnlockedItems::Describe(TypeBuilder<UnlockedItems>& type) {
    type.Field("Items", &UnlockedItems::items);
    type.Field("NewItems", &UnlockedItems::newItems);
    type.Field("ViewedAds", &UnlockedItems::viewedAds);
}

void TutorialsProgress::StepProgress::Describe(TypeBuilder<StepProgress>& type) {
    type.Field("Id", &StepProgress::id);
    type.Field("IsCompleted", &StepProgress::isCompleted);
}

void TutorialsProgress::TutorialProgressData::Describe(TypeBuilder<TutorialProgressData>& builder) {
    builder.Field("Type", &TutorialProgressData::type);
    builder.Field("IsCompleted", &TutorialProgressData::isCompleted);
    // Kept apart from IsCompleted because a tutorial can be completed with its reward still due,
    // as Migration1_1_0 writes it.
    builder.Field("IsRewardGranted", &TutorialProgressData::isRewardGranted);
    builder.Field("Steps", &TutorialProgressData::steps);
}

void TutorialsProgress::Describe(TypeBuilder<TutorialsProgress>& type) {
    type.Field("ProgressData", &TutorialsProgress::progressData);
}

void ItemHintsProgress::Describe(TypeBuilder<ItemHintsProgress>& type) {
    type.Field("AlreadyUsedItems", &ItemHintsProgress::alreadyUsedItems);
}

} // namespace model

void Player::Describe(TypeBuilder<Player>& type) {
    // MigrationManager builds this name from the model's name, "Player" + "ModelVersion", and uses
    // the value to choose the migrations to run.
    type.Field("PlayerModelVersion", &Player::playerModelVersion);
    type.Field("Profile", &Player::profile);
    type.Field("Settings", &Player::settings);
    type.Field("Resources", &Player::resources);
    type.Field("Consumables", &Player::consumables);
    type.Field("VideoTutorialProgress", &Player::videoTutorialProgress);
    type.Field("DailyProgress", &Player::dailyProgress);
    type.Field("UnlockedItems", &Player::unlockedItems);
    type.Field("LastMap", &Player::lastMap);
    type.Field("TutorialsProgress", &Player::tutorialsProgress);
    type.Field("HintsProgress", &Player::hintsProgress);
}

} // namespace yard
