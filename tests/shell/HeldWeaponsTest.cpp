#include <gmock/gmock.h>

#include <fmt/format.h>

#include "bodies/character/PoseState.h"
#include "catalogue/MenuItemsConfig.h"
#include "shell/configs/ConfigsStorage.h"
#include "support/game/GameTest.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

class HeldWeaponsTest : public GameTest {
protected:
    void SetUp() override { Play("boot veteran"); }

    static std::vector<const ItemData*> Weapons() {
        std::vector<const ItemData*> weapons;
        for (const ItemsGroupData& tab : Get<ConfigsStorage>().GetMenuItemsConfig().tabs) {
            if (tab.itemType != ItemType::ColdWeapon && tab.itemType != ItemType::LightWeapon &&
                tab.itemType != ItemType::HeavyWeapon)
                continue;
            for (const auto& item : tab.items) weapons.push_back(item.get());
        }
        return weapons;
    }

    float Number(std::string_view command) { return std::stof(Play(command)); }
};

// A player gives a buddy a weapon by dropping it on the buddy. A gun must then point where the buddy looks, and a
// long gun must be held in both hands.
TEST_F(HeldWeaponsTest, EveryWeaponDroppedOnABuddySitsInItsHandsTheRightWayRound) {
    const std::vector<const ItemData*> weapons = Weapons();
    ASSERT_FALSE(weapons.empty());
    for (const ItemData* weapon : weapons) {
        SCOPED_TRACE(weapon->id);
        const PhysicalBeh& physical = weapon->objectTemplate->RequireComponent<PhysicalBeh>();
        ASSERT_FALSE(physical.gripDatas.empty());
        Play(fmt::format(R"(clear
            spawn "Character/Buddy" 0 1 as B
            spawn "{}" -1.6 0.6 as G
            wait 2.5
            press Ui/MainScreen/RightPanel/VerticalGroup/Column/Pause
            finger 0 down G
            finger 0 move B/Chest 0.3
            finger 0 up
            press Ui/MainScreen/RightPanel/VerticalGroup/Column/Pause
            wait 2.5)",
                         weapon->id));
        EXPECT_EQ(Play("get B/HandRight GripBehaviour.IsHolding"), "true\n");
        if (physical.poseForGrip == PoseState::Rest) continue;
        EXPECT_NEAR(Number("get G Transform.Angle"), 0, 15) << "a gun aims ahead";
        if (physical.gripDatas.size() == 2) {
            EXPECT_EQ(Play("get B/HandLeft GripBehaviour.IsHolding"), "true\n") << "a long gun takes both hands";
        }
    }
}

// In play a hand takes an item from the yard that is let go over it, as it takes one from the catalogue; one let go
// over the head is not caught, so that what is thrown at a buddy still hits it.
TEST_F(HeldWeaponsTest, InPlayAPistolFromTheYardLetGoOverAHandIsHeld) {
    for (const auto& [target, held] : {std::pair{"B/HandRight", true}, {"B/Head", false}}) {
        SCOPED_TRACE(target);
        Play(fmt::format(R"(clear
            spawn Character/Buddy 0 1 as B
            spawn LightWeapon/Pistol -1.6 0.6 as G
            wait 2.5
            finger 0 down G
            finger 0 move {0} 0.4
            wait 0.3
            finger 0 move {0} 0.1
            finger 0 up
            wait 1)",
                         target));
        EXPECT_EQ(Play("get B/HandRight GripBehaviour.IsHolding"), held ? "true\n" : "false\n");
    }
}

class HeldWeaponsByMouseTest : public GameTest {
protected:
    HeldWeaponsByMouseTest() : GameTest(DisplayMode::NoDraw, InputMode::Mouse) {}
};

TEST_F(HeldWeaponsByMouseTest, InPlayAPistolFromTheYardLetGoOverAHandIsHeld) {
    Play(R"(boot veteran
        spawn Character/Buddy 0 1 as B
        spawn LightWeapon/Pistol -1.6 0.6 as G
        wait 2.5
        mouse G
        key MouseLeft down
        mouse B/HandRight
        wait 0.3
        mouse B/HandRight
        frames 2
        key MouseLeft up
        wait 1)");
    EXPECT_EQ(Play("get B/HandRight GripBehaviour.IsHolding"), "true\n");
}

} // namespace

} // namespace yard
