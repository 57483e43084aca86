/*
 * Follows physical objects from spawning to deletion: mass and heat capacity, grid points and
 * grips, decals, collisions, sounds, held use and stabs. Objects are spawned from inline JSON or
 * placed from prefabs, set up through their fields, and then moved on by frames, steps or seconds.
 * Destroying an object takes effect when frames run, so checks that depend on it follow a
 * RunFrames call. In the stab tests the knife keeps its penetrations and the target keeps a list
 * of what stabs it, and both sides have to agree.
 */
#include <gmock/gmock.h>

#include "devices/activation/UseSignal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "interaction/preferences/PreferencesManager.h"
#include "sound/SoundManagerWrapper.h"
#include "world/PhysicalTestFixture.h"
#include "world/World.h"
#include "world/decals/DecalController.h"
#include "world/decals/DecalData.h"
#include "world/effects/Zap.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

using PhysicalBehTest = PhysicalTest;

TEST_F(PhysicalBehTest, ACrateWeighsByItsSizeJoinsTheWorldAndLands) {
    // Set down gently: a heavy crate breaks when it falls.
    SceneObject& big = Place("Prefabs/Items/Crate", {-3, 1.1f});
    // Mass follows the area without its sign: 2 times -3 makes the crate 6 times as heavy, not
    // negative.
    big.GetTransform().SetLocalScale(Vec2(2, -3));
    SceneObject& small = Place("Prefabs/Items/Crate", {3, 1.5f});
    RunFrames();
    PhysicalBeh& physical = big.RequireComponent<PhysicalBeh>();
    EXPECT_FLOAT_EQ(physical.initialMass, 6 * physical.trueInitialMass);
    EXPECT_FLOAT_EQ(physical.rigidbody->Mass(), physical.initialMass);
    EXPECT_THAT(World::main->PhysicalObjectsInWorld(), ::testing::Contains(Ref<PhysicalBeh>(physical)));

    // Held as a Ref because the crate could break and be gone after two seconds. The ASSERT then
    // ends the test before the crate is used.
    const Ref<SceneObject> landed = small;
    RunSeconds(2);
    ASSERT_TRUE(landed);
    EXPECT_NEAR(landed->GetTransform().Position().y, 0.356f, 0.02f);
}

TEST_F(PhysicalBehTest, WeightlessnessKeepsALittleMass) {
    struct Case {
        float mass;
        float weightless;
    };
    // The third box already weighs less than the 0.02 left to the second and keeps its 0.01, so
    // becoming weightless does not make a light body heavier.
    for (const Case& c : {Case{10, 0.2f}, Case{0.5f, 0.02f}, Case{0.01f, 0.01f}}) {
        PhysicalBeh& box = SpawnFloating({0, 3});
        box.rigidbody->SetMass(c.mass);
        box.MakeWeightless();
        EXPECT_FLOAT_EQ(box.rigidbody->Mass(), c.weightless) << c.mass;
        EXPECT_EQ(box.rigidbody->GravityScale(), 0);
        EXPECT_TRUE(box.isWeightless);
    }

    PhysicalBeh& box = SpawnBox({0, 3});
    box.rigidbody->SetMass(10);
    // Unlike MakeWeightless, this leaves gravity on, so the box still falls.
    box.MakeMinimalWeight();
    EXPECT_FLOAT_EQ(box.rigidbody->Mass(), 0.01f);
    EXPECT_EQ(box.rigidbody->GravityScale(), 1);
    box.MakeWeightful();
    // The mass goes back to trueInitialMass, not to the 10 that was set by hand.
    EXPECT_FLOAT_EQ(box.rigidbody->Mass(), box.trueInitialMass);
    EXPECT_FALSE(box.isWeightless);
}

TEST_F(PhysicalBehTest, ACopyOfAResizedObjectWeighsTheSame) {
    PhysicalBeh& box = SpawnFloating({0, 3});
    box.GetTransform().SetLocalScale(Vec2(2, 3));
    box.RecalculateMassBasedOnSize();
    ASSERT_FLOAT_EQ(box.rigidbody->Mass(), 6);

    SceneObject& copy = Instantiate(box.Owner(), &Ports().GetElement("Objects").GetTransform());
    RunFrames();
    // The copy takes over the scale and also the mass that already includes it. Applying the scale
    // once more would give 6 * 6 = 36.
    EXPECT_FLOAT_EQ(copy.RequireComponent<PhysicalBeh>().rigidbody->Mass(), 6);
}

TEST_F(PhysicalBehTest, TheHeatCapacityFollowsEveryChangeOfTheBodysMass) {
    // Reads the mass at the moment of the check, so a capacity kept from an earlier mass shows up
    // as a difference. Below a mass of 4 the floor of 0.1 per unit of area applies, since 4 *
    // 0.025 = 0.1.
    const auto expected = [](const PhysicalBeh& object) {
        return object.objectArea * std::max(object.rigidbody->Mass() * 0.025f, 0.1f);
    };
    PhysicalBeh& box = SpawnFloating({0, 3});
    box.objectArea = 2;
    EXPECT_EQ(box.GetHeatCapacity(), expected(box));
    // The mass is changed on the body itself, past the methods of the object, and the capacity
    // still follows: 2 * (40 * 0.025) = 2.
    box.rigidbody->SetMass(40);
    EXPECT_EQ(box.GetHeatCapacity(), 2);
    box.GetTransform().SetLocalScale(Vec2(2, 3));
    box.RecalculateMassBasedOnSize();
    EXPECT_EQ(box.GetHeatCapacity(), expected(box));
    box.MakeWeightless();
    EXPECT_EQ(box.GetHeatCapacity(), expected(box));

    // A copy hears of its own body's changes, and the original no longer of the copy's.
    box.MakeWeightful();
    SceneObject& copy = Instantiate(box.Owner(), &Ports().GetElement("Objects").GetTransform());
    RunFrames();
    PhysicalBeh& twin = copy.RequireComponent<PhysicalBeh>();
    twin.rigidbody->SetMass(80);
    EXPECT_EQ(twin.GetHeatCapacity(), expected(twin));
    EXPECT_EQ(box.GetHeatCapacity(), expected(box));
    // With equal capacities, the two checks above could not tell whether each object listens to
    // its own body.
    EXPECT_NE(box.GetHeatCapacity(), twin.GetHeatCapacity());
}

TEST_F(PhysicalBehTest, TheWeightCommandSwitchesBetweenUnweightAndWeight) {
    WriteAsset("Configs/UiConfigs/ContextMenuData.json",
               R"({"contextDataList": [{"commandName": "Weight"}, {"commandName": "Unweight"}]})");
    PhysicalBeh& box = SpawnBox({0, 3});
    box.rigidbody->SetMass(10);
    EXPECT_TRUE(box.GetCommands(true).empty());

    auto commands = box.GetCommands(false);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].contextData.commandName, "Unweight");
    // The action changes the mass but leaves gravity on, which is why the box is lower 0.3 seconds
    // later.
    commands[0].contextAction();
    EXPECT_FLOAT_EQ(box.rigidbody->Mass(), 0.01f);

    const float height = box.GetTransform().Position().y;
    RunSeconds(0.3f);
    EXPECT_LT(box.GetTransform().Position().y, height);
    // The commands are asked for again, since the list fetched earlier was built before the action
    // changed the weight.
    EXPECT_EQ(box.GetCommands(false)[0].contextData.commandName, "Weight");
}

TEST_F(PhysicalBehTest, TheColliderGridCoversTheAreaAndTheOutline) {
    struct Case {
        const char* collider;
        std::size_t points;
    };
    // A 5 by 5 lattice and four corners; 13 lattice points inside the circle and six on its outline.
    for (const Case& c :
         {Case{R"("BoxCollider": {"size": [1, 1]})", 29}, Case{R"("CircleCollider": {"radius": 0.1})", 19}}) {
        PhysicalBeh& box = SpawnShape({0, 3}, c.collider);
        // The 13 points are those at most two lattice steps from the centre: the centre itself, 4
        // at one step, 4 diagonal ones and 4 at two steps.
        EXPECT_EQ(box.localColliderGridPoints.size(), c.points) << c.collider;
        EXPECT_GT(box.circumference, 0);
    }
}

// A body that must always be continuous stays so when slow: a thin land mine would otherwise sink into the floor
// that it falls on and set itself off.
TEST_F(PhysicalBehTest, UnderTheDynamicSettingSpeedDecidesContinuousCollisionUnlessItIsForced) {
    // The table below holds for this setting, so the test stops here if the preferences start out
    // with another.
    ASSERT_EQ(PreferencesManager::Current().collisionType, CollisionType::Dynamic);
    struct Case {
        bool forceContinuous;
        float speed;
        bool continuous;
    };
    for (const Case& c : {Case{false, 0, false}, Case{false, 60, true}, Case{true, 0, true}}) {
        // Doubled braces come out of fmt as single ones, and a bool is written as true or false,
        // which is valid JSON.
        const std::string physical = fmt::format(
            R"("PhysicalBeh": {{"properties": "PhysicalProperties/Wood", "spawnSpawnParticles": false,
                "forceContinuous": {}}})",
            c.forceContinuous);
        PhysicalBeh& box = SpawnBox({0, 30}, R"("Rigidbody": {"gravityScale": 0})", physical);
        box.rigidbody->SetVelocity({c.speed, 0});
        // Gravity is off, so a speed of 0 stays 0, and one step is enough for the collision mode
        // to be chosen.
        RunSteps(1);
        EXPECT_EQ(box.rigidbody->Continuous(), c.continuous) << c.forceContinuous << " " << c.speed;
        Destroy(box.Owner());
    }
}

TEST_F(PhysicalBehTest, ItsGridAndGripsAnswerWhereItIs) {
    PhysicalBeh& box = SpawnBox({0, 30}, R"("Rigidbody": {"gravityScale": 0})");
    // Each baked point lies up to 0.02 from its lattice point.
    const Vec2 lowest = box.GetLowestGlobalGridPoint();
    EXPECT_NEAR(lowest.y, 29.5f, 0.021f);
    for (const Vec2& point : box.localColliderGridPoints)
        EXPECT_GE(box.GetTransform().TransformPoint(point).y, lowest.y);
    EXPECT_THAT(box.localColliderGridPoints, ::testing::Contains(box.GetRandomGridPoint()));
    EXPECT_EQ(box.GetClosestPointTo({3, 30}), Vec2(0.5f, 30));

    float distance = 0;
    EXPECT_EQ(box.GetNearestLocalHoldingPoint({0, 30}, distance), Vec2());
    // Without grips the distance is the largest float, so a caller comparing several objects finds
    // a real grip nearer.
    EXPECT_EQ(distance, std::numeric_limits<float>::max());
    box.gripDatas = {{.gripPoint = {0, 0.2f}}, {.gripPoint = {0, -0.2f}}, {.gripPoint = {0.4f, 0}}};
    box.GetTransform().SetPosition(Vec2(1, 30));
    EXPECT_EQ(box.GetNearestLocalHoldingPoint({1, 30}, distance), Vec2(0, -0.2f)) << "a tie goes to the later point";
    // The distance is squared. Seen from the local origin, the grips 0.2 above and below both give
    // 0.04, and the one at 0.4 gives 0.16.
    EXPECT_NEAR(distance, 0.04f, 1e-6f);

    // Without a grid; then without a collider, it is its own closest point.
    PhysicalBeh& floating = SpawnFloating({4, 30});
    floating.localColliderGridPoints.clear();
    EXPECT_EQ(floating.GetRandomGridPoint(), Vec2());
    EXPECT_EQ(floating.GetLowestGlobalGridPoint(), Vec2());
    EXPECT_TRUE(Logged("hasn't baked their local collider grid points"));
    Destroy(*floating.colliders.front());
    // The collider goes when the frame runs. After that the query falls back on the position of
    // the object.
    RunFrames();
    EXPECT_EQ(floating.GetClosestPointTo({9, 30}), Vec2(4, 30));
}

TEST_F(PhysicalBehTest, ClearingItsDecalsEmptiesEveryKind) {
    PhysicalBeh& box = SpawnFloating({0, 3});
    const auto blood = Resources::Load<DecalData>("Decals/HumanBlood");
    const auto scorch = Resources::Load<DecalData>("Decals/BlastMark");
    box.Owner().Send(Messages::kDecal, DecalAdditionalData(blood, {0, 3}));
    box.Owner().Send(Messages::kDecal, DecalAdditionalData(scorch, {0.3f, 3}));
    const auto controllers = box.GetComponents<DecalController>();
    // Each kind of decal has its own controller. Stopping here on another count keeps the loop
    // below from passing over an empty list.
    ASSERT_EQ(controllers.size(), 2u);
    box.ClearAllDecals();
    for (const DecalController* controller : controllers) EXPECT_EQ(controller->Count(), 0);
}

TEST_F(PhysicalBehTest, AShockChargesItByTheFrame) {
    PhysicalBeh& box = SpawnFloating({0, 3});
    box.SetCharge(2);
    box.Owner().Send(Messages::kShocked, Zap{});
    // A shock adds 25 a second to the charge already there, so a frame of 0.02 seconds would add
    // 0.5.
    EXPECT_NEAR(box.Charge(), 2 + Time::Delta() * 25, 1e-5f);
}

TEST_F(PhysicalBehTest, AStaticObjectKeepsItsChargeAndHeatWhileAMovableOneLosesThem) {
    const auto spawn = [&](bool isStatic, float x) -> PhysicalBeh& {
        const std::string json = fmt::format(R"({{"layer": "Objects", "static": {}, "components": {{
            "SpriteRenderer": {{"sprite": "Sprites/Items/Crate"}}, "Rigidbody": {{"type": "Kinematic"}},
            "BoxCollider": {{"size": [1, 1]}},
            "PhysicalBeh": {{"properties": "PhysicalProperties/Wood", "spawnSpawnParticles": false}}}}}})",
                                             isStatic);
        SceneObject& box = Spawn(json, {&Ports().GetElement("Objects").GetTransform(), Vec3(x, 3, 0)});
        RunFrames();
        PhysicalBeh& physical = box.RequireComponent<PhysicalBeh>();
        physical.SetCharge(1);
        physical.temperature = 100;
        return physical;
    };
    PhysicalBeh& fixed = spawn(true, -2);
    PhysicalBeh& movable = spawn(false, 2);
    RunFrames(10);
    // Compared exactly, because a static object has to lose nothing at all.
    EXPECT_EQ(fixed.Charge(), 1);
    EXPECT_EQ(fixed.temperature, 100);
    // Charge falls by 5 percent a step. Two steps leave 0.9025 and three leave 0.857, so the ten
    // frames must hold at least three steps.
    EXPECT_LT(movable.Charge(), 0.9f);
    EXPECT_LT(movable.temperature, 100);
}

TEST_F(PhysicalBehTest, DisintegrationTakesAnObjectOutButKeepsItRegistered) {
    PhysicalBeh& kept =
        SpawnBox({-2, 1}, "", R"("PhysicalBeh": {"properties": "PhysicalProperties/Wood", "deletable": false})");
    // An object that is not deletable ignores the call and stays active.
    kept.Disintegrate();
    EXPECT_FALSE(kept.isDisintegrated);
    EXPECT_TRUE(kept.Owner().ActiveSelf());

    PhysicalBeh& box = SpawnBox({2, 1});
    int raised = 0;
    box.onDisintegration += [&](PhysicalBeh&) { ++raised; };
    box.Disintegrate();
    // The repeated call must not raise the event again, so a listener hears of each disintegration
    // once.
    box.Disintegrate();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(box.isDisintegrated);
    EXPECT_FALSE(box.Owner().ActiveSelf());
    EXPECT_FALSE(box.rigidbody->Simulated());
    EXPECT_FALSE(box.colliders.front()->Enabled());
    EXPECT_FALSE(box.ShouldUpdate());
    // The object stays listed although it is inactive and no longer updated, so code that walks
    // the list has to expect such entries.
    EXPECT_THAT(World::main->PhysicalObjectsInWorld(), ::testing::Contains(Ref<PhysicalBeh>(box)));
}

TEST_F(PhysicalBehTest, ADeletedObjectLeavesAPuffUnderDebrisUnlessItIsPartOfTheMap) {
    struct Case {
        const char* layer;
        int puffs;
    };
    for (const Case& c : {Case{"Objects", 1}, Case{"Bounds", 0}}) {
        Transform& debris = Ports().GetElement("Debris").GetTransform();
        // Puffs left by the case before would be counted again, and the frames that follow make
        // their removal take effect.
        for (Transform* child : debris.Children()) Destroy(child->Owner());
        RunFrames();
        PhysicalBeh& box = SpawnBox({0, 3});
        // Changed after spawning, so the layer that counts is the one the object has when it is
        // destroyed.
        box.Owner().SetLayer(Layers::Find(c.layer));
        Destroy(box.Owner());
        RunFrames();
        EXPECT_EQ(debris.ChildCount(), c.puffs) << c.layer;
    }
}

TEST_F(PhysicalBehTest, OnlyAnImpactFasterThanHalfAUnitASecondIsHeard) {
    // The sound facade refuses to repeat a sound within a tenth of a second, which shows whether the box played it.
    auto& sounds = Resolve<SoundManagerWrapper>();
    // Drops a box and tells whether its impact was heard. The sound played here for the check is
    // refused if the box has just played the same one, hence the negation.
    const auto land = [&](float height) {
        PhysicalBeh& box = SpawnBox({0, height}, "", R"("PhysicalBeh": {"properties": "PhysicalProperties/Wood",
            "spawnSpawnParticles": false, "overrideImpactSounds": ["CollisionBody1"]})");
        // The box first needs time to gain speed, because the loop below ends as soon as it falls
        // slower than 0.1. The loop then stops right at the landing, while a repeat is still
        // refused, and after 100 steps at the latest.
        RunSeconds(0.2f);
        for (int step = 0; step < 100 && box.rigidbody->Velocity().y < -0.1f; ++step) RunSteps(1);
        const bool heard = !sounds.Play(SoundName::CollisionBody1);
        Destroy(box.Owner());
        // Longer than the tenth of a second, so the sound played for this check cannot block the
        // one of the next drop.
        RunSeconds(0.3f);
        return heard;
    };
    EXPECT_TRUE(land(2.5f));
    // A box one unit high at 0.5 already lies on the ground, so it has no fall to make a sound.
    EXPECT_FALSE(land(0.5f));
}

TEST_F(PhysicalBehTest, ASlidingObjectReportsItsSpeedOverForty) {
    PhysicalBeh& box = SpawnBox({0, 0.5f});
    RunSeconds(0.5f);
    box.rigidbody->SetVelocity({8, 0});
    RunSteps(1);
    ASSERT_TRUE(box.IsSliding());
    // Friction may slow the box within the step, so its present speed is used. A speed of 8 would
    // give 8 / 40 = 0.2.
    EXPECT_NEAR(box.SlideIntensity(), Length(box.rigidbody->Velocity()) / 40, 0.01f);
}

TEST_F(PhysicalBehTest, ASizzleMakesASoundAtMostOnceASecond) {
    PhysicalBeh& box = SpawnFloating(
        {0, 3}, R"("PhysicalBeh": {"properties": "PhysicalProperties/Metal", "spawnSpawnParticles": false})");
    AudioSource& source = Required(box.mainAudioSource.Get());
    const auto sounds = [&] {
        // Stopped first, so that a sound still playing from an earlier call is not taken for a new
        // one.
        source.Stop();
        box.Sizzle();
        return source.IsPlaying();
    };
    EXPECT_TRUE(sounds());
    RunSeconds(0.5f);
    EXPECT_FALSE(sounds());
    // This is 1.1 seconds after the first sound but only 0.6 after the refused one, so a refused
    // sizzle does not start the wait again.
    RunSeconds(0.6f);
    EXPECT_TRUE(sounds());
    EXPECT_FALSE(sounds());
}

TEST_F(PhysicalBehTest, AnItemPlaysItsSlidingSoundWhileItSlidesAndAnObjectWithoutOneSlidesSilently) {
    SceneObject& crate = Place("Prefabs/Items/Crate", {0, 0.5f});
    PhysicalBeh& box = SpawnBox({3, 0.5f});
    RunSeconds(1);
    PhysicalBeh& item = crate.RequireComponent<PhysicalBeh>();
    AudioSource& sliding = Required(item.slidingAudioSource.Get());
    EXPECT_FALSE(sliding.Enabled());

    // Both get the same push, which shows that an object slides just as well without a source for
    // the sound.
    for (PhysicalBeh* object : {&item, &box}) object->rigidbody->SetVelocity({8, 0});
    RunFrames(1);
    ASSERT_TRUE(item.IsSliding());
    EXPECT_TRUE(sliding.Enabled());
    EXPECT_TRUE(sliding.IsPlaying());
    EXPECT_TRUE(box.IsSliding());
    EXPECT_FALSE(box.slidingAudioSource);

    // Long enough for the slide to end, after which the source is disabled again.
    RunSeconds(3);
    EXPECT_FALSE(item.IsSliding());
    EXPECT_FALSE(sliding.Enabled());
}

TEST_F(PhysicalBehTest, AHeldUseStartsLastsWhileItIsRepeatedAndStopsSoonAfter) {
    PhysicalBeh& held = SpawnFloating({0, 3});
    PhysicalBeh& idle = SpawnFloating({3, 3});
    // Repeats the use once a frame and counts a sixtieth of a second for each, so 0.05 seconds
    // make about three frames.
    const auto hold = [&](float seconds) {
        for (float left = seconds; left > 0; left -= 1.0f / 60) {
            held.UseContinuous(UseSignal::FromPlayer());
            RunFrames(1);
        }
    };
    hold(0.05f);
    EXPECT_TRUE(held.IsBeingUsedContinuously(UseSignal::kGreen));
    // The signal from the player is green, so asking for red finds nothing, while the question
    // without a colour further down finds this use.
    EXPECT_FALSE(held.IsBeingUsedContinuously(UseSignal::kRed));
    EXPECT_FALSE(idle.IsBeingUsedContinuously());
    hold(1);
    EXPECT_TRUE(held.IsBeingUsedContinuously());

    // No use is repeated for 0.3 seconds, which is longer than a held use outlasts its last
    // repeat.
    RunSeconds(0.3f);
    EXPECT_FALSE(held.IsBeingUsedContinuously());
    EXPECT_TRUE(held.IsContinuousUseAtRest());

    // Used again after coming to rest, it counts once more.
    hold(0.2f);
    EXPECT_TRUE(held.IsBeingUsedContinuously());
    RunSeconds(0.3f);
    EXPECT_FALSE(held.IsBeingUsedContinuously());
}

// Adds a sharp blade and two target materials at the ends of the softness range used here, 1 for
// flesh and 0 for the wall, so that the material of the target decides whether a stab holds.
class StabTest : public PhysicalTest {
protected:
    void SetUp() override {
        PhysicalTest::SetUp();
        WriteAsset("PhysicalProperties/TestBlade.json", R"({"sharp": true, "softness": 0.01})");
        WriteAsset("PhysicalProperties/TestFlesh.json", R"({"softness": 1})");
        WriteAsset("PhysicalProperties/TestWall.json", R"({"softness": 0})");
    }

    // Points at objects that belong to the scene, so a pointer must not be used once its object
    // has been destroyed.
    struct Stab {
        PhysicalBeh* knife;
        PhysicalBeh* target;
    };

    /// Drops a knife point first at 6 units a second onto a block of that material.
    Stab DropKnife(float x, std::string_view material) {
        PhysicalBeh& target = SpawnBox(
            {x, 0.5f}, "",
            std::string(R"("PhysicalBeh": {"properties": "PhysicalProperties/)") + std::string(material) + R"("})");
        // Its point is the loose upper end of its axis.
        PhysicalBeh& knife =
            SpawnShape({x, 2}, R"("BoxCollider": {"size": [0.08, 1]})", R"("Rigidbody": {"mass": 0.3})",
                       R"("PhysicalBeh": {"properties": "PhysicalProperties/TestBlade",
                                            "sharpAxes": [{"axis": [0, 1], "lowerLimit": -0.2, "upperLimit": 0.5,
                                                           "looseUpperLimit": true}]})");
        // Turned upside down, the upper end of the blade points at the block. From a centre at 2
        // the tip starts at 1.5, half a unit above the block, and at 6 units a second it arrives
        // within a tenth of a second.
        knife.GetTransform().SetAngle(180);
        knife.rigidbody->SetVelocity({0, -6});
        RunSeconds(0.5f);
        return {&knife, &target};
    }
};

TEST_F(StabTest, ASharpPointSticksInSoftMaterialOnly) {
    const Stab flesh = DropKnife(-4, "TestFlesh");
    EXPECT_TRUE(flesh.target->IsBeingStabbed());
    EXPECT_EQ(flesh.knife->penetrations.size(), 1u);

    const Stab wall = DropKnife(4, "TestWall");
    EXPECT_FALSE(wall.target->IsBeingStabbed());
    EXPECT_TRUE(wall.knife->penetrations.empty());
}

// Its contact hooks and its stab handler would read the missing material.
TEST_F(StabTest, AnItemWithoutAMaterialIsSetAsideAndTheGameGoesOn) {
    WriteAsset("Prefabs/Items/Bare.json", R"({"extends": "Prefabs/Items/Crate",
        "components": {"PhysicalBeh": {"properties": null}}})");
    SceneObject& bare = Place("Prefabs/Items/Bare", {0, 0.6f});
    RunFrames();
    // Takes the one expected error out of the log, so that the check at the end sees only what
    // came later.
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("Bare(Clone) does not have PhysicalProperties assigned"));
    PhysicalBeh& physical = bare.RequireComponent<PhysicalBeh>();
    EXPECT_TRUE(physical.IsSetAside());
    EXPECT_THAT(World::main->PhysicalObjectsInWorld(), ::testing::Not(::testing::Contains(Ref<PhysicalBeh>(physical))));

    const Ref<SceneObject> crate = Place("Prefabs/Items/Crate", {0, 2.5f});
    PhysicalBeh& knife = SpawnShape({0.2f, 3}, R"("BoxCollider": {"size": [0.08, 1]})", R"("Rigidbody": {"mass": 0.3})",
                                    R"("PhysicalBeh": {"properties": "PhysicalProperties/TestBlade",
                                            "sharpAxes": [{"axis": [0, 1], "lowerLimit": -0.2, "upperLimit": 0.5,
                                                           "looseUpperLimit": true}]})");
    knife.GetTransform().SetAngle(180);
    knife.rigidbody->SetVelocity({0, -8});
    RunSeconds(3);
    ASSERT_TRUE(crate);
    // A crate on the floor rests at about 0.356, and one on top of another at about 3 * 0.356 =
    // 1.07. A height above 0.9 therefore shows that the bare crate still carries others.
    EXPECT_GT(crate->GetTransform().Position().y, 0.9f) << "the crate lies on the bare one";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(StabTest, TheVictimForgetsAStabOnceTheBladeIsPulledOutOrGone) {
    const Stab pulled = DropKnife(-4, "TestFlesh");
    ASSERT_EQ(pulled.knife->penetrations.size(), 1u);
    // Sharing ownership keeps the record alive for the check below, even after the knife has
    // dropped it from its list.
    const std::shared_ptr<Penetration> stab = pulled.knife->penetrations.front();
    pulled.knife->DestroyStabJoint(*stab);
    // Its collision requests are given back once, so a second release cannot free another stab's.
    EXPECT_TRUE(stab->relevantColliders.empty());
    // The lists are read only after two steps, so releasing the joint need not clear them within
    // the call.
    RunSteps(2);
    EXPECT_FALSE(pulled.target->IsBeingStabbed());
    EXPECT_TRUE(pulled.target->beingStabbedBy.empty());
    EXPECT_TRUE(pulled.knife->penetrations.empty());

    const Stab deleted = DropKnife(4, "TestFlesh");
    ASSERT_TRUE(deleted.target->IsBeingStabbed());
    // No joint is released by hand here, so deleting the blade has to reach the list of the target
    // by itself. The knife pointer is not used after this.
    Destroy(deleted.knife->Owner());
    RunFrames();
    EXPECT_FALSE(deleted.target->IsBeingStabbed());
    EXPECT_TRUE(deleted.target->beingStabbedBy.empty());
}

TEST_F(StabTest, ChargeFlowsThroughAStabEitherWay) {
    struct Case {
        float knife, target;
        float knifeAfter, targetAfter;
    };
    float x = -6;
    // The side with less charge rises to 95 percent of the other, which gives up nothing. A knife
    // at 0 gets 10 * 0.95 = 9.5 from the target. A knife at 10 first decays to 9.5, and the target
    // gets 9.5 * 0.95 = 9.025.
    for (const Case& c : {Case{0, 10, 9.5f, 10}, Case{10, 0, 9.5f, 9.025f}}) {
        const Stab stab = DropKnife(x, "TestFlesh");
        ASSERT_TRUE(stab.target->IsBeingStabbed());
        stab.knife->SetCharge(c.knife);
        stab.target->SetCharge(c.target);
        // The blade's own charge decays first, then the stab evens them out.
        stab.knife->ManagedFixedUpdate();
        EXPECT_FLOAT_EQ(stab.knife->Charge(), c.knifeAfter) << c.knife;
        EXPECT_FLOAT_EQ(stab.target->Charge(), c.targetAfter) << c.knife;
        // Gives each pair its own place, away from the blade and block that the case before has
        // left standing.
        x += 6;
    }
}

} // namespace
} // namespace yard
