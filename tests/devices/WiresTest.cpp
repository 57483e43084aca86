/*
 * These tests lay wires between objects and check what the wires carry or hold: uses between
 * flashlights, charge from a generator, or the pull of a spring. Most wires are laid by giving a
 * tool two saved end points, while the spring test plays a finger's drag by hand. Objects and
 * tools are given frames to start up before a wire is laid, and the wire mostly gets some before
 * it is used. Lost parts, such as the world or a material, must cost one log line and not the
 * wire's work.
 */
#include <gmock/gmock.h>

#include <set>

#include "devices/activation/ActivationEmmiter.h"
#include "devices/activation/Flashlight.h"
#include "devices/activation/UseSignal.h"
#include "devices/machines/EnergyGenerator.h"
#include "devices/wires/SpringCableBehaviour.h"
#include "devices/wires/WireBase.h"
#include "devices/wires/WireTools.h"
#include "devices/wires/Wires.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "interaction/legacy_ui/NotificationControllerBehaviour.h"
#include "interaction/tools/SelectionTool.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "support/sandbox/SandboxTest.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

class WiresTest : public SandboxTest {
protected:
    /// Flashlights a unit apart from x = 0, floating at the height where the wires below are laid.
    std::vector<Flashlight*> FloatingLights(int count) {
        std::vector<Flashlight*> lights;
        for (int i = 0; i < count; ++i) {
            PhysicalBeh& light = PlaceItem("Flashlight", {static_cast<float>(i), 0.07f});
            light.rigidbody->SetGravityScale(0);
            lights.push_back(&light.Owner().RequireComponent<Flashlight>());
        }
        return lights;
    }
};

TEST_F(WiresTest, AUseRunsDownAChainOfLightsOneHopEveryTenthOfASecond) {
    const std::vector<Flashlight*> lights = FloatingLights(3);
    RunFrames();
    auto& tool = Spawn(R"({"components": {"ActivatableWireTool": {}}})").RequireComponent<ActivatableWireTool>();
    RunFrames();
    // The first wire runs from 0.1 to 0.9 and joins lights 0 and 1; the second runs from 1.1 to
    // 1.9 and joins lights 1 and 2.
    for (const float x : {0.0f, 1.0f}) tool.OnToolLoadFromSave({{x + 0.1f, 0.07f}, {x + 0.9f, 0.07f}});
    RunFrames();

    lights[0]->RequireComponent<ActivationEmmiter>().Use(UseSignal::FromPlayer());
    EXPECT_TRUE(lights[0]->Activated());
    EXPECT_FALSE(lights[1]->Activated());
    // The first hop is due at 0.1 s and the second at 0.2 s, so 0.13 s falls between them.
    RunSeconds(0.13f);
    EXPECT_TRUE(lights[1]->Activated());
    EXPECT_FALSE(lights[2]->Activated());
    RunSeconds(0.1f);
    EXPECT_TRUE(lights[2]->Activated());

    // Nothing comes back along the wires.
    RunSeconds(1);
    // A use that came back would switch a light off again, so all of them still being lit rules it
    // out.
    for (const Flashlight* light : lights) EXPECT_TRUE(light->Activated());
}

TEST_F(WiresTest, AFloodOfLiveSignalsStopsTheRelaysWithOneWarningASecond) {
    const std::vector<Flashlight*> lights = FloatingLights(2);
    RunFrames();
    auto& tool = Spawn(R"({"components": {"ActivatableWireTool": {}}})").RequireComponent<ActivatableWireTool>();
    RunFrames();
    tool.OnToolLoadFromSave({{0.1f, 0.07f}, {0.9f, 0.07f}});
    RunFrames();
    const auto warnings = [] {
        // This counts the texts on show at the moment of the call, so it has to be called anew for
        // each check.
        return std::ranges::count(Required(NotificationControllerBehaviour::main.Get()).ShownTexts(),
                                  "<color=#ff7000>Too many activation signals!</color>");
    };

    // A signal that has passed more objects than the limit goes no further.
    auto& first = lights[0]->RequireComponent<ActivationEmmiter>();
    const UseSignal travelled = UseSignal::FromPlayer();
    // One past the limit, so the first relay already has to refuse it.
    travelled.SetTraversed(UseSignal::kMaximumPropagations + 1);
    first.Use(travelled);
    RunSeconds(0.3f);
    EXPECT_FALSE(lights[1]->Activated()) << "refused";
    EXPECT_EQ(warnings(), 1);

    // Nor does any signal while the live ones are at the limit; the warning shows once within a second.
    std::vector<UseSignal> flood;
    while (UseSignal::CurrentlyActiveSignals() < UseSignal::kMaximumPropagations) flood.emplace_back(false, 0);
    first.Use(UseSignal::FromPlayer());
    first.Use(UseSignal::FromPlayer());
    RunSeconds(0.3f);
    EXPECT_FALSE(lights[1]->Activated()) << "refused";
    // Only about 0.6 s have passed since the first warning, so the two new refusals add none.
    EXPECT_EQ(warnings(), 1) << "once within a second";

    // Idle signals are let go within two seconds, and the relay works again.
    flood.clear();
    RunSeconds(2.5f);
    // If the flood still counted, the use below would be refused for the wrong reason.
    ASSERT_LT(UseSignal::CurrentlyActiveSignals(), 10);
    first.Use(UseSignal::FromPlayer());
    RunSeconds(0.3f);
    EXPECT_TRUE(lights[1]->Activated());
}

// Each failed look-up is told once, and the wire and the lights work without what they lack.
TEST_F(WiresTest, AWireWithoutWorldOrMaterialAndALightWithoutItsObjectStillWork) {
    const std::vector<Flashlight*> lights = FloatingLights(2);
    // Cleared before the first frame, so the light never runs with its physical object.
    lights[1]->physicalBeh = nullptr;
    RunFrames();
    auto& tool = Spawn(R"({"components": {"ActivatableWireTool": {}}})").RequireComponent<ActivatableWireTool>();
    RunFrames();
    tool.wireMaterial = nullptr;
    const Ref<World> world = World::main;
    // The wire is made while there is no world; the Ref above lets the test put it back before the
    // use.
    World::main = nullptr;
    tool.OnToolLoadFromSave({{0.1f, 0.07f}, {0.9f, 0.07f}});
    // The wire is fetched before a frame has run, so the bad material name is in place when the
    // frames below come to look for it.
    WireBase* wire = Scenes::FindComponent<WireBase>();
    ASSERT_NE(wire, nullptr);
    wire->wireMaterialName = "NoSuchWire";
    // Several frames give each failed look-up the chance to repeat, so the counts of one below
    // mean something.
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
    // Both sounds are set alike, and the two switches below must still lead to a single log line.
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
    // The wire holds its ends by one joint, which sits on the object at its first point.
    ASSERT_EQ(joints.size(), 1u);
    RunSteps();
    EXPECT_FLOAT_EQ(joints[0]->BreakForce(), 1000);

    generator.Owner().RequireComponent<EnergyGenerator>().UpdateActivated(true);
    EXPECT_TRUE(RunUntil([&] { return crate.Charge() > 10; }, 3));

    crate.burnProgress = 0.5f;
    RunSteps(2);
    // The crate is half burnt, so the force falls from 1000 to 500, although the joint sits on the
    // generator.
    EXPECT_FLOAT_EQ(joints[0]->BreakForce(), 500);

    // Charged, each end of the line flickers towards cyan; without charge it is drawn in its own colour.
    auto& wire = Required(Scenes::FindComponent<PowerElectroWire>());
    const LineRenderer& line = Required(wire.Line().Get());
    // The flicker needs charge, so the colour checks below would mean nothing without it.
    ASSERT_GT(wire.physicalBeh->GetChargeWithWireResistance(), 1);
    std::set<float> reds;
    for (int flicker = 0; flicker < 5; ++flicker) {
        wire.SetWireColours();
        for (const Color end : {line.StartColor(), line.EndColor()}) {
            // Going towards cyan, green must not fall and red must not rise. The wire's own green
            // may exceed 1, hence the cap.
            EXPECT_GE(end.g, std::min(wire.wireColor.g, 1.0f));
            EXPECT_LE(end.r, wire.wireColor.r);
            reds.insert(end.r);
        }
    }
    // Ten reds are drawn, two in each of five rounds, and the set keeps only the different ones.
    EXPECT_GT(reds.size(), 1u) << "each end draws its own share";
    wire.physicalBeh->SetCharge(0);
    // Called straight after the charge is cleared, with no step between, because the generator is
    // still on and would charge the wire again.
    wire.SetWireColours();
    EXPECT_EQ(line.StartColor(), wire.wireColor);
    EXPECT_EQ(line.EndColor(), wire.wireColor);
}

TEST_F(WiresTest, ASpringJoinsTwoCratesAndOnlyTheUndoableToolPutsItInTheHistory) {
    // It outlives both passes, so the history is there before either tool lays its spring.
    UndoControllerBehaviour undo;
    for (const bool undoable : {false, true}) {
        SCOPED_TRACE(undoable ? "SpringWireTool" : "SpringJointWireTool");
        PhysicalBeh& left = PlaceItem("Crate", {-1, 3});
        PhysicalBeh& right = PlaceItem("Crate", {1, 3});
        for (PhysicalBeh* crate : {&left, &right}) crate->rigidbody->SetGravityScale(0);
        RunFrames();
        // Both tools are driven through the base type, so the two passes differ only in the tool
        // itself.
        SpringJointWireTool& tool = undoable
                                        ? static_cast<SpringJointWireTool&>(Spawn("{}").AddComponent<SpringWireTool>())
                                        : Spawn("{}").AddComponent<SpringJointWireTool>();
        tool.OnToolChosen();

        // A finger from the left crate to the right one.
        tool.activeSingleSelected = &left;
        // The drag has to keep this order: the pointer is on the left crate for OnSelect, then
        // over the right one for OnHold, and OnDeselect ends it.
        World::main->mousePosition = {-1, 3};
        tool.OnSelect();
        World::main->mousePosition = {1, 3};
        SelectionTool::main->SetHovering(&right);
        tool.OnHold();
        tool.OnDeselect();

        const std::vector<SpringJoint*> springs = left.GetComponents<SpringJoint>();
        ASSERT_EQ(springs.size(), 1u);
        // The spring sits on the crate where the drag began and is connected to the one where it
        // ended.
        EXPECT_EQ(springs[0]->ConnectedBody(), right.rigidbody);
        const Ref<SpringCableBehaviour> cable = springs[0]->Owner().GetComponent<SpringCableBehaviour>();
        // The cable is dereferenced in the next check, so a missing one has to stop the test here.
        ASSERT_TRUE(cable);
        EXPECT_EQ(UndoControllerBehaviour::FindRelevantAction(*cable) != nullptr, undoable);
        Destroy(left.Owner());
        Destroy(right.Owner());
        // The next pass places its crates at the same spots, so everything from this one is
        // removed first.
        Destroy(tool.Owner());
        RunFrames();
    }
}

TEST_F(WiresTest, ASavedEndJustOffAnObjectsColliderStillHoldsIt) {
    // The switch's collider lies below its centre, where a finger lays the wire.
    PhysicalBeh& lever = PlaceItem("Switch", {0, 1});
    PhysicalBeh& crate = PlaceItem("Crate", {1.5f, 1});
    for (PhysicalBeh* object : {&lever, &crate}) object->rigidbody->SetGravityScale(0);
    RunFrames();
    auto& tool = Spawn(R"({"components": {"ActivatableWireTool": {}}})").RequireComponent<ActivatableWireTool>();
    RunFrames();

    // The first end is 3 units from the switch and 4.5 from the crate. The other end lies on the
    // crate, but one good end is not enough for a joint.
    tool.OnToolLoadFromSave({{-3, 1}, {1.5f, 1}});
    RunFrames();
    EXPECT_TRUE(crate.GetComponents<Joint>().empty()) << "an end far from everything holds nothing";

    // The first end is now at the switch's centre, off its collider but near enough to be taken as
    // touching it.
    tool.OnToolLoadFromSave({{0, 1}, {1.5f, 1}});
    RunFrames();
    const std::vector<Joint*> joints = lever.GetComponents<Joint>();
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_EQ(joints[0]->ConnectedBody(), crate.rigidbody);
}

} // namespace
} // namespace yard
