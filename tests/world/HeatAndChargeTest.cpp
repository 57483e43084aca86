/*
 * Checks the heat and charge rules of single objects against numbers worked out by hand. The tests
 * set temperature, wetness or charge directly and then call ManagedFixedUpdate or ManagedUpdate
 * themselves, so a known number of updates lies between cause and check. Where boxes have to
 * touch, the simulation runs first, because charge passes along contacts that the physics has to
 * find.
 */
#include <gmock/gmock.h>

#include "engine/particles/ParticleSystem.h"
#include "world/PhysicalTestFixture.h"
#include "world/effects/VfxWrappers.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

class HeatAndChargeTest : public PhysicalTest {
protected:
    void SetUp() override {
        PhysicalTest::SetUp();
        WriteAsset("PhysicalProperties/TestFuel.json", R"({"flammability": 1, "burnrate": 1,
            "burningTemperatureThreshold": 5000, "burnIntensityRate": 1})");
        WriteAsset("PhysicalProperties/TestStone.json", R"({"flammability": 0, "burningTemperatureThreshold": 100})");
    }

    // The rates in TestFuel are all 1, so the expected values are the bare constants of the
    // formula. The burning threshold is 5000 degrees.
    PhysicalBeh& Fuel() {
        return SpawnFloating({0, 3}, R"("PhysicalBeh": {"properties": "PhysicalProperties/TestFuel",
            "spawnSpawnParticles": false, "temperatureWhenBurningLerpMultiplier": 0})");
    }
};

TEST_F(HeatAndChargeTest, BurningProgressFollowsTheExcessHeat) {
    struct Case {
        float temperature;
        float progressPerStep;
    };
    // At the threshold only the slow smouldering counts; above it, excess degrees times 0.00006 times the rate.
    for (const Case& c : {Case{5000, 0.000025f}, Case{6000, 0.06f}}) {
        PhysicalBeh& fuel = Fuel();
        fuel.onFire = true;
        fuel.temperature = c.temperature;
        fuel.ManagedFixedUpdate();
        // At 6000 degrees the excess gives 1000 * 0.00006 * 1 = 0.06. The 0.000025 of smouldering
        // on top stays within the two percent allowed, which is 0.0012.
        EXPECT_NEAR(fuel.burnProgress, c.progressPerStep, c.progressPerStep * 0.02f) << c.temperature;
    }
}

TEST_F(HeatAndChargeTest, AMaterialThatCannotBurnNeverCatchesFire) {
    PhysicalBeh& stone = SpawnFloating({0, 3}, R"("PhysicalBeh": {"properties": "PhysicalProperties/TestStone",
        "spawnSpawnParticles": false})");
    stone.Ignite(true);
    EXPECT_FALSE(stone.onFire);
    for (int i = 0; i < 200; ++i) {
        // Set again before each step, so that cooling cannot take the stone below its threshold of
        // 100 during the 200 steps.
        stone.temperature = 10000;
        stone.ManagedFixedUpdate();
    }
    EXPECT_FALSE(stone.onFire);
    EXPECT_GT(stone.burnProgress, 0) << "it still chars";
}

TEST_F(HeatAndChargeTest, WaterPutsAFireOutInTheNextFrame) {
    PhysicalBeh& fuel = Fuel();
    fuel.onFire = true;
    fuel.temperature = 9000;
    fuel.wetness = 0.2f;
    fuel.ManagedUpdate();
    EXPECT_FALSE(fuel.onFire);
    EXPECT_EQ(fuel.burnIntensity, 0);
    // The heat drops from 9000 to exactly the burning threshold of TestFuel, in the same update
    // that ends the fire.
    EXPECT_EQ(fuel.temperature, 5000);
}

TEST_F(HeatAndChargeTest, NothingIsColderThanAbsoluteZero) {
    PhysicalBeh& fuel = Fuel();
    fuel.temperature = -400;
    fuel.ManagedFixedUpdate();
    EXPECT_FLOAT_EQ(fuel.temperature, -273.15f);
}

TEST_F(HeatAndChargeTest, ChargeDecaysByAFifthOfATwentiethEachStep) {
    PhysicalBeh& box = SpawnFloating({0, 3});
    box.SetCharge(100);
    // Each step keeps 95 percent: 100 * 0.95^314 is about 0.0000101, and one step more gives about
    // 0.0000096, so the bound is crossed at step 315.
    for (int i = 0; i < 314; ++i) box.ManagedFixedUpdate();
    EXPECT_GT(box.Charge(), 0.00001f);
    box.ManagedFixedUpdate();
    EXPECT_LT(box.Charge(), 0.00001f);

    PhysicalBeh& insulated = SpawnFloating({3, 3}, R"("PhysicalBeh": {"properties": "PhysicalProperties/Metal",
        "spawnSpawnParticles": false, "forceNoCharge": true})");
    // With forceNoCharge the charge is refused as it is set, so both readings are 0 without a step
    // in between.
    insulated.SetCharge(50);
    EXPECT_EQ(insulated.Charge(), 0);
    EXPECT_EQ(insulated.GetChargeWithWireResistance(), 0);
}

TEST_F(HeatAndChargeTest, TouchingConductorsShareFourFifthsOfTheDifference) {
    struct Case {
        const char* upper;
        float received;
    };
    for (const Case& c : {Case{"PhysicalProperties/Metal", 7.6f}, Case{"PhysicalProperties/Wood", 0}}) {
        PhysicalBeh& lower = SpawnBox({0, 0.5f}, "", R"("PhysicalBeh": {"properties": "PhysicalProperties/Metal"})");
        PhysicalBeh& upper =
            SpawnBox({0, 1.5f}, "", std::string(R"("PhysicalBeh": {"properties": ")") + c.upper + R"("})");
        RunSeconds(0.5f);
        lower.SetCharge(10);
        upper.SetCharge(0);
        lower.ManagedFixedUpdate();
        // In its step the lower box decays from 10 to 9.5, and four fifths of 9.5 is 7.6. The
        // upper box is not stepped, so its own decay does not enter the figure.
        EXPECT_FLOAT_EQ(upper.Charge(), c.received) << c.upper;
        Destroy(lower.Owner());
        Destroy(upper.Owner());
        RunFrames();
    }
}

TEST_F(HeatAndChargeTest, ConductorsThatHaveSeparatedShareNothingMore) {
    PhysicalBeh& lower = SpawnBox({0, 0.5f}, "", R"("PhysicalBeh": {"properties": "PhysicalProperties/Metal"})");
    PhysicalBeh& upper = SpawnBox({0, 1.5f}, "", R"("PhysicalBeh": {"properties": "PhysicalProperties/Metal"})");
    RunSeconds(0.5f);
    // The steps that follow the move let the contact end. A partner remembered beyond that would
    // still receive 7.6.
    upper.GetTransform().SetPosition(Vec2(10, 5));
    RunSeconds(0.1f);

    lower.SetCharge(10);
    upper.SetCharge(0);
    lower.ManagedFixedUpdate();

    EXPECT_FLOAT_EQ(upper.Charge(), 0);
}

TEST_F(HeatAndChargeTest, AnObjectLongAtRestShowsFireWaterAndChargeAtOnceAndPutsThemOutAgain) {
    struct Case {
        const char* what;
        void (*start)(PhysicalBeh&);
        void (*stop)(PhysicalBeh&);
        /// Whether its effect shows.
        bool (*shows)(PhysicalBeh&);
    };
    const Case cases[] = {
        {"fire", [](PhysicalBeh& o) { o.onFire = true; },
         [](PhysicalBeh& o) {
             o.onFire = false;
             o.burnIntensity = 0;
         },
         [](PhysicalBeh& o) {
             // The lookup may find nothing, which counts as not showing, because an effect need
             // not exist before it is first needed.
             const FireVfxWrapper* fire = o.Owner().GetComponentInChildren<FireVfxWrapper>(true);
             return fire && fire->Enabled();
         }},
        {"water", [](PhysicalBeh& o) { o.wetness = 1; }, [](PhysicalBeh& o) { o.wetness = 0; },
         [](PhysicalBeh& o) {
             const ParticleSystem* bubbles = o.Owner().GetComponentInChildren<ParticleSystem>(true);
             return bubbles && bubbles->IsPlaying();
         }},
        {"charge", [](PhysicalBeh& o) { o.SetCharge(1); }, [](PhysicalBeh& o) { o.SetCharge(0); },
         [](PhysicalBeh& o) {
             const ChargedVfxWrapper* charge = o.Owner().GetComponentInChildren<ChargedVfxWrapper>(true);
             return charge && charge->Enabled();
         }},
    };
    for (const Case& c : cases) {
        PhysicalBeh& fuel = Fuel();
        // Half a second without change comes first, so the effect has to appear in the very first
        // update after the start.
        RunSeconds(0.5f);
        EXPECT_FALSE(c.shows(fuel)) << c.what;
        c.start(fuel);
        fuel.ManagedUpdate();
        EXPECT_TRUE(c.shows(fuel)) << c.what;
        c.stop(fuel);
        fuel.ManagedUpdate();
        EXPECT_FALSE(c.shows(fuel)) << c.what << " is still shown once it has gone";
        Destroy(fuel.Owner());
        RunFrames();
    }
}

} // namespace
} // namespace yard
