/*
 * Checks how a consumable refills: in proportion to time away, in full once it has run empty, or
 * at once by a direct restore. The item's file is written before the game boots, and scripts then
 * move the clock.
 */
#include <gmock/gmock.h>

#include "engine/inject/MessageBus.h"
#include "shell/Messages.h"
#include "shell/RecordedEvents.h"
#include "shell/economy/ConsumablesController.h"
#include "support/game/GameTest.h"

namespace yard {

namespace {

const std::string kBuddy = "Character/Buddy";

class ConsumablesTest : public GameTest {
protected:
    void SetUp() override {
        WriteAsset("Configs/Items/Character/Buddy.json", R"({"GameName": "Buddy", "ItemType": "Character",
            "Template": "Prefabs/Characters/Buddy", "IsConsumable": true,
            "ConsumableData": {"MaxAvailable": 3, "RecoveryTime": 2, "AdToRecover": 2, "TicketsToRecover": 1}})");
        Play("boot veteran");
    }
    static ConsumablesController& Lives() { return Get<ConsumablesController>(); }
    static int Count() { return Lives().GetConsumable(kBuddy)->count; }
};

TEST_F(ConsumablesTest, TimeAwayRefillsInProportion) {
    // The recovery time of 2 minutes covers 3 pieces, or 40 seconds apiece. From 1, 50 seconds
    // give 2, 130 stop at the maximum of 3, 10 add nothing, and a clock set back takes nothing
    // away.
    for (const auto& [seconds, expected] : {std::pair{50, 2}, {130, 3}, {10, 1}, {-500, 1}}) {
        Lives().SetAmount(kBuddy, 1);
        Play("focus off\n clock add " + std::to_string(seconds) + "\n focus on");
        EXPECT_EQ(Count(), expected) << seconds;
    }
    Play("quit\n clock add 50\n boot veteran");
    EXPECT_EQ(Count(), 2) << "time spent closed counts too";
}

TEST_F(ConsumablesTest, AnEmptyOneRecoversOnceButNotAfterItWasRefilledOtherwise) {
    Lives().ChangeCount(kBuddy, -3);
    Play("clock add 118\n frames 2");
    EXPECT_EQ(Count(), 0);
    // This completes the 120 seconds, and the whole stock returns together.
    Play("clock add 2\n frames 2");
    EXPECT_EQ(Count(), 3);
    EXPECT_THAT(
        RecordedEvents({"all_buddies_destroyed", "all_buddies_restored"}, "purchase_type"),
        testing::ElementsAre(testing::Pair("all_buddies_destroyed", ""), testing::Pair("all_buddies_restored", "10")));

    Lives().ChangeCount(kBuddy, -3);
    // Restoring must cancel the pending recovery, or the 500 seconds below would bring the count
    // to 3.
    Lives().RestoreMaxCount(kBuddy);
    Lives().ChangeCount(kBuddy, -1);
    Play("clock add 500\n frames 2");
    EXPECT_EQ(Count(), 2);
}

} // namespace

} // namespace yard
