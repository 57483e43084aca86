/*
 * Lets a buddy's hands grip a pistol and checks what holding changes and what letting go puts
 * back. BuddyWithHands() returns the grips right hand first, and the tests place the pistol at
 * that hand before asking it to grip through a use message that names the pistol. Gripping,
 * sharing heat and letting go are spread over steps and frames, so a test runs some before it
 * looks. The later tests take the character away or change its pose to see how the hand reacts.
 */
#include <gmock/gmock.h>

#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "devices/activation/UseSignal.h"
#include "devices/melee/GripBehaviour.h"
#include "devices/weapons/Firearm.h"
#include "engine/physics/Rigidbody.h"
#include "support/sandbox/SandboxTest.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

class GripTest : public SandboxTest {
protected:
    /// A buddy whose right hand holds fast and whose left one hinges, as the game's buddy is made.
    std::vector<GripBehaviour*> BuddyWithHands() {
        SceneObject& root = Place("Prefabs/Characters/Buddy", {0, 0.4f});
        std::vector<GripBehaviour*> hands;
        for (const char* name : {"HandRight", "HandLeft"}) {
            SceneObject& hand = root.GetTransform().FindDescendant(name)->Owner();
            GripBehaviour* grip = hand.GetComponent<GripBehaviour>();
            // A hand that already has a grip keeps it as it is; the joint type is chosen only for
            // one added here.
            if (!grip) {
                // The list is still empty for the right hand, which comes first and so gets the
                // fixed joint; the left one gets the hinge. The order of the names matters.
                const auto type = hands.empty() ? GripBehaviour::JointType::Fixed : GripBehaviour::JointType::Hinge;
                grip = &hand.AddComponent<GripBehaviour>([&](GripBehaviour& added) { added.gripJointType = type; });
            }
            hands.push_back(grip);
        }
        // Gives the buddy time to settle, since the tests place the pistol by where the hand is
        // afterwards.
        RunSeconds(1.5f);
        return hands;
    }
};

TEST_F(GripTest, ABuddyHoldsAPistolLightlyAndGivesItsWeightBackOnDropping) {
    const std::vector<GripBehaviour*> hands = BuddyWithHands();
    PhysicalBeh& pistol = PlaceItem("Pistol", Vec2(hands[0]->GetTransform().Position()));
    RunFrames();
    // Must be read before the grip, which replaces the mass while the pistol is held.
    const float mass = pistol.rigidbody->Mass();

    // As the catalogue's grip check does for an item dropped on a buddy
    for (GripBehaviour* hand : hands) hand->Owner().Send(Messages::kUse, UseSignal(pistol.Owner(), UseSignal::kGreen));
    RunSteps();
    ASSERT_TRUE(hands[0]->IsHolding());
    EXPECT_EQ(hands[0]->CurrentlyHolding().Get(), &pistol);
    EXPECT_TRUE(pistol.beingHeldByGripper);
    EXPECT_FLOAT_EQ(pistol.rigidbody->Mass(), GripBehaviour::kGrippedSubjectMass);

    // This use goes to the pistol itself, not to the hand.
    pistol.Owner().Send(Messages::kUse, UseSignal::FromPlayer());
    EXPECT_EQ(pistol.Owner().RequireComponent<Firearm>().ShotIndex(), 1) << "its holder can fire it";

    // The hand, empty until now, shares the heat of what it holds.
    const PhysicalBeh& hand = hands[0]->Owner().RequireComponent<PhysicalBeh>();
    const float handBefore = hand.temperature;
    pistol.temperature = 500;
    // Heat passes in the physics steps; three of them must warm the hand by more than 10 from a
    // pistol at 500.
    RunSteps(3);
    EXPECT_GT(hand.temperature, handBefore + 10);

    hands[0]->DropObject();
    // Checked with no step in between: dropping has to clear the mark and restore the mass by
    // itself.
    EXPECT_FALSE(pistol.beingHeldByGripper);
    EXPECT_FLOAT_EQ(pistol.rigidbody->Mass(), mass);
}

TEST_F(GripTest, AHandThatWasLongEmptyLetsGoOnceItsCharacterIsGone) {
    const std::vector<GripBehaviour*> hands = BuddyWithHands();
    PhysicalBeh& pistol = PlaceItem("Pistol", Vec2(hands[0]->GetTransform().Position()));
    RunFrames();
    hands[0]->Owner().Send(Messages::kUse, UseSignal(pistol.Owner(), UseSignal::kGreen));
    RunFrames();
    ASSERT_TRUE(hands[0]->IsHolding());

    // Only the hand's frame sees it.
    hands[0]->character = nullptr;
    // Clearing the pointer alone changes nothing yet; the grip is released while frames run, and
    // the pistol must lose its held mark too.
    RunFrames();
    EXPECT_FALSE(hands[0]->IsHolding());
    EXPECT_FALSE(pistol.beingHeldByGripper);
}

TEST_F(GripTest, AnEmptyHandStiffensItsArmInAPoseWhereItWasLeftLimp) {
    const std::vector<GripBehaviour*> hands = BuddyWithHands();
    BodyPartBehaviour& arm = hands[0]->Owner().RequireComponent<BodyPartBehaviour>();
    Character& buddy = *hands[0]->character;
    ASSERT_GE(buddy.poses.size(), 2u);
    RagdollPose& active = *buddy.ActivePose();
    // Picks a pose that is not active: the second if the first is active, otherwise the first.
    // This is why at least two are required.
    RagdollPose& other = &active == &buddy.poses[0] ? buddy.poses[1] : buddy.poses[0];
    PhysicalBeh& pistol = PlaceItem("Pistol", Vec2(hands[0]->GetTransform().Position()));
    RunFrames();
    hands[0]->Owner().Send(Messages::kUse, UseSignal(pistol.Owner(), UseSignal::kGreen));
    RunFrames();
    ASSERT_TRUE(hands[0]->IsHolding());

    // As a slip while that pose was active leaves it
    other.SetPoseRigidityModifier(*other.Find(arm), -1);
    hands[0]->DropObject();
    RunFrames(3);
    buddy.SetPose(other);
    RunFrames();
    // The check comes after the switch, so it does not matter whether the modifier went back to 0
    // before or during it, only that the arm is not limp in the new pose.
    EXPECT_EQ(other.Find(arm)->PoseRigidityModifier(), 0);
}

TEST_F(GripTest, AHandOutsideACharacterHoldsNothingAndSaysSoOnce) {
    const std::vector<GripBehaviour*> hands = BuddyWithHands();
    PhysicalBeh& pistol = PlaceItem("Pistol", Vec2(hands[0]->GetTransform().Position()));
    RunFrames();
    for (GripBehaviour* hand : hands) {
        // The character is taken away before the request, so here the grip must never begin,
        // unlike in the test where it is lost while holding.
        hand->character = nullptr;
        hand->Owner().Send(Messages::kUse, UseSignal(pistol.Owner(), UseSignal::kGreen));
    }
    // Several frames give a repeated complaint the chance to show; two hands must still log just
    // two lines.
    RunFrames(5);
    EXPECT_FALSE(hands[0]->IsHolding() || hands[1]->IsHolding());
    EXPECT_FALSE(pistol.beingHeldByGripper);
    EXPECT_EQ(TimesLogged("grips for no character"), 2u) << "once for each hand";
}

} // namespace
} // namespace yard
