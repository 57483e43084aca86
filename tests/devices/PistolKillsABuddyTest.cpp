/*
 * A floating pistol fires at a standing buddy's head until the buddy dies, once from the left and
 * once, mirrored, from the right. Before each shot the pistol is put back in line with the head,
 * and a HitRecorder on the head notes the bullets going in and out. The character's state and the
 * recorder's lists are then checked together.
 */
#include <gmock/gmock.h>

#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "devices/HitRecorder.h"
#include "devices/activation/UseSignal.h"
#include "devices/weapons/Firearm.h"
#include "engine/physics/Rigidbody.h"
#include "support/sandbox/SandboxTest.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

using ::testing::SizeIs;

class PistolKillsABuddyTest : public SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        TypeRegistry::Global().Add<HitRecorder>();
    }
};

TEST_F(PistolKillsABuddyTest, ShotsThroughTheHeadEndItsLife) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "as drawn");
        // As drawn the pistol stands at negative x and fires to the right; mirrored, it stands at
        // positive x.
        const float side = mirrored ? 1 : -1;
        SceneObject& root = Place("Prefabs/Characters/Buddy", {0, 0.4f});
        auto& buddy = root.RequireComponent<Character>();
        RunSeconds(2);
        ASSERT_NE(buddy.CurrentState(), Character::CharacterState::Dead);

        // Level with the head, two units off, pointing at it, wherever the head has gone after the last shot.
        const auto aim = [&] { return Vec2(buddy.head->GetTransform().Position()) + Vec2(2.2f * side, -0.06f); };
        PhysicalBeh& pistol = PlaceItem("Pistol", aim(), 0, mirrored);
        pistol.rigidbody->SetGravityScale(0);
        RunFrames();
        HitRecorder& wounds = HitRecorder::On(buddy.head->Owner());
        auto& gun = pistol.Owner().RequireComponent<Firearm>();

        // At most 20 shots are fired, so a buddy that survives them fails the check below.
        for (int trigger = 0; trigger < 20 && buddy.CurrentState() != Character::CharacterState::Dead; ++trigger) {
            pistol.rigidbody->SetPosition(aim());
            pistol.rigidbody->SetAngle(0);
            // Recoil from the last shot would otherwise carry the pistol off its aim.
            pistol.rigidbody->SetVelocity({});
            pistol.rigidbody->SetAngularVelocity(0);
            gun.Owner().Send(Messages::kUse, UseSignal::FromPlayer());
            RunSeconds(0.3f);
        }
        EXPECT_EQ(buddy.CurrentState(), Character::CharacterState::Dead);
        // The first shot is read below, so an empty list has to end the test here.
        ASSERT_FALSE(wounds.shots.empty());
        // Each bullet goes in once and, through so small a limb, out once.
        EXPECT_THAT(wounds.exits, SizeIs(wounds.shots.size()));
        // The normal points back towards the pistol, so its x is near -1 as drawn and near 1 when
        // mirrored.
        EXPECT_NEAR(wounds.shots[0].normal.x, side, 0.3f);

        Destroy(root);
        Destroy(pistol.Owner());
        RunFrames();
    }
}

} // namespace
} // namespace yard
