#include <gmock/gmock.h>

#include "devices/activation/ActivationEmmiter.h"
#include "devices/activation/Flashlight.h"
#include "devices/activation/UseSignal.h"
#include "devices/machines/EnergyGenerator.h"
#include "devices/wires/WireBase.h"
#include "devices/wires/WireTools.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "support/sandbox/SandboxTest.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

class WiresTest : public SandboxTest {};

TEST_F(WiresTest, AUseRunsDownAChainOfLightsOneHopEveryTenthOfASecond) {
    std::vector<Flashlight*> lights;
    for (const float x : {0.0f, 1.0f, 2.0f}) {
        PhysicalBeh& light = PlaceItem("Flashlight", {x, 0.07f});
        light.rigidbody->SetGravityScale(0);
        lights.push_back(&light.Owner().RequireComponent<Flashlight>());
    }
    RunFrames();
    auto& tool = Spawn(R"({"components": {"ActivatableWireTool": {}}})").RequireComponent<ActivatableWireTool>();
    RunFrames();
    for (const float x : {0.0f, 1.0f}) tool.OnToolLoadFromSave({{x + 0.1f, 0.07f}, {x + 0.9f, 0.07f}});
    RunFrames();

    lights[0]->RequireComponent<ActivationEmmiter>().Use(UseSignal::FromPlayer());
    EXPECT_TRUE(lights[0]->Activated());
    EXPECT_FALSE(lights[1]->Activated());
    RunSeconds(0.13f);
    EXPECT_TRUE(lights[1]->Activated());
    EXPECT_FALSE(lights[2]->Activated());
    RunSeconds(0.1f);
    EXPECT_TRUE(lights[2]->Activated());

    // Nothing comes back along the wires.
    RunSeconds(1);
    for (const Flashlight* light : lights) EXPECT_TRUE(light->Activated());
}

// Each failed look-up is told once, and the wire and the lights work without what they lack.
TEST_F(WiresTest, AWireWithoutWorldOrMaterialAndALightWithoutItsObjectStillWork) {
    std::vector<Flashlight*> lights;
    for (const float x : {0.0f, 1.0f}) {
        PhysicalBeh& light = PlaceItem("Flashlight", {x, 0.07f});
        light.rigidbody->SetGravityScale(0);
        lights.push_back(&light.Owner().RequireComponent<Flashlight>());
    }
    lights[1]->physicalBeh = nullptr;
    RunFrames();
    auto& tool = Spawn(R"({"components": {"ActivatableWireTool": {}}})").RequireComponent<ActivatableWireTool>();
    RunFrames();
    tool.wireMaterial = nullptr;
    const Ref<World> world = World::main;
    World::main = nullptr;
    tool.OnToolLoadFromSave({{0.1f, 0.07f}, {0.9f, 0.07f}});
    WireBase* wire = Scenes::FindComponent<WireBase>();
    ASSERT_NE(wire, nullptr);
    wire->wireMaterialName = "NoSuchWire";
    RunFrames(3);
    World::main = world;

    lights[0]->RequireComponent<ActivationEmmiter>().Use(UseSignal::FromPlayer());
    RunSeconds(0.3f);
    EXPECT_TRUE(lights[1]->Activated()) << "the wire carried the use";
    EXPECT_EQ(TimesLogged("is in no world"), 1u);
    EXPECT_EQ(TimesLogged(R"(There is no wire material "NoSuchWire")"), 1u);
    EXPECT_EQ(TimesLogged("has no physical object to read the charge of"), 1u);
}

// Outside any scope nothing hands it the sounds.
using FlashlightAloneTest = EngineTest;

TEST_F(FlashlightAloneTest, SwitchesSilentlyWithoutItsSounds) {
    auto& light = SceneObject::Create("Lamp").AddComponent<Flashlight>();
    light.onSound = light.offSound = SoundName::GrenadeClick;
    light.UpdateActivated(true);
    light.UpdateActivated(false);
    RunFrames();
    EXPECT_FALSE(light.Activated());
    EXPECT_EQ(TimesLogged("was given no sounds to play"), 1u);
}

TEST_F(WiresTest, ACopperWireCarriesAGeneratorsChargeAndWeakensAsItsEndsBurn) {
    PhysicalBeh& generator = PlaceItem("Generator", {0, 0.33f});
    PhysicalBeh& crate = PlaceItem("Crate", {1.5f, 0.36f});
    RunFrames();
    auto& tool = Spawn(R"({"components": {"PowerElectroWireTool": {}}})").RequireComponent<PowerElectroWireTool>();
    RunFrames();
    tool.OnToolLoadFromSave({{0, 0.4f}, {1.5f, 0.4f}});
    RunFrames();
    const std::vector<Joint*> joints = generator.GetComponents<Joint>();
    ASSERT_EQ(joints.size(), 1u);
    RunSteps();
    EXPECT_FLOAT_EQ(joints[0]->BreakForce(), 1000);

    generator.Owner().RequireComponent<EnergyGenerator>().UpdateActivated(true);
    EXPECT_TRUE(RunUntil([&] { return crate.Charge() > 10; }, 3));

    crate.burnProgress = 0.5f;
    RunSteps(2);
    EXPECT_FLOAT_EQ(joints[0]->BreakForce(), 500);
}

TEST_F(WiresTest, ASavedEndJustOffAnObjectsColliderStillHoldsIt) {
    // The switch's collider lies below its centre, where a finger lays the wire.
    PhysicalBeh& lever = PlaceItem("Switch", {0, 1});
    PhysicalBeh& crate = PlaceItem("Crate", {1.5f, 1});
    for (PhysicalBeh* object : {&lever, &crate}) object->rigidbody->SetGravityScale(0);
    RunFrames();
    auto& tool = Spawn(R"({"components": {"ActivatableWireTool": {}}})").RequireComponent<ActivatableWireTool>();
    RunFrames();

    tool.OnToolLoadFromSave({{-3, 1}, {1.5f, 1}});
    RunFrames();
    EXPECT_TRUE(crate.GetComponents<Joint>().empty()) << "an end far from everything holds nothing";

    tool.OnToolLoadFromSave({{0, 1}, {1.5f, 1}});
    RunFrames();
    const std::vector<Joint*> joints = lever.GetComponents<Joint>();
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_EQ(joints[0]->ConnectedBody(), crate.rigidbody);
}

} // namespace
} // namespace yard
