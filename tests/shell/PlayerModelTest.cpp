/*
 * Plays whole sessions from scripts and compares the Player.json they leave with what the running
 * services report. Tests that need an earlier save write the file before boot, since that is when
 * it is read, migrated or set aside. Changes made during play are looked for in the file only
 * after quit.
 */
#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "shell/economy/DailyProgressController.h"
#include "shell/economy/ResourcesController.h"
#include "shell/model/MigrationManager.h"
#include "shell/model/ModelStorage.h"
#include "shell/tutorial/TutorialManager.h"
#include "support/game/GameTest.h"

namespace yard {

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class PlayerModelTest : public GameTest {
protected:
    std::filesystem::path File() const { return DataFolder() / "Model" / "Player.json"; }
    Json Saved() const { return Json::parse(files::Read(File())); }
    static int Coins() { return Get<ResourcesController>().GetAmount(ResourceType::Coins); }
};

TEST_F(PlayerModelTest, TheFirstStartWritesTheDefaultsAndLeavingSavesTheChanges) {
    Play("boot");
    const std::string text = files::Read(File());
    // The raw text is compared, so key order and the lack of whitespace matter here, not just the
    // values.
    EXPECT_THAT(text,
                StartsWith(R"({"PlayerModelVersion":"1.2.0","Profile":{"Name":"Player"},)"
                           R"("Settings":{"Sound":true,"Music":true},"Resources":{"Coins":0,"Gems":0,"Tickets":0},)"
                           R"("Consumables":{"ConsumablesDict":{"Character/Buddy":{"Name":"Character/Buddy",)"));
    EXPECT_THAT(text, HasSubstr(R"("UnlockedItems":{"Items":[],"NewItems":[],"ViewedAds":{}},"LastMap":null,)"));

    // Taking 6 from 5 coins is refused as a whole, not cut down to zero: 0 + 5 + 2 gives 7. The
    // last 2 are given after the focus is lost, so they depend on the save at quit.
    Play("give Coins 5\n give Coins -6\n focus off\n give Coins 2\n quit");
    EXPECT_EQ(Saved()["Resources"]["Coins"], 7);
    EXPECT_EQ(Saved()["LastMap"], "defaultMap");
}

TEST_F(PlayerModelTest, AnOldFileIsMigratedAndItsTutorialRewardIsPaidOnce) {
    // This file has no version and keeps its buddies under an older key and name; migration turns
    // "Buddy" into "Character/Buddy" with its count of 3.
    files::Write(File(), R"({"Resources": {"Coins": 1}, "Buddies": {"BuddyDic": {"Buddy": {"Name": "Buddy", "Count": 3,
        "TimeStamp": 99999999999}}}, "TutorialProgress": {"ProgressData": [{"Type": 2, "IsComplete": true}]}})");
    Play("boot");
    EXPECT_THAT(files::Read(File()), StartsWith("{\n  \"PlayerModelVersion\": \"1.2.0\""));
    const Player& player = Get<ModelStorage>().GetPlayer();
    EXPECT_EQ(player.consumables.consumablesDict.at("Character/Buddy").count, 3);
    EXPECT_TRUE(player.videoTutorialProgress.progressData.at(0).isComplete);
    EXPECT_FALSE(Get<TutorialManager>().IsTutorialActive());
    // The 1 coin from the file plus 150 for the completed tutorial. The second boot must still
    // find 151, or the reward would be paid at every start.
    EXPECT_EQ(Coins(), 151);
    Play("quit\n boot");
    EXPECT_EQ(Coins(), 151);
    // Parts compare as numbers, so 10 beats 9; as plain text "1.2.10" would sort first.
    EXPECT_GT(MigrationManager::CompareVersions("1.2.10", "1.2.9"), 0);
}

TEST_F(PlayerModelTest, ADamagedFileIsKeptAsideAndTheGameStartsAfresh) {
    // In turn: JSON cut short, a version that is no version, an array in place of the object, and
    // a value of the wrong type.
    const std::string damaged[] = {R"({"Resources": {"Coi)", R"({"PlayerModelVersion": "two"})", "[]",
                                   R"({"PlayerModelVersion": "1.2.0", "Resources": {"Coins": "many"}})"};
    Play("allow Player.json");
    for (const std::string& text : damaged) {
        files::Write(File(), text);
        Play("boot\n quit");
        const std::filesystem::path aside = File().string() + ".bad";
        EXPECT_EQ(files::Read(aside), text);
        EXPECT_EQ(Saved()["Resources"]["Coins"], 0);
        // Removed so that the next round cannot pass on this round's copy.
        std::filesystem::remove(aside);
    }
}

TEST_F(PlayerModelTest, AFileFromOtherContentIsCompletedAndLosesNothing) {
    files::Write(File(),
                 R"({"PlayerModelVersion": "1.2.0", "LastMap": "Atlantis", "DailyProgress": {"ClaimedRewards": [true]},
        "Consumables": {"ConsumablesDict": {"Character/Retired": {"Count": 1}}}})");
    Play("boot veteran\n focus off\n focus on\n quit");
    const Json saved = Saved();
    EXPECT_EQ(saved["Consumables"]["ConsumablesDict"]["Character/Retired"]["Count"], 1);
    EXPECT_GT(saved["Consumables"]["ConsumablesDict"]["Character/Buddy"]["Count"], 0);
    // The one saved claim is kept and the list is filled up with false to seven days.
    EXPECT_EQ(saved["DailyProgress"]["ClaimedRewards"].dump(), "[true,false,false,false,false,false,false]");
    EXPECT_EQ(saved["LastMap"], "defaultMap");
}

TEST_F(PlayerModelTest, DaysAwayCountAsOneAndAFullyClaimedCycleBeginsAgain) {
    const auto passedDaysAfter = [this](int days) {
        // The clock moves between quit and boot, so the days pass while the game is closed; 5 days
        // are 432000 seconds.
        Play("quit\n clock add " + std::to_string(days * 86400) + "\n boot veteran");
        return Get<DailyProgressController>().PassedDays();
    };
    Play("boot veteran");
    EXPECT_EQ(passedDaysAfter(5), 1);
    EXPECT_EQ(passedDaysAfter(0), 1);
    // Claims all seven rewards, days 0 to 6, so the next new day starts over at 0 instead of
    // counting on.
    for (int day = 0; day < 7; ++day) Get<DailyProgressController>().ClaimReward(day);
    EXPECT_EQ(passedDaysAfter(1), 0);
    EXPECT_TRUE(Get<DailyProgressController>().HasUnclaimedRewards());
}

} // namespace

} // namespace yard
