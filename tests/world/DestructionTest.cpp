/*
 * Drives breakable crates and damageable machines through the messages they receive in play, and
 * checks when they give way and what is left. The fixture writes a debris prefab and a crate
 * prefab that refers to it, then places the crate. Breaking puts the debris under the world's
 * common debris object, where the tests look for it. Machines are simpler: they spend health on
 * shots, win it back by repair and can be broken for good.
 */
#include "devices/weapons/Shot.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/undo/UndoActions.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "support/sandbox/SandboxTest.h"
#include "world/destruction/DamagableMachanism.h"
#include "world/destruction/Destructible.h"

namespace yard {
namespace {

class DestructionTest : public SandboxTest {
protected:
    /// A breakable of the defaults whose debris has `pieces` physical objects.
    PhysicalBeh& Breakable(int pieces, Vec2 position = {0, 3}) {
        std::string children;
        for (int i = 0; i < pieces; ++i) {
            // Boxes of 0.1 at a spacing of 0.15 leave gaps of 0.05, so the pieces do not overlap
            // when they appear. The doubled braces are fmt's escape for single ones, and the comma
            // is left out before the first piece to keep the JSON valid.
            children += fmt::format(R"({}{{"name": "P{}", "extends": "Prefabs/Items/Piece", "position": [{}, 0],
                "components": {{"BoxCollider": {{"size": [0.1, 0.1]}}}}}})",
                                    i ? "," : "", i, 0.15f * static_cast<float>(i));
        }
        // The piece count is part of both asset names, so one test can use several counts without
        // one prefab replacing another.
        WriteAsset(fmt::format("Prefabs/Test/Pieces{}.json", pieces), "{\"children\": [" + children + "]}");
        WriteAsset(fmt::format("Prefabs/Test/Breakable{}.json", pieces),
                   fmt::format(R"({{"extends": "Prefabs/Items/Crate", "components": {{"Destructible": {{
                       "debrisTemplate": "Prefabs/Test/Pieces{}", "minimumImpactForce": 5, "minimumShotDamage": 15,
                       "breakHits": 10, "destroyTemplates": []}}}}}})",
                               pieces));
        return Required(
            Place(fmt::format("Prefabs/Test/Breakable{}", pieces), position).GetComponentInChildren<PhysicalBeh>());
    }
    static Destructible& Of(PhysicalBeh& object) { return object.RequireComponent<Destructible>(); }
    SceneObject& Debris() const { return *World::main->debris; }
};

TEST_F(DestructionTest, ShotsCountOnlyFromTheMinimumAndBreakALittleLater) {
    const Ref<Destructible> crate = Of(Breakable(2));
    RunFrames();
    crate->Owner().Send(Messages::kShot, Shot{.normal = {1, 0}, .damage = 14});
    EXPECT_EQ(crate->breakHits, 10);
    crate->Owner().Send(Messages::kShot, Shot{.normal = {1, 0}, .damage = 15});
    // The shot of 14 was below the minimum of 15 and cost nothing. The shot of 15 counts in full,
    // 10 - 15 = -5, yet the break itself comes only within the next 0.1 seconds.
    EXPECT_EQ(crate->breakHits, -5);
    EXPECT_FALSE(crate->Broken());
    RunSeconds(0.1f);
    EXPECT_FALSE(crate);
    EXPECT_EQ(Debris().GetTransform().ChildCount(), 1);

    PhysicalBeh& other = Breakable(2, {3, 3});
    RunFrames();
    // Just below the smallest fragment hit that counts. At 0.08 the hit takes 2 off the 10.
    Of(other).OnFragmentHit(0.079f);
    EXPECT_EQ(Of(other).breakHits, 10);
    Of(other).OnFragmentHit(0.08f);
    EXPECT_FLOAT_EQ(Of(other).breakHits, 8);
}

TEST_F(DestructionTest, PiecesShareChargeFireAndHeatAndTakeTheUndoEntry) {
    UndoControllerBehaviour undo;
    // The charge of 10 is not split evenly by count: nine pieces get 5 each, while seven get the
    // full 10 each.
    for (const auto& [pieces, share] : {std::pair{9, 5.0f}, std::pair{7, 10.0f}}) {
        PhysicalBeh& crate = Breakable(pieces);
        RunFrames();
        const Ref<SceneObject> item = crate.Owner();
        UndoControllerBehaviour::RegisterAction(std::make_shared<ObjectCreationAction>(*item, "crate"));
        crate.SetCharge(10);
        crate.temperature = 90;
        crate.burnProgress = 0.4f;
        Of(crate).Break({});
        // Debris from the round before is still under the common parent, so the newest is the last
        // child.
        SceneObject& debris = Debris().GetTransform().Child(Debris().GetTransform().ChildCount() - 1).Owner();
        const auto physical = debris.GetComponentsInChildren<PhysicalBeh>();
        ASSERT_EQ(static_cast<int>(physical.size()), pieces);
        for (const PhysicalBeh* piece : physical) {
            EXPECT_EQ(piece->Charge(), share);
            EXPECT_EQ(piece->burnProgress, 0.4f);
            // The type needs its namespace here, because the fixture's method Debris() hides it.
            EXPECT_NE(piece->GetComponent<yard::Debris>(), nullptr);
        }
        // The entry was registered for the crate, so finding it through the debris shows that the
        // break handed it over. The history is emptied at the end so that the next round cannot
        // find this one.
        EXPECT_NE(UndoControllerBehaviour::FindRelevantAction(debris), nullptr);
        RunFrames();
        EXPECT_FALSE(item);
        UndoControllerBehaviour::ClearHistory();
    }
}

TEST_F(DestructionTest, PiecesAreNeverFasterThanTheWhole) {
    PhysicalBeh& crate = Breakable(3);
    RunFrames();
    crate.rigidbody->SetVelocity({2, 0});
    // A fast spin would add speed to pieces away from the centre, and so could the vector passed
    // to Break. The bound is still the crate's own linear speed of 2, with a little room for
    // rounding.
    crate.rigidbody->SetAngularVelocity(200);
    Of(crate).Break({30, 0});
    for (const Rigidbody* body : Debris().GetComponentsInChildren<Rigidbody>()) {
        EXPECT_LE(glm::length(body->Velocity()), 2.0001f);
    }
}

TEST_F(DestructionTest, MachinesBreakOnceTheirHealthIsSpent) {
    SceneObject& machine = Spawn(R"({"components": {"SpriteRenderer": {"sprite": "Sprites/Maps/Square"},
        "DamagableMachanism": {"firearmDamageMultiplier": 1}}})");
    auto& health = machine.RequireComponent<DamagableMachanism>();
    int damaged = 0;
    health.onDamaged += [&damaged] { ++damaged; };
    // Three shots of 4 against the default health of 10 would leave -2, but health stops at 0.
    for (int shot = 0; shot < 3; ++shot) machine.Send(Messages::kShot, Shot{.damage = 4});
    EXPECT_TRUE(health.destroyed);
    EXPECT_EQ(health.health, 0);
    machine.Send(Messages::kShot, Shot{.damage = 4});
    // One call after four shots: the event marks the moment of destruction, not each hit, and the
    // shot after it raises nothing.
    EXPECT_EQ(damaged, 1);

    SceneObject& sturdy = Spawn(R"({"components": {"DamagableMachanism": {}}})");
    // With the default settings even a shot of ten times the health does not destroy the machine,
    // while a single slice does.
    sturdy.Send(Messages::kShot, Shot{.damage = 100});
    EXPECT_FALSE(sturdy.RequireComponent<DamagableMachanism>().destroyed);
    sturdy.Send(Messages::kSlice);
    EXPECT_TRUE(sturdy.RequireComponent<DamagableMachanism>().destroyed);
}

TEST_F(DestructionTest, ARepairCoolsAndHealsAQuarterAtATimeUntilTheMachineIsBrokenForGood) {
    PhysicalBeh& crate = PlaceItem("Crate", {0, 0.4f});
    RunFrames();
    // Of the default health of 10.
    auto& machine = crate.Owner().AddComponent<DamagableMachanism>();
    machine.temperatureThreshold = 300;
    machine.health = 4;
    crate.temperature = 200;

    crate.Owner().Send(Messages::kRepair);
    // A quarter of the default 10 is 2.5, so 4 becomes 6.5. The crate at 200 is below the
    // threshold of 300 and keeps its temperature.
    EXPECT_FLOAT_EQ(machine.health, 6.5f);
    EXPECT_FLOAT_EQ(crate.temperature, 200);
    crate.temperature = 800;
    machine.Repair();
    machine.Repair();
    // Two more repairs would reach 11.5 and are capped at 10. The heat of 800 is brought to one
    // degree under the threshold.
    EXPECT_FLOAT_EQ(machine.health, 10);
    EXPECT_FLOAT_EQ(crate.temperature, 299);

    machine.BreakPermanently();
    EXPECT_TRUE(machine.destroyed);
    EXPECT_EQ(machine.health, 0);
    // Health alone cannot tell this state from ordinary destruction. Here a repair must leave it
    // at 0.
    machine.Repair();
    EXPECT_EQ(machine.health, 0);
}

} // namespace
} // namespace yard
