/*
 * A turret is left to settle before a buddy appears in front of it, and its gun's shot count is
 * read at set times after it starts firing.
 */
#include <gmock/gmock.h>

#include "bodies/character/Character.h"
#include "devices/machines/SentryTurretBehaviour.h"
#include "devices/weapons/Firearm.h"
#include "support/sandbox/SandboxTest.h"

namespace yard {
namespace {

using SentryTurretTest = SandboxTest;

TEST_F(SentryTurretTest, ATurretThatSeesALivingBuddyFiresAfterASecondAndThenEveryFewSteps) {
    SceneObject& turret = Place("Prefabs/Items/SentryTurret", {-3, 0.32f});
    RunSeconds(0.5f);
    auto& brain = *turret.GetComponentInChildren<SentryTurretBehaviour>();
    auto& gun = *turret.GetComponentInChildren<Firearm>();
    ASSERT_EQ(brain.state, SentryTurretAIState::Idle);

    Place("Prefabs/Characters/Buddy", {1, 0.4f});
    ASSERT_TRUE(RunUntil([&] { return brain.state == SentryTurretAIState::Firing; }, 2));
    RunSeconds(0.9f);
    EXPECT_EQ(gun.ShotIndex(), 0) << "it takes a second to aim";
    RunSeconds(1.5f);
    // A shot at least every 0.15 s from the first, which came after the first second
    EXPECT_GE(gun.ShotIndex(), 4);
    // The state has lasted about 2.4 s, 1.4 s of it after aiming. One shot every 0.15 s would make
    // about ten.
    EXPECT_LE(gun.ShotIndex(), 12);
}

} // namespace
} // namespace yard
