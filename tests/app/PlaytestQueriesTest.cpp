#include <gmock/gmock.h>

#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "support/game/GameTest.h"

namespace yard {
namespace {

using PlaytestQueriesTest = GameTest;

TEST_F(PlaytestQueriesTest, AFoldOverABuddyReadsEveryLimb) {
    Play("boot veteran\n spawn Character/Buddy 0 1 as buddy\n wait 1");
    const SceneObject& buddy = GetPlaytest().GetObject("buddy");
    const std::size_t limbs = buddy.GetComponentsInChildren<BodyPartBehaviour>().size();
    auto& chest = GetPlaytest().GetObject("buddy/Chest").RequireComponent<BodyPartBehaviour>();
    chest.health = 40;
    GetPlaytest().GetObject("buddy/HandLeft").RequireComponent<BodyPartBehaviour>().isDismembered = true;

    EXPECT_EQ(std::stod(Play("get sum buddy BodyPartBehaviour.health")), 100.0 * static_cast<double>(limbs - 1) + 40);
    EXPECT_EQ(Play("get min buddy BodyPartBehaviour.health\n get max buddy BodyPartBehaviour.health"), "40.0\n100.0\n");
    EXPECT_EQ(Play("get sum buddy BodyPartBehaviour.isDismembered"), "1.0\n");
    EXPECT_NO_THROW(Play("expect min buddy BodyPartBehaviour.health < 50"));
    EXPECT_THROW(Play("expect sum buddy BodyPartBehaviour.isDismembered >= 2"), std::runtime_error);

    // A wound counts by its kind on the limb and on the neighbours that show it too.
    EXPECT_EQ(Play("get sum buddy BodyPartVisualBeh.Wounds.Bullet"), "0.0\n");
    chest.bodyPartVisualBeh->AddDamagePoint(DamageType::Bullet, Vec2(chest.GetTransform().Position()), 0.3f, 0.1f);
    EXPECT_EQ(Play("get buddy/Chest BodyPartVisualBeh.Wounds.Bullet\n get buddy/Chest BodyPartVisualBeh.WoundCount"),
              "1\n1\n");
    EXPECT_GT(std::stod(Play("get sum buddy BodyPartVisualBeh.Wounds.Bullet")), 1);
    EXPECT_EQ(Play("get sum buddy BodyPartVisualBeh.Wounds.Stab"), "0.0\n");

    EXPECT_THROW(Play("get sum buddy BodyPartBehaviour.connectedParts"), std::runtime_error);
    EXPECT_THROW(Play("get sum buddy Firearm.automatic"), std::runtime_error);
    EXPECT_THROW(Play("set sum buddy BodyPartBehaviour.health 5"), std::runtime_error);
}

TEST_F(PlaytestQueriesTest, APlayerThrowsHoldsAndSetsFireWithoutTheFingers) {
    Play("boot veteran\n spawn SimpleObject/Crate 0 0.4 as crate\n spawn ColdWeapon/Chainsaw 3 0.3 as saw\n wait 1");
    Play("throw crate 0 5\n frames 1");
    EXPECT_GT(std::stod(Play("get crate Rigidbody.velocity.y")), 4);
    Play("ignite crate");
    EXPECT_EQ(Play("get crate PhysicalBeh.onFire"), "true\n");
    // A held use starts the saw, as a first tap does, and keeps it running.
    Play("hold saw 1");
    EXPECT_EQ(Play("get saw Chainsaw.Mode"), "\"Idle\"\n");
    // Without a folder for them, pictures are not taken, so a script with them runs undrawn.
    EXPECT_EQ(Play("snap before"), "");
}

} // namespace
} // namespace yard
