#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "world/PhysicalTestFixture.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

using PhysicalBehTest = PhysicalTest;

TEST_F(PhysicalBehTest, ACrateWeighsByItsSizeJoinsTheWorldAndLands) {
    SceneObject& crate = Place("Prefabs/Items/Crate", {0, 3});
    crate.GetTransform().SetLocalScale(Vec2(2, -3));
    RunFrames();
    PhysicalBeh& physical = crate.RequireComponent<PhysicalBeh>();

    EXPECT_FLOAT_EQ(physical.initialMass, 6 * physical.trueInitialMass);
    EXPECT_FLOAT_EQ(physical.rigidbody->Mass(), physical.initialMass);
    EXPECT_THAT(World::main->PhysicalObjectsInWorld(), ::testing::Contains(Ref<PhysicalBeh>(physical)));

    RunSeconds(2);
    const float y = crate.GetTransform().Position().y;
    EXPECT_GT(y, 0);
    EXPECT_LT(y, 3);
    EXPECT_FALSE(physical.isDisintegrated);
}

TEST_F(PhysicalBehTest, WeightlessnessKeepsALittleMass) {
    struct Case {
        float mass;
        float weightless;
    };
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
    box.MakeMinimalWeight();
    EXPECT_FLOAT_EQ(box.rigidbody->Mass(), 0.01f);
    EXPECT_EQ(box.rigidbody->GravityScale(), 1);
    box.MakeWeightful();
    EXPECT_FLOAT_EQ(box.rigidbody->Mass(), box.trueInitialMass);
    EXPECT_FALSE(box.isWeightless);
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
    commands[0].contextAction();
    EXPECT_FLOAT_EQ(box.rigidbody->Mass(), 0.01f);

    const float height = box.GetTransform().Position().y;
    RunSeconds(0.3f);
    EXPECT_LT(box.GetTransform().Position().y, height);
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
        EXPECT_EQ(box.localColliderGridPoints.size(), c.points) << c.collider;
        EXPECT_GT(box.circumference, 0);
    }
}

TEST_F(PhysicalBehTest, DisintegrationTakesAnObjectOutButKeepsItRegistered) {
    PhysicalBeh& kept =
        SpawnBox({-2, 1}, "", R"("PhysicalBeh": {"properties": "PhysicalProperties/Wood", "deletable": false})");
    kept.Disintegrate();
    EXPECT_FALSE(kept.isDisintegrated);
    EXPECT_TRUE(kept.Owner().ActiveSelf());

    PhysicalBeh& box = SpawnBox({2, 1});
    int raised = 0;
    box.onDisintegration += [&](PhysicalBeh&) { ++raised; };
    box.Disintegrate();
    box.Disintegrate();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(box.isDisintegrated);
    EXPECT_FALSE(box.Owner().ActiveSelf());
    EXPECT_FALSE(box.rigidbody->Simulated());
    EXPECT_FALSE(box.colliders.front()->Enabled());
    EXPECT_FALSE(box.ShouldUpdate());
    EXPECT_THAT(World::main->PhysicalObjectsInWorld(), ::testing::Contains(Ref<PhysicalBeh>(box)));
}

TEST_F(PhysicalBehTest, ASlidingObjectReportsItsSpeedOverForty) {
    PhysicalBeh& box = SpawnBox({0, 0.5f});
    RunSeconds(0.5f);
    box.rigidbody->SetVelocity({8, 0});
    RunSteps(1);
    ASSERT_TRUE(box.IsSliding());
    EXPECT_NEAR(box.SlideIntensity(), Length(box.rigidbody->Velocity()) / 40, 0.01f);
}

} // namespace
} // namespace yard
