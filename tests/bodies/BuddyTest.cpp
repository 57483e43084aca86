/*
 * Puts whole characters through physics, wounds, blood, poison, poses and changes of looks, and
 * checks the state that they end in. The shared fixture places a character, finds its limbs by
 * name and can shoot it in the head; fixtures derived from it repeat a test over facing, light,
 * impulse or way of parting. A test mostly lets the character settle first, takes a baseline, and
 * then changes a component directly or sends it a message. How far time is then run is part of the
 * check: nothing at all, a step, a frame or some seconds, according to how soon the effect is due.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <set>

#include "bodies/blood/BloodParticles.h"
#include "bodies/blood/HeartMonitorBehaviour.h"
#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/character/FaceController.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/limbs/ConnectedNode.h"
#include "bodies/liquids/Liquid.h"
#include "bodies/liquids/LiquidType.h"
#include "bodies/liquids/PoisonSpreadBehaviour.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "catalogue/MenuItemsConfig.h"
#include "devices/activation/Flashlight.h"
#include "devices/weapons/Shot.h"
#include "devices/wires/WireTools.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/singletons/SharedBehaviour.h"
#include "support/sandbox/SandboxTest.h"
#include "world/behaviours/Markers.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

/// A buddy on the default map.
class BuddyTest : public SandboxTest {
protected:
    // The kind picks the prefab by name. The result refers to a component that lives in the scene,
    // so it must not be used once its object is destroyed.
    Character& SpawnBuddy(Vec2 position, bool mirrored = false, std::string_view kind = "Buddy") {
        return Place(fmt::format("Prefabs/Characters/{}", kind), position, 0, mirrored).RequireComponent<Character>();
    }

    static BodyPartBehaviour& Limb(const Character& buddy, std::string_view name) {
        return Required(buddy.GetTransform().Find(name)).Owner().RequireComponent<BodyPartBehaviour>();
    }

    static float HeadHeight(const Character& buddy) { return buddy.head->GetTransform().Position().y; }

    // Gives the largest lean from upright in degrees, taken the short way round, so that a limb at
    // 350 counts as 10. Arms and hands are passed over, as they may hang at an angle on a buddy
    // that stands well.
    static float WorstTilt(const Character& buddy) {
        float worst = 0;
        for (const Ref<BodyPartBehaviour>& limb : buddy.bodyParts) {
            if (limb->ObjectName().starts_with("Arm") || limb->ObjectName().starts_with("Hand")) continue;
            worst = std::max(worst, std::abs(DeltaAngle(limb->GetTransform().Angle(), 0)));
        }
        return worst;
    }

    // Sends a heavy shot to the head and then runs half a second, so that callers can read the new
    // state at once. It does not itself check that the buddy died, and the body may still be
    // falling when it returns.
    void Kill(Character& buddy) {
        Shot shot;
        shot.point = Vec2(buddy.head->GetTransform().Position());
        shot.normal = {-1, 0};
        shot.damage = 400;
        buddy.head->Owner().Send(Messages::kShot, shot);
        RunSeconds(0.5f);
    }

    /// The clips that the game's pooled sources are playing.
    static std::vector<std::string> PlayingClips() {
        // The names are copied into strings, so the list stays good after the sources have gone on
        // to other clips. A source that is stopped or has no clip is left out.
        std::vector<std::string> clips;
        for (const Transform* child : Required(SharedBehaviour::Instance()).Owner().GetTransform().Children()) {
            const auto* source = child->Owner().GetComponent<AudioSource>();
            if (source && source->IsPlaying() && source->Clip()) clips.emplace_back(source->Clip()->AssetName());
        }
        return clips;
    }

    // Compares whole names, so "values:buddy_destroyed" is not counted as "buddy_destroyed".
    int Count(std::string_view event) const { return static_cast<int>(std::ranges::count(Ports().events, event)); }
};

/// The buddy and the heavy one, built alike but for mass and strength, each facing either way.
class BuddyFacingTest : public BuddyTest, public ::testing::WithParamInterface<std::tuple<std::string_view, bool>> {
protected:
    // This hides the inherited Spawn that takes JSON, so tests of this fixture can't call that one
    // by its plain name.
    Character& Spawn(Vec2 position) { return SpawnBuddy(position, std::get<1>(GetParam()), std::get<0>(GetParam())); }
};

TEST_P(BuddyFacingTest, LandsAndStandsByItsMotors) {
    Character& buddy = Spawn({3, 0.4f});
    RunSeconds(4);

    EXPECT_TRUE(buddy.IsTouchingFloor());
    EXPECT_EQ(buddy.CurrentState(), Character::CharacterState::Idle);
    EXPECT_EQ(buddy.ActivePoseName(), "Rest");
    // A standing head is at about 1.5, so this leaves room for a slight sag but not for kneeling
    // or lying.
    EXPECT_GT(HeadHeight(buddy), 1.45f);
    EXPECT_LT(WorstTilt(buddy), 10);
    // Held up by muscle, not by anything pinned.
    for (const Ref<BodyPartBehaviour>& limb : buddy.bodyParts) {
        if (limb->joint) {
            EXPECT_GT(limb->joint->MotorStrength(), 1) << limb->ObjectName();
        }
        EXPECT_FALSE(limb->physicalBeh->rigidbody->FixedRotation()) << limb->ObjectName();
    }
}

TEST_F(BuddyTest, EachPoseFindsTheEntryOfEachLimbAndRefusesALimbListedTwice) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(0.1f);
    RagdollPose& pose = Required(buddy.ActivePose());
    for (const RagdollPose::LimbPose& entry : pose.angles) {
        EXPECT_EQ(pose.Find(entry.bodyPart), &entry) << entry.name;
    }
    // The root limb has no joint to drive.
    EXPECT_EQ(pose.Find(buddy.bodyParts.front()), nullptr);
    // A hint that points at another limb's entry, or past the end, still finds the limb's own, and is mended.
    const auto count = static_cast<std::uint32_t>(pose.angles.size());
    // With n entries, the first is looked up with hints 1 and n + 7: one names a neighbour, the
    // other lies past the end. The loop's hint is a copy, which Find takes by reference and sets
    // to the right index.
    for (std::uint32_t i = 0; i < count; ++i) {
        for (std::uint32_t hint : {(i + 1) % count, count + 7}) {
            EXPECT_EQ(pose.Find(pose.angles[i].bodyPart, hint), &pose.angles[i]) << pose.angles[i].name;
            EXPECT_EQ(hint, i);
        }
    }
    // Here the hint names a real entry, but of another limb. The answer must still be null, not
    // the entry that the hint points at.
    std::uint32_t hint = 0;
    EXPECT_EQ(pose.Find(buddy.bodyParts.front(), hint), nullptr);

    // The double entry goes into a copy, so the pose that the buddy is using stays whole.
    RagdollPose twice = pose;
    twice.angles.push_back(twice.angles.front());
    EXPECT_THROW(twice.ConstructDictionary(), std::runtime_error);
}

TEST_F(BuddyTest, APoseDrivesItsLimbsByWhatItsEntriesHoldOnceChanged) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(0.1f);
    RagdollPose& pose = Required(buddy.ActivePose());
    // This refers into the pose's own vector, so nothing may add or remove entries while it is in
    // use.
    RagdollPose::LimbPose& entry = pose.angles.back();
    pose.ChangeAngle(entry, 40);
    pose.SetPoseRigidityModifier(entry, -1);
    // A modifier of -1 leaves the muscle no strength.
    RunSteps();
    EXPECT_EQ(entry.bodyPart->joint->MotorStrength(), 0);
    // A copy drives by the same values, and so does a pose whose dictionary is not yet built.
    const RagdollPose copy = pose;
    // Only the entries are handed over, so no dictionary comes with them, and the drive has to be
    // worked out from the entry itself. Each pose below is asked about its own last entry, not
    // about the one that was changed.
    RagdollPose unindexed;
    unindexed.angles = pose.angles;
    const RagdollPose* const poses[] = {&pose, &copy, &unindexed};
    for (const RagdollPose* each : poses) {
        const RagdollPose::LimbDrive drive = each->Drive(each->angles.back());
        EXPECT_EQ(drive.angle, 40);
        EXPECT_EQ(drive.poseRigidityModifier, -1);
    }
}

TEST_F(BuddyTest, MuscleFollowsTheBloodOfItsLimbAtOnce) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(1);
    BodyPartBehaviour& limb = *buddy.bodyParts.back();
    LiquidFlowBehaviour& blood = *limb.liquidFlowBehaviour;
    Liquid& own = limb.GetOriginalBloodType();
    // Takes out all of the limb's own blood before putting the amount in, so the level is exact
    // whatever the limb held before. Nothing is run afterwards, so blood has no time to even out
    // with the neighbours.
    const auto setBlood = [&](float amount, float flow) {
        blood.RemoveLiquid(own, blood.GetAmount(own));
        blood.AddLiquid(own, amount);
        blood.bloodFlow = flow;
    };
    setBlood(1, 1);
    const float full = limb.MotorStrength();
    ASSERT_GT(full, 0);
    // The muscle goes with the cubes of the blood left and of its flow, or with another power where the limb is made
    // so; each change shows at once, also one back to what it was two changes ago.
    struct Case {
        float amount;
        float flow;
        float ratio;
        // The part of the full strength that should be left. At ratio 1, half the blood gives 0.5
        // cubed, 0.125. At ratio 2/3 the power falls from 3 to 2, which gives 0.25. A quarter of
        // the blood at half the flow gives 1/64 x 1/8 = 1/512.
        float share;
    };
    for (const Case& c :
         {Case{0.5f, 1, 1, 0.125f}, Case{0.5f, 1, 2 / 3.0f, 0.25f}, Case{1, 1, 1, 1}, Case{1, 0.5f, 1, 0.125f},
          Case{0.25f, 0.5f, 1, 1 / 512.0f}, Case{0.25f, 1, 1, 1 / 64.0f}, Case{1, 1, 1, 1}}) {
        setBlood(c.amount, c.flow);
        limb.bloodMuscleStrengthRatio = c.ratio;
        EXPECT_FLOAT_EQ(limb.MotorStrength(), full * c.share)
            << c.amount << " of blood flowing at " << c.flow << ", ratio " << c.ratio;
    }
}

TEST_F(BuddyTest, MuscleAndJointFollowTheAcidAndTheRotOfItsSkinAtOnce) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(1);
    BodyPartBehaviour& limb = Limb(buddy, "ArmUpperLeft");
    BodyPartVisualBeh& skin = *limb.bodyPartVisualBeh;
    const float full = limb.MotorStrength();
    const float tough = limb.joint->BreakForce();
    ASSERT_GT(full, 0);
    skin.SetAcidProgress(0.75f);
    // Strength falls with what the acid has eaten: 1 - 0.75 leaves a quarter. It is read with no
    // step between, so a value kept from the last step would fail here.
    EXPECT_FLOAT_EQ(limb.MotorStrength(), full * 0.25f);
    skin.SetAcidProgress(0);
    EXPECT_FLOAT_EQ(limb.MotorStrength(), full);
    // The joint's fragility is taken again in each frame.
    skin.SetRottenProgress(0.5f);
    RunFrames(1);
    // Half rotten, the joint breaks at half the force. Unlike the strength above, this needs the
    // frame just run.
    EXPECT_FLOAT_EQ(limb.joint->BreakForce(), tough * 0.5f);
    skin.SetRottenProgress(0);
    RunFrames(1);
    EXPECT_FLOAT_EQ(limb.joint->BreakForce(), tough);
}

TEST_F(BuddyTest, BloodRunsOutOfALimbWhileAcidHasEatenItsSkinAndStopsAsTheAcidGoes) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    // The blood has read the skin's acid at every step by now.
    RunSeconds(1);
    BodyPartVisualBeh& skin = *Limb(buddy, "ArmUpperLeft").bodyPartVisualBeh;
    // Sums over the whole body, as blood moving from one limb to the next would change the amount
    // in a single limb even when none is lost.
    const auto blood = [&] {
        float total = 0;
        for (const Ref<BodyPartBehaviour>& limb : buddy.bodyParts) total += limb->liquidFlowBehaviour->BloodAmount();
        return total;
    };
    // Evening out between limbs keeps the sum; a ruined limb loses a tenth at every step.
    for (const float acid : {0.8f, 0.5f, 0.9f, 0.0f}) {
        skin.SetAcidProgress(acid);
        // Read again for each level of acid, so that what was lost before doesn't count twice. The
        // levels of 0.8 and 0.9 cost blood; 0.5 and 0 do not, and each of these follows a bleeding
        // one, so bleeding that failed to stop would show.
        const float before = blood();
        RunSteps(1);
        EXPECT_NEAR(blood(), acid > 0.7f ? before - 0.1f : before, 0.001f) << "acid " << acid;
    }
}

TEST_F(BuddyTest, MotorsGoSlackInTheStepAfterAFaintAndPullAgainInTheStepAfterItEnds) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(1);
    // Gathers the motors as they are at the call. The root limb has no joint and so adds nothing.
    const auto strengths = [&] {
        std::vector<float> each;
        for (const Ref<BodyPartBehaviour>& limb : buddy.bodyParts) {
            if (limb->joint) each.push_back(limb->joint->MotorStrength());
        }
        return each;
    };
    buddy.consciousness = 0;
    // Just one step, since the point is how soon the motors answer; a longer run would also pass
    // if they were late.
    RunSteps(1);
    EXPECT_THAT(strengths(), ::testing::Each(0.0f));
    buddy.consciousness = 1;
    RunSteps(1);
    EXPECT_THAT(strengths(), ::testing::Each(::testing::Gt(1.0f)));
}

TEST_P(BuddyFacingTest, StaysUnhurtAndIdleForAMinute) {
    Character& buddy = Spawn({0, 0.4f});
    RunSeconds(60);

    EXPECT_EQ(buddy.CurrentState(), Character::CharacterState::Idle);
    EXPECT_GT(HeadHeight(buddy), 1.45f);
    for (const Ref<BodyPartBehaviour>& limb : buddy.bodyParts) {
        // A minute of standing may cost a limb at most one per cent of its health, so slow harm
        // from the floor or from the limbs' own contacts would add up and show.
        EXPECT_GT(limb->health, 0.99f * limb->initialHealth) << limb->ObjectName();
    }
}

TEST_P(BuddyFacingTest, WalksTheWayItFaces) {
    const bool mirrored = std::get<1>(GetParam());
    Character& buddy = Spawn({0, 0.4f});
    RunSeconds(2);
    // Asks for the offered commands afresh at each call, as what is offered may change with the
    // state. FAIL leaves only this lambda, so the test itself goes on after a command that is not
    // found.
    const auto command = [&](std::string_view name) {
        for (const ContextCommand& offered : buddy.GetCommands(false)) {
            if (offered.contextData.commandName == name) return offered.contextAction();
        }
        FAIL() << name << " is not offered";
    };
    const float start = buddy.head->GetTransform().Position().x;
    command("Walking");
    // It may take a few seconds to get into its stride, and must not fall on the way.
    float lowest = HeadHeight(buddy);
    for (int second = 0; second < 20; ++second) {
        RunSeconds(1);
        lowest = std::min(lowest, HeadHeight(buddy));
    }

    // A mirrored buddy walks to the left, so the sign is turned: going from 0 to -7 counts as 7.
    // Walking backwards gives a negative distance and fails.
    const float travelled = (buddy.head->GetTransform().Position().x - start) * (mirrored ? -1.0f : 1.0f);
    EXPECT_GT(travelled, 6);
    EXPECT_GT(lowest, 1.3f);

    command("Rest");
    RunSeconds(2);
    // Taken only after two seconds of rest, so the steps in which it comes to a halt are not
    // counted as drift.
    const float stopped = buddy.head->GetTransform().Position().x;
    RunSeconds(2);
    EXPECT_NEAR(buddy.head->GetTransform().Position().x, stopped, 0.2f);
    EXPECT_GT(HeadHeight(buddy), 1.45f);
}

TEST_P(BuddyFacingTest, DiesOfAShotInTheHead) {
    Character& buddy = Spawn({0, 0.4f});
    RunSeconds(3);

    Kill(buddy);
    EXPECT_EQ(buddy.CurrentState(), Character::CharacterState::Dead);
    // The state changes quickly, but the body needs time to drop, so the height of the head is
    // checked only after a further wait.
    RunSeconds(2.5f);
    EXPECT_LT(HeadHeight(buddy), 0.8f);
}

// Both kinds in both directions make four cases, named Buddy, BuddyMirrored, Heavy and
// HeavyMirrored. GoogleTest wants such names to be unique and without signs or spaces.
INSTANTIATE_TEST_SUITE_P(BothWays, BuddyFacingTest,
                         ::testing::Combine(::testing::Values("Buddy", "Heavy"), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + (std::get<1>(info.param) ? "Mirrored" : "");
                         });

TEST_F(BuddyTest, CollapsesWhenShotInTheHeadAndPaysOnlyForItsFirstDeath) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(3);

    Kill(buddy);
    EXPECT_EQ(buddy.CurrentState(), Character::CharacterState::Dead);
    EXPECT_EQ(Ports().GetAmount(ResourceType::Coins), 25);
    EXPECT_EQ(Count("buddy_destroyed"), 1);
    EXPECT_EQ(Count("values:buddy_destroyed"), 1);
    RunSeconds(2.5f);
    EXPECT_LT(HeadHeight(buddy), 0.8f) << "standing, the head is at 1.5";

    // The same character is brought back, not a new one spawned, so it keeps the knowledge of its
    // first death. The second death is reported again as an event, but adds no coins and no second
    // "values:" event.
    buddy.FullHealing();
    RunSeconds(1);
    ASSERT_TRUE(buddy.IsAlive());
    Kill(buddy);
    EXPECT_EQ(Ports().GetAmount(ResourceType::Coins), 25);
    EXPECT_EQ(Count("buddy_destroyed"), 2);
    EXPECT_EQ(Count("values:buddy_destroyed"), 1);
}

TEST_F(BuddyTest, AHeadWithoutANodeIsToldOnceAndTheBuddyLivesOn) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunFrames();
    buddy.head->node = nullptr;
    RunSeconds(1);
    EXPECT_TRUE(buddy.IsAlive());
    // The node was missing for a whole second of frames, so a message written in each of them
    // would give a far higher count.
    EXPECT_EQ(TimesLogged("has a head without a node"), 1u);
}

TEST_F(BuddyTest, ItsInternalBleedingIsTheSumOfItsLimbsAsTheyAreNow) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(0.5f);
    // The sum is taken from the limbs as they are, so the test does not depend on their starting
    // without any internal bleeding.
    float before = 0;
    for (const Ref<BodyPartBehaviour>& limb : buddy.bodyParts)
        before += limb->liquidFlowBehaviour->internalBleedingIntensity;
    ASSERT_FLOAT_EQ(buddy.SummaryBleedingLevel(), before);

    // Seen at once, with no frame between.
    Limb(buddy, "Chest").liquidFlowBehaviour->internalBleedingIntensity += 0.25f;
    Limb(buddy, "Pelvis").liquidFlowBehaviour->internalBleedingIntensity += 0.5f;
    EXPECT_FLOAT_EQ(buddy.SummaryBleedingLevel(), before + 0.75f);
}

TEST_F(BuddyTest, ATornOffLimbAndItsStumpBleedWhileTheBodyLives) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(2);
    BodyPartBehaviour& arm = Limb(buddy, "ArmUpperRight");
    // The limb's object lives on after the break, so the reference stays good, although the body
    // no longer lists it among its parts. Code that loops over the parts therefore passes the arm
    // by.
    arm.BreakJoint();
    RunSeconds(0.5f);

    EXPECT_TRUE(arm.isDismembered);
    EXPECT_FALSE(arm.node->IsConnectedToRoot());
    EXPECT_FALSE(arm.IsConsideredAlive());
    EXPECT_EQ(std::ranges::count(buddy.bodyParts, Ref<BodyPartBehaviour>(&arm)), 0);
    // Both sides of the break bleed: the arm that came off and the chest that held it.
    EXPECT_GE(arm.liquidFlowBehaviour->bleedingRate, 10);
    EXPECT_GE(Limb(buddy, "Chest").liquidFlowBehaviour->bleedingRate, 10);
    EXPECT_TRUE(buddy.IsAlive());
}

TEST_F(BuddyTest, AStumpStaysDryWhileItsLimbHangsOnAndSpurtsOnceTheLimbIsOffOrGone) {
    for (const bool destroyed : {false, true}) {
        // The second buddy stands ten units away, so that it doesn't meet the first one and its
        // loose arm, which are still in the scene.
        Character& buddy = SpawnBuddy({destroyed ? 10.0f : 0.0f, 0.4f});
        RunSeconds(1);
        BodyPartBehaviour& arm = Limb(buddy, "ArmUpperRight");
        const ParticleSystem* spray = nullptr;
        for (BloodParticles* particles : buddy.Owner().GetComponentsInChildren<BloodParticles>()) {
            // The spray of the stump is told from the others by the flow that it pushes to, which
            // is the arm's. It must be found now, as the arm can't be asked any more once it is
            // destroyed.
            if (particles->pushingTo == arm.liquidFlowBehaviour) spray = particles->GetComponent<ParticleSystem>();
        }
        ASSERT_NE(spray, nullptr);
        // The chest bleeds, but its stump of the arm shows nothing while the arm hangs on.
        Limb(buddy, "Chest").liquidFlowBehaviour->bleedingRate = 0.9f;
        RunFrames(2);
        EXPECT_FALSE(spray->emissionEnabled) << destroyed;

        if (destroyed) {
            // From here on the arm must not be touched in this case. The checks below read only
            // the spray, which has to belong to the body's side to outlast the limb.
            Destroy(&arm.Owner());
        } else {
            arm.BreakJoint();
        }
        RunFrames(3);
        EXPECT_TRUE(spray->emissionEnabled) << destroyed;
    }
}

TEST_F(BuddyTest, AWoundSoundsByHowBadItIsAndATornJointSplats) {
    using ::testing::Contains;
    using ::testing::IsSupersetOf;
    using ::testing::Not;
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(2);
    BodyPartBehaviour& chest = Limb(buddy, "Chest");
    // Collects the clips over several frames into a set, as the same clip goes on playing from one
    // frame to the next and one that starts late would be missed by a single look.
    const auto heardWithin = [&](int frames) {
        std::set<std::string> heard;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            for (std::string& clip : PlayingClips()) heard.insert(std::move(clip));
        }
        return heard;
    };
    const auto shoot = [&](float damage) {
        // Lets the sounds of the shot before run out. Otherwise a clip from an earlier wound could
        // be heard again and pass for this one's.
        RunSeconds(1);
        Shot shot;
        shot.point = Vec2(chest.GetTransform().Position()) + Vec2(0.1f, -0.1f);
        shot.normal = {1, 0};
        shot.damage = damage;
        chest.Owner().Send(Messages::kShot, shot);
        return heardWithin(1);
    };

    // The three shots climb in damage: 2 gives the first hit sound but not the second, 12 adds the
    // second and the start of bleeding, and 25 brings in the third. The superset checks allow
    // other clips to play as well.
    const auto graze = shoot(2);
    EXPECT_THAT(graze, Contains("body_hit_blood1"));
    EXPECT_THAT(graze, Not(Contains("body_hit_blood2")));
    EXPECT_THAT(shoot(12), IsSupersetOf({"body_hit_blood1", "body_hit_blood2", "body_bleeding_start"}));
    EXPECT_THAT(shoot(25), IsSupersetOf({"body_hit_blood2", "body_bleeding_start", "body_hit_blood3"}));

    RunSeconds(1);
    Limb(buddy, "ArmUpperRight").BreakJoint();
    // The joint gets five frames to sound, where a shot has to be heard in one.
    EXPECT_THAT(heardWithin(5), IsSupersetOf({"body_hit_blood1", "body_hit_blood2"}));
}

struct GlareCase {
    std::string_view light;
    // Passed on as mirroring: an unmirrored buddy looks to the right, towards the lights, and a
    // mirrored one looks away from them.
    bool buddyFacesAway;
    bool lightOn;
    bool blinded;
};

class BuddyGlareTest : public BuddyTest, public ::testing::WithParamInterface<GlareCase> {};

TEST_P(BuddyGlareTest, ShutsItsEyesOnlyWhenItLooksIntoALightCloseBy) {
    const GlareCase& glare = GetParam();
    Character& buddy = SpawnBuddy({0, 0.4f}, glare.buddyFacesAway);
    buddy.isActivated = true; // As when the player spawns it.
    RunSeconds(2);
    // Read only once the buddy stands, as the lights are placed relative to the head and would
    // miss the face if it were still sinking.
    const Vec2 head(buddy.head->GetTransform().Position());
    // Each light shines to the left at the face from its right, the floodlight a little downwards.
    const bool isFlashlight = glare.light == "Flashlight";
    PhysicalBeh& light = PlaceItem(glare.light, head + (isFlashlight ? Vec2(0.5f, 0) : Vec2(1.24f, -0.21f)),
                                   isFlashlight ? 180 : 0, !isFlashlight);
    RunFrames(1);
    // Held still from here on, so that gravity can't pull the light away from the face before the
    // eyes are checked.
    light.rigidbody->SetType(BodyType::Static);
    light.RequireComponent<Flashlight>().UpdateActivated(glare.lightOn, false);
    RunSeconds(0.2f);

    const auto& face = buddy.head->RequireComponent<FaceController>();
    EXPECT_EQ(face.IsBlind(), glare.blinded);
    if (glare.blinded) {
        EXPECT_EQ(buddy.head->RequireComponent<SpriteRenderer>().sprite, face.blinkSprite);
        // The glare ends with the light.
        light.RequireComponent<Flashlight>().UpdateActivated(false, false);
        RunSeconds(0.2f);
        EXPECT_FALSE(face.IsBlind());
    }
}

// Each false case differs from a blinding one in a single thing, the facing or the switch, so a
// failure tells which of the two is not heeded.
INSTANTIATE_TEST_SUITE_P(Lights, BuddyGlareTest,
                         ::testing::Values(GlareCase{"Flashlight", false, true, true},
                                           GlareCase{"Flashlight", true, true, false},
                                           GlareCase{"Flashlight", false, false, false},
                                           GlareCase{"WorkLight", false, true, true},
                                           GlareCase{"WorkLight", true, true, false}));

struct ImpactCase {
    float impulse;
    float damage;
    float shock;
};

class BuddyImpactTest : public BuddyTest, public ::testing::WithParamInterface<ImpactCase> {};

TEST_P(BuddyImpactTest, HurtsByTheSquareOfTheImpulseFromTwoOn) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(2);
    BodyPartBehaviour& pelvis = Limb(buddy, "Pelvis");
    const float health = pelvis.health;
    const float shock = buddy.shockLevel;

    // Called directly and with no step afterwards, so healing, bleeding or contact with the floor
    // can't mix into the two differences below.
    pelvis.ActOnImpact(GetParam().impulse, Vec2(pelvis.GetTransform().Position()));

    EXPECT_NEAR(health - pelvis.health, GetParam().damage, 1e-3f);
    EXPECT_NEAR(buddy.shockLevel - shock, GetParam().shock, 1e-5f);
}

// With vitality 1 the shock is 2 x impulse x 0.25 x 0.04 once the impulse counts.
INSTANTIATE_TEST_SUITE_P(Impulses, BuddyImpactTest,
                         ::testing::Values(ImpactCase{1.9f, 0, 0}, ImpactCase{2, 5.6f, 0.04f},
                                           ImpactCase{3, 12.6f, 0.06f}));

TEST_F(BuddyTest, AMonitorWiredToACalmBuddyCountsAboutSeventyAndNothingOnceItsChestIsGone) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(3);
    BodyPartBehaviour& chest = Limb(buddy, "Chest");
    auto& monitor = SceneObject::Create("Monitor").AddComponent<HeartMonitorBehaviour>();
    // The link is set by hand, without a wire, so that only the counting is tested. The rope test
    // below covers how the link is made.
    monitor.connectedBodyPart = &chest;
    monitor.isConnected = true;

    EXPECT_NEAR(monitor.GetBPM(), 70, 3);

    // The monitor has an object of its own and outlives the buddy, so it is left holding a link to
    // a chest that is gone and must answer 0.
    Destroy(&buddy.Owner());
    RunFrames(2);
    EXPECT_EQ(monitor.GetBPM(), 0);
}

TEST_F(BuddyTest, ARopeFromAMonitorToALimbConnectsItToThatLimbUntilTheRopeGoes) {
    Character& buddy = SpawnBuddy({1.5f, 0.4f});
    PhysicalBeh& monitorItem = PlaceItem("HeartMonitor", {0, 0.3f});
    PlaceItem("Crate", {-1.5f, 0.36f});
    // Everything must have come to rest, since the wire's ends are given as points and have to
    // land on the monitor and the crate.
    RunSeconds(3);
    const auto& monitor = monitorItem.Owner().RequireComponent<HeartMonitorBehaviour>();
    auto& tool = Spawn(R"({"components": {"ElasticWireTool": {}}})").RequireComponent<ElasticWireTool>();
    RunFrames();

    tool.OnToolLoadFromSave({{0, 0.3f}, {-1.5f, 0.36f}});
    RunFrames();
    EXPECT_FALSE(monitor.isConnected) << "a crate has no pulse";

    const Transform& chest = Required(buddy.GetTransform().Find("Chest"));
    // The chest moves with the body, so its place is read at the moment the wire is made, not
    // taken from where the buddy was spawned.
    tool.OnToolLoadFromSave({{0, 0.3f}, Vec2(chest.Position())});
    RunFrames();
    ASSERT_TRUE(monitor.isConnected);
    EXPECT_EQ(monitor.connectedBodyPart.Get(), chest.Owner().GetComponent<BodyPartBehaviour>());

    // The first end carries each wire's joint; without its joint a wire goes.
    for (Joint* joint : monitorItem.Owner().GetComponents<Joint>()) Destroy(joint);
    RunFrames(3);
    EXPECT_FALSE(monitor.isConnected);
    // Both the flag and the link must be cleared; a flag alone would leave the monitor holding on
    // to the chest.
    EXPECT_FALSE(monitor.connectedBodyPart);
}

TEST_F(BuddyTest, UnderWaterItsHeadRunsOutOfAirAndHurtsWhileACrateFloats) {
    LoadMap("Pool");
    Character& buddy = SpawnBuddy({9, -3.2f});
    PhysicalBeh& crate = PlaceItem("Crate", {6, -1});
    RunSeconds(1);
    const float oxygen = buddy.oxygenLevel;
    EXPECT_EQ(buddy.CurrentState(), Character::CharacterState::Idle);

    RunSeconds(4);

    EXPECT_TRUE(buddy.head->physicalBeh->isUnderWater);
    // Air is lost at a fortieth a second, so four seconds cost 0.1. The level is compared with the
    // one taken after the first second, which keeps the settling in the water out of the sum.
    EXPECT_NEAR(oxygen - buddy.oxygenLevel, 4.0f / 40, 0.01f);
    EXPECT_EQ(buddy.CurrentState(), Character::CharacterState::Pain);
    EXPECT_NEAR(crate.GetTransform().Position().y, -0.6f, 0.3f);
}

TEST_F(BuddyTest, LavaSwallowsHeatsAndIgnitesWhatFallsIn) {
    LoadMap("LavaPit");
    PhysicalBeh& crate = PlaceItem("Crate", {8, 1});
    RunSeconds(3);

    EXPECT_TRUE(crate.isInLava);
    EXPECT_TRUE(crate.onFire);
    EXPECT_GT(crate.temperature, 900);
    // It started at 1 and has gone well down, so the crate sinks in lava, where the one in the
    // pool floats.
    EXPECT_LT(crate.GetTransform().Position().y, -1.5f);
}

TEST_F(BuddyTest, ALifePoisonHealsItsLimbAndPassesAlongTheVesselsOnce) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(2);
    const auto poisoned = [&](std::string_view name) {
        return Limb(buddy, name).Owner().GetComponent<LifePoison>() != nullptr;
    };
    BodyPartBehaviour& pelvis = Limb(buddy, "Pelvis");
    pelvis.health = 40;
    // The poison is told its limb before any frame runs, so it already knows what to heal when it
    // first updates.
    pelvis.Owner().AddComponent<LifePoison>().bodyPart = &pelvis;
    RunFrames(2);
    EXPECT_FLOAT_EQ(pelvis.health, pelvis.initialHealth);
    EXPECT_FALSE(poisoned("Chest"));

    // Long enough for one passage to the neighbours but too short for a second: the pelvis reaches
    // the chest and the upper leg, while the lower leg, two links away, must still be free of it.
    RunSeconds(1.2f);
    // Upstream to the heart and downstream to the thighs, no further yet.
    EXPECT_TRUE(poisoned("Chest"));
    EXPECT_TRUE(poisoned("LegUpperLeft"));
    EXPECT_FALSE(poisoned("LegLowerLeft"));
    RunSeconds(5);
    // The poison has left the limb where it began and hasn't come back from the neighbours that
    // caught it from there.
    EXPECT_FALSE(poisoned("Pelvis"));
}

TEST_F(BuddyTest, UltraStrengthHardensALimbAndTheSerumGivesMoreThanThePoison) {
    // Health and threshold are what the dose adds to the limb's own values, not the values it ends
    // with.
    struct Dose {
        bool serum;
        float health;
        float breakingThreshold;
    };
    // A buddy each, as the serum goes round with the blood.
    float x = -2;
    for (const Dose dose : {Dose{true, 350, 20}, Dose{false, 150, 10}}) {
        SCOPED_TRACE(dose.serum ? "serum" : "poison");
        // The place moves on before it is used: from -2 the first buddy stands at 0 and the second
        // at 2.
        Character& buddy = SpawnBuddy({x += 2, 0.4f});
        RunSeconds(2);
        auto& limb = Limb(buddy, "ArmUpperLeft");
        limb.baseStrength = 14;
        // The limb is made weak and bleeding first, so that refilled health and a stopped wound
        // can be told from a limb that was well all along.
        limb.health = 10;
        limb.liquidFlowBehaviour->bleedingRate = 3;
        const struct {
            float initialHealth, breakingThreshold, shotDamageMultiplier, impactPainMultiplier;
        } before{limb.initialHealth, limb.breakingThreshold, limb.shotDamageMultiplier, limb.impactPainMultiplier};
        // The serum must work as soon as it is in the blood, with no frame run, while the poison
        // is a component and gets two frames to act.
        if (dose.serum) {
            limb.liquidFlowBehaviour->AddLiquid(Required(Liquid::GetLiquid(LiquidType::UltraStrengthSerum)), 0.5f);
        } else {
            limb.Owner().AddComponent<UltraStrengthPoison>().bodyPart = &limb;
            RunFrames(2);
        }

        EXPECT_FLOAT_EQ(limb.initialHealth, before.initialHealth + dose.health);
        // Health is filled up to the raised maximum, not to the old one, so the order matters: the
        // maximum has to grow first.
        EXPECT_FLOAT_EQ(limb.health, limb.initialHealth);
        EXPECT_FLOAT_EQ(limb.breakingThreshold, before.breakingThreshold + dose.breakingThreshold);
        EXPECT_FLOAT_EQ(limb.shotDamageMultiplier, before.shotDamageMultiplier * 0.1f);
        EXPECT_FLOAT_EQ(limb.impactPainMultiplier, before.impactPainMultiplier * 0.1f);
        EXPECT_FLOAT_EQ(limb.baseStrength, 15);
        EXPECT_EQ(limb.liquidFlowBehaviour->bleedingRate, 0);
    }
}

TEST_F(BuddyTest, ItsLooksChangeOnEveryLimbFromOneCall) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunFrames();
    using Setter = void (Character::*)(std::uint8_t, std::uint8_t, std::uint8_t);
    // Pairs each setter with the material property that it should reach, so a setter that writes
    // to another one's property is caught by name.
    const std::pair<Setter, const char*> colours[] = {
        {&Character::SetBruiseColor, "_BruiseColor"},
        {&Character::SetSecondBruiseColor, "_SecondBruiseColor"},
        {&Character::SetThirdBruiseColor, "_ThirdBruiseColor"},
        {&Character::SetBloodColour, "_BloodColor"},
        {&Character::SetRottenColour, "_Zombie"},
    };
    // The bytes 255, 51 and 0 become 1, 51 / 255 = 0.2 and 0, with the alpha filled in as 1.
    for (const auto& [set, property] : colours) {
        (buddy.*set)(255, 51, 0);
        for (const Ref<BodyPartBehaviour>& limb : buddy.bodyParts) {
            EXPECT_EQ(limb->bodyPartVisualBeh->LimbMaterial().GetColor(property), (Color{1, 0.2f, 0, 1}))
                << property << " on " << limb->ObjectName();
        }
    }

    const auto skin = Resources::Load<Sprite>("Sprites/Items/Crate")->SourceTexture();
    const auto flesh = Resources::Load<Sprite>("Sprites/Items/Plank")->SourceTexture();
    SpriteRenderer& head = *buddy.head->bodyPartVisualBeh->renderer;
    // Copied out, with the density below, before the call, as the head may show another sprite
    // afterwards.
    const Rect before = head.sprite->TextureRect();
    const float density = head.sprite->PixelsPerUnit();
    const auto bone = buddy.head->bodyPartVisualBeh->LimbMaterial().GetTexture("_BoneTex");
    buddy.SetBodyTextures(skin, flesh, nullptr, 2);
    EXPECT_EQ(head.sprite->SourceTexture(), skin);
    // With a scale of 2 both the rectangle and the pixels per unit double, so the head keeps its
    // size in the world: 64 pixels at 32 a unit and 128 at 64 are both two units.
    EXPECT_FLOAT_EQ(head.sprite->TextureRect().width, 2 * before.width);
    EXPECT_FLOAT_EQ(head.sprite->PixelsPerUnit(), 2 * density);
    EXPECT_EQ(buddy.head->bodyPartVisualBeh->LimbMaterial().GetTexture("_FleshTex"), flesh);
    EXPECT_EQ(buddy.head->bodyPartVisualBeh->LimbMaterial().GetTexture("_BoneTex"), bone) << "none given";
}

TEST_F(BuddyTest, ACutEdgeStopsTheHeatAcrossItAtOnceAndDetachesTheLimbFromTheNextFrame) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(1);
    BodyPartBehaviour& hand = Limb(buddy, "HandLeft");
    BodyPartBehaviour& forearm = Limb(buddy, "ArmLowerLeft");
    // Sets the same start each time, a hand at 80 beside a forearm at 37, and gives the forearm's
    // rise over one frame. Without the reset the second measure would begin warmer and couldn't be
    // compared with the first.
    const auto warmingOfTheForearmInAFrame = [&] {
        forearm.physicalBeh->temperature = 37;
        forearm.internalTemperature = 37;
        hand.physicalBeh->temperature = 80;
        RunFrames(1);
        return forearm.physicalBeh->temperature - 37;
    };
    // The limbs have asked, step after step, whether they are joined and attached, so a stale answer would show.
    const float joined = warmingOfTheForearmInAFrame();
    EXPECT_GT(joined, 0.01f);
    ASSERT_TRUE(hand.IsAttached());

    hand.node->DisconnectFrom(*forearm.node);
    const float cut = warmingOfTheForearmInAFrame();
    // Less than a tenth of the joined rise is asked for, not zero, which leaves room for small
    // changes that don't come through the cut edge.
    EXPECT_LT(std::abs(cut), joined / 10);
    EXPECT_FALSE(hand.IsAttached());
    // Only the hand comes away; the forearm still hangs on the rest of the arm.
    EXPECT_TRUE(forearm.IsAttached());
}

/// How a hand parts from its forearm: the edge between their nodes is cut, or the hand's node goes.
enum class Parting { CutEdge, GoneNode };

class BuddyPartingTest : public BuddyTest, public ::testing::WithParamInterface<Parting> {};

TEST_P(BuddyPartingTest, NoBloodCrossesOnceTheLimbsArePartedEvenWhereItsJoinWasKept) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(1);
    BodyPartBehaviour& hand = Limb(buddy, "HandLeft");
    BodyPartBehaviour& forearm = Limb(buddy, "ArmLowerLeft");
    LiquidFlowBehaviour& blood = *hand.liquidFlowBehaviour;
    // The hand is brought down to the same low level each time, so that blood has reason to flow
    // in from the forearm, and the gain over one frame tells how open the way is.
    const auto gainOfTheHandInAFrame = [&] {
        blood.ForceSetAllLiquid(0.2f);
        const float before = blood.TotalLiquidAmount();
        RunFrames(1);
        return blood.TotalLiquidAmount() - before;
    };
    // The limbs have asked, step after step, whether they are joined, so a stale answer would show.
    const float joined = gainOfTheHandInAFrame();
    EXPECT_GT(joined, 0.01f);

    if (GetParam() == Parting::CutEdge) {
        hand.node->DisconnectFrom(*forearm.node);
    } else {
        // It goes at the end of the frame.
        Destroy(hand.node.Get());
        RunFrames(1);
    }
    const float parted = gainOfTheHandInAFrame();
    EXPECT_LT(std::abs(parted), joined / 10);
}

INSTANTIATE_TEST_SUITE_P(Ways, BuddyPartingTest, ::testing::Values(Parting::CutEdge, Parting::GoneNode),
                         [](const auto& info) { return info.param == Parting::CutEdge ? "CutEdge" : "GoneNode"; });

TEST_F(BuddyTest, ALimbGlowsWhileItIsHotAndLosesTheGlowAsItCools) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunFrames(2);
    PhysicalBeh& head = *buddy.head->physicalBeh;
    // Refers to the renderer's live properties, so each call of glow reads what is shown at that
    // moment.
    const PropertyBlock& shown = buddy.head->bodyPartVisualBeh->renderer->properties;
    const auto glow = [&] { return shown.GetColor("_ColorTint").r; };
    EXPECT_EQ(glow(), 0);

    head.temperature = 100;
    RunFrames(1);
    EXPECT_GT(glow(), 0);

    head.temperature = 37;
    RunFrames(1);
    // One frame at body temperature must take the glow away wholly, so it can't be left to fade or
    // stay at its last value.
    EXPECT_EQ(glow(), 0);
}

TEST_F(BuddyTest, PosesMadeFromTheBodyHoldItsJointsAndAreTakenAtOnce) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(1);
    // A pose has an entry for each limb with a joint and none for the root, so this is the number
    // of entries that every pose made below should hold.
    const std::size_t jointed = static_cast<std::size_t>(
        std::ranges::count_if(buddy.bodyParts, [](const Ref<BodyPartBehaviour>& limb) { return bool(limb->joint); }));
    const std::size_t count = buddy.poses.size();
    buddy.CreatePose();
    ASSERT_EQ(buddy.poses.size(), count + 1);
    // Refers into the list of poses, so it must not be read after the call below that builds the
    // list anew.
    const RagdollPose& made = buddy.poses.back();
    // The number is that of the new pose counted from one: a buddy with four poses gets "Pose 5".
    EXPECT_EQ(made.name, fmt::format("Pose {}", count + 1));
    EXPECT_EQ(made.rigidity, 5);
    ASSERT_EQ(made.angles.size(), jointed);
    // No step has run since the pose was made, so the joint is still at the angle that was
    // recorded.
    EXPECT_FLOAT_EQ(made.angles.front().Angle(), made.angles.front().bodyPart->joint->JointAngle());

    buddy.InitialiseAllPoses();
    // The earlier poses, the one just made among them, are replaced and not added to, leaving one
    // for each state.
    ASSERT_EQ(buddy.poses.size(), static_cast<std::size_t>(kPoseStateCount));
    for (int state = 0; state < kPoseStateCount; ++state) {
        const RagdollPose& pose = buddy.poses[static_cast<std::size_t>(state)];
        // Each pose sits at the index of its state's value. Code that looks a pose up by casting
        // the state to an index, as the last check here does, relies on that order.
        EXPECT_EQ(pose.state, static_cast<PoseState>(state));
        EXPECT_EQ(pose.name, EnumName(pose.state));
        EXPECT_EQ(pose.angles.size(), jointed);
    }
    // It takes the first at once, so that its motors hold the joints; a base pose does not keep it upright.
    EXPECT_EQ(buddy.ActivePoseName(), EnumName(PoseState{}));
    RunSeconds(1);
    for (const Ref<BodyPartBehaviour>& limb : buddy.bodyParts) {
        EXPECT_EQ(limb->isActiveInCurrentPose, bool(limb->joint)) << limb->ObjectName();
    }
    // Addresses are compared, so a copy of the walking pose would not do: changes made through the
    // link have to reach the listed pose.
    EXPECT_EQ(&buddy.LinkedPose(PoseState::Walking), &buddy.poses[static_cast<std::size_t>(PoseState::Walking)]);
}

TEST_F(BuddyTest, AStunHurtsChargesAndKnocksItOutWithinAMoment) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(1);
    BodyPartBehaviour& chest = *buddy.bodyParts.front();
    const float charge = chest.physicalBeh->Charge();
    const float pain = buddy.painLevel;
    chest.Owner().Send(Messages::kStunImpact);
    // Charge and pain are raised by the message itself, before any step. Consciousness drops over
    // time instead, and is looked at after most of a second.
    EXPECT_NEAR(chest.physicalBeh->Charge(), charge + 1, 1e-4f);
    EXPECT_NEAR(buddy.painLevel, pain + 150, 1e-3f);
    RunSeconds(0.85f);
    EXPECT_LT(buddy.consciousness, 0.1f);
}

TEST_F(BuddyTest, ACutBleedsAndATouchEffectTakesTheColourOfTheBlood) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunSeconds(1);
    LiquidFlowBehaviour& blood = *buddy.head->GetComponent<LiquidFlowBehaviour>();
    const float rate = blood.bleedingRate;
    const Vec2 at(buddy.head->GetTransform().Position());
    buddy.head->Owner().Send("Cut", LiquidFlowBehaviour::CutInfo{at, {1, 0}});
    // The cut adds to whatever rate was there, so it is measured as a difference from the rate
    // taken before.
    EXPECT_NEAR(blood.bleedingRate, rate + 0.25f, 1e-5f);

    // The bare "@" links the effect to the particle system on its own object.
    SceneObject& touch = Spawn(R"({"components": {"BloodTouchParticles": {"mainSystem": "@"}, "ParticleSystem": {}}})");
    buddy.head->Owner().Send(Messages::kOnImpactCreated, Ref<SceneObject>(touch));
    const Color own = Liquid::GetLiquid(buddy.head->bloodLiquidType)->color;
    // The touch effect takes the colour of the liquid that this head bleeds, with the alpha that
    // such effects use, 0.4.
    EXPECT_EQ(touch.RequireComponent<ParticleSystem>().startColor, (Color{own.r, own.g, own.b, 0.4f}));
}

TEST_F(BuddyTest, WoundEntriesAreFoundByKindOrTakenFromFadedOnesAndAllGoAtOnce) {
    Character& buddy = SpawnBuddy({0, 0.4f});
    RunFrames();
    BodyPartVisualBeh& skin = *buddy.head->bodyPartVisualBeh;
    // Every entry starts at full intensity, so none counts as faded and free to be taken over
    // until the test fades one.
    skin.damagePoints.fill({.intensity = 1, .type = DamageType::Blunt});
    skin.damagePoints[3] = {.x = 0.1f, .y = 0, .intensity = 0.5f, .type = DamageType::Burn};
    // The point is 0.02 from the entry at 0.1, well within the reach of 0.05, and the kind
    // matches, so the entry itself is given back.
    EXPECT_EQ(skin.GetNearEntry({0.12f, 0}, 0.05f, DamageType::Burn), &skin.damagePoints[3]);
    EXPECT_EQ(skin.GetNearEntry({0.5f, 0}, 0.05f, DamageType::Burn), nullptr) << "too far, and none faded";
    skin.damagePoints[9].intensity = 0.01f;
    // No acid wound is near, so the faded entry is taken over although it lies elsewhere and was
    // blunt, and it is given the new kind.
    DamagePoint* faded = skin.GetNearEntry({0.5f, 0}, 0.05f, DamageType::Acid);
    EXPECT_EQ(faded, &skin.damagePoints[9]);
    EXPECT_EQ(faded->type, DamageType::Acid);

    skin.SetAcidProgress(0.6f);
    skin.SetRottenProgress(0.3f);
    skin.ClearAllDamage();
    EXPECT_EQ(skin.AcidProgress(), 0);
    EXPECT_EQ(skin.RottenProgress(), 0);
    EXPECT_THAT(skin.damagePoints, ::testing::Each(DamagePoint::None()));
}

TEST_F(BuddyTest, AStillSkinStillHealsAndShowsAShockWhenOneComes) {
    struct Case {
        const char* what;
        std::function<void(Character&)> start;
    };
    const Case cases[] = {
        {"a glow",
         [](Character& buddy) { Limb(buddy, "ArmUpperRight").bodyPartVisualBeh->SetHealingProcess(true, 0.1f); }},
        {"a charge", [](Character& buddy) { Limb(buddy, "ArmUpperRight").physicalBeh->SetCharge(60); }},
        {"a charge from the next limb", [](Character& buddy) { Limb(buddy, "Chest").physicalBeh->SetCharge(100); }},
        {"a charge while the limb was off, which nothing told",
         [](Character& buddy) {
             BodyPartBehaviour& arm = Limb(buddy, "ArmUpperRight");
             arm.Owner().SetActive(false);
             // Set while the limb's object is off. The skin has to find the charge by itself once
             // the object is on again.
             arm.physicalBeh->SetCharge(60);
             arm.Owner().SetActive(true);
         }},
    };
    const PropertyId skeleton("_SkeletonVisibility");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Character& buddy = SpawnBuddy({0, 0.4f});
        // The skin has to come to rest before the case starts, or it would still be updating from
        // the spawn and would show the change anyway.
        RunSeconds(1);
        BodyPartVisualBeh& skin = *Limb(buddy, "ArmUpperRight").bodyPartVisualBeh;
        c.start(buddy);
        // Its periodic frames come a sixteenth of a second apart, and the skeleton flickers as long as the shock lasts.
        float shown = 0;
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames();
            // Keeps the highest value seen, as the flicker may be at a low point in any single
            // frame.
            shown = std::max(shown, skin.renderer->properties.GetFloat(skeleton));
        }
        if (std::string_view(c.what) == "a glow") {
            EXPECT_FALSE(skin.IsHealing()) << "the glow has run its course";
        } else {
            EXPECT_EQ(shown, 1);
        }
        // The next buddy is spawned at the same place, so this one has to be gone first.
        Destroy(&buddy.Owner());
        RunFrames();
    }
}

} // namespace
} // namespace yard
