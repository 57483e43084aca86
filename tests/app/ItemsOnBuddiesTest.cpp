#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bodies/limbs/BodyPartBehaviour.h"
#include "support/game/GameTest.h"

namespace yard {
namespace {

/// What the items around a buddy did to it, read from its limbs.
struct Injuries {
    float healthLost = 0;
    int limbsTornOff = 0;

    static Injuries Of(const SceneObject& buddy) {
        Injuries injuries;
        for (const BodyPartBehaviour* limb : buddy.GetComponentsInChildren<BodyPartBehaviour>()) {
            injuries.healthLost += limb->initialHealth - limb->health;
            if (limb->isDismembered) ++injuries.limbsTornOff;
        }
        return injuries;
    }
};

using ItemsOnBuddiesTest = GameTest;

/// Sets a buddy on its feet with the explosive beside it, lights the fuse and stops at the blast.
std::string BlastBesideABuddy(std::string_view explosive) {
    return fmt::format("clear\n spawn Character/Buddy 0 1 as buddy\n wait 2\n spawn Explosive/{} 0.7 0.3 as bomb\n"
                       " wait 0.5\n use bomb\n await 6 bomb Object.Exists false\n frames 1",
                       explosive);
}

TEST_F(ItemsOnBuddiesTest, FragmentsWoundTheLimbsTheyStrike) {
    Play("boot veteran");
    // Each fragment that strikes a limb takes 1.5 times its force from it; the push alone would take nothing yet.
    for (const auto& [explosive, fragmentDamage] : {std::pair{"Grenade", 2.25f * 1.5f}, {"Dynamite", 3 * 1.5f}}) {
        SCOPED_TRACE(explosive);
        Play(BlastBesideABuddy(explosive));
        EXPECT_GT(Injuries::Of(GetPlaytest().GetObject("buddy")).healthLost, 3 * fragmentDamage);
    }
}

TEST_F(ItemsOnBuddiesTest, ABigBlastTearsLimbsOff) {
    Play("boot veteran");
    // Each fragment that strikes a limb cuts it off with a chance of 0.15; a few blasts make a miss unlikely.
    int tornOff = 0;
    for (int blast = 0; blast < 3 && tornOff == 0; ++blast) {
        Play(BlastBesideABuddy("AerialBomb") + "\n wait 0.5");
        tornOff += Injuries::Of(GetPlaytest().GetObject("buddy")).limbsTornOff;
    }
    EXPECT_GT(tornOff, 0);
}

} // namespace
} // namespace yard
