/*
 * Exercises the helpers that move heat and charge between two objects, convert temperature units
 * and trace laser rays. The fixture sets two equal crates far apart, so that nothing passes
 * between them except through the helper under test. The ray tests pin both crates in the air
 * along one line and vary whether the first absorbs, lets through or reflects.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/preferences/PreferencesManager.h"
#include "support/sandbox/SandboxTest.h"
#include "world/GameLayers.h"
#include "world/utils/UtilsExchange.h"
#include "world/utils/UtilsPhysics.h"

namespace yard {
namespace {

class ExchangeTest : public SandboxTest {
protected:
    /// Two crates far apart, at rest.
    void SetUp() override {
        // The base class comes first because the crates need its world to be placed in.
        SandboxTest::SetUp();
        a = &PlaceItem("Crate", {-10, 0.4f});
        b = &PlaceItem("Crate", {10, 0.4f});
        RunFrames();
    }

    // Both are borrowed from the scene and set in SetUp, before a test body runs.
    PhysicalBeh* a = nullptr;
    PhysicalBeh* b = nullptr;
};

TEST_F(ExchangeTest, TemperaturesMoveByTheirOwnShareAndNeverOvershoot) {
    const float capacity = a->GetHeatCapacity();
    ASSERT_EQ(capacity, b->GetHeatCapacity());
    const float speed = Utils::GetMinHeatTransferSpeed(*a, *b);
    const struct {
        // Dividing by the speed cancels it inside the helper. Half the capacity moves each crate
        // half the gap of 80, so both meet at 60. Double the capacity is held to the whole gap, so
        // the two swap temperatures instead of overshooting.
        float factor, expectedA, expectedB;
    } cases[] = {{capacity / 2 / speed, 60, 60}, {capacity * 2 / speed, 100, 20}};
    for (const auto& step : cases) {
        a->temperature = 20;
        b->temperature = 100;
        Utils::AverageTemperature(a, b, step.factor);
        EXPECT_NEAR(a->temperature, step.expectedA, 1e-3f);
        EXPECT_NEAR(b->temperature, step.expectedB, 1e-3f);
    }
    b->simulateTemperature = false;
    Utils::AverageTemperature(a, b, 1);
    // The last case left this crate at 100 and the other at 20. When one side does not simulate
    // temperature, the other must not change either.
    EXPECT_NEAR(a->temperature, 100, 1e-3f);
    // No check follows: a missing partner just has to be tolerated.
    Utils::AverageTemperature(a, nullptr, 1);
}

TEST_F(ExchangeTest, ChargeFlowsOneWayWithinTheRate) {
    const struct {
        // The weaker side is raised to the rate's share of the stronger, which keeps its own
        // charge: 0.8 of 100 gives 80. Rates are held between 0 and 1, so 1.5 acts as 1 and -1 as
        // 0, and equal charges stay as they are.
        float chargeA, chargeB, rate, expectedA, expectedB;
    } cases[] = {{100, 0, 0.8f, 100, 80}, {0, 100, 1.5f, 100, 100}, {100, 0, -1, 100, 0}, {5, 5, 0.5f, 5, 5}};
    for (const auto& step : cases) {
        a->SetCharge(step.chargeA);
        b->SetCharge(step.chargeB);
        Utils::TransferEnergyFixedRate(*a, *b, step.rate);
        EXPECT_FLOAT_EQ(a->Charge(), step.expectedA);
        EXPECT_FLOAT_EQ(b->Charge(), step.expectedB);
    }
    // Over half a second, a rate of 0.75 a second passes on half.
    a->SetCharge(100);
    b->SetCharge(0);
    // The rate compounds over time: 1 - 0.25 to the power 0.5 is 0.5. A plain product would pass
    // on only 0.375.
    Utils::TransferEnergyDeltaTime(*a, *b, 0.75f, 0.5f);
    EXPECT_FLOAT_EQ(b->Charge(), 50);
}

TEST_F(ExchangeTest, UnitsFollowThePreference) {
    Preferences& preferences = PreferencesManager::Current();
    preferences.temperatureUnit = TemperatureUnit::Fahrenheit;
    EXPECT_NEAR(Utils::PreferenceToCelsius(212), 100, 1e-4f);
    preferences.temperatureUnit = TemperatureUnit::Kelvin;
    EXPECT_FLOAT_EQ(Utils::CelsiusToPreference(0), 273.15f);
    preferences.temperatureUnit = TemperatureUnit::Celsius;
    EXPECT_EQ(Utils::CelsiusToPreference(21), 21);
    EXPECT_EQ(Utils::GetTemperatureUnitSuffix(TemperatureUnit::Kelvin), "K");
}

TEST_F(ExchangeTest, RaysPassThroughWhatDoesNotStopLasers) {
    for (const auto& [crate, x] : {std::pair{a, 0.0f}, std::pair{b, 3.0f}}) {
        // Static bodies stay at height 5, where the ray runs, instead of falling.
        crate->rigidbody->SetType(BodyType::Static);
        crate->GetTransform().SetPosition(Vec2(x, 5));
    }
    a->absorbsLasers = false;
    const LayerMask all = LayerMask::All();

    const Utils::LaserHit stopped = Utils::MaterialAwareRaycast({-5, 5}, {1, 0}, 100, all);
    EXPECT_EQ(stopped.physicalBeh, b);
    // Passing through the first crate uses up one step, so the second is hit at depth 1.
    EXPECT_EQ(stopped.rayDepth, 1);
    EXPECT_NEAR(stopped.totalDistance, stopped.point.x + 5 - 0.01f, 1e-3f);

    // With a single step allowed, the first crate consumes it and the search ends with an empty
    // result.
    const Utils::LaserHit outOfSteps = Utils::MaterialAwareRaycast({-5, 5}, {1, 0}, 100, all, 1);
    EXPECT_EQ(outOfSteps.physicalBeh, nullptr);
    EXPECT_EQ(outOfSteps.totalDistance, 0);
    EXPECT_FALSE(outOfSteps.hit);

    const Utils::LaserHit nothing = Utils::MaterialAwareRaycast({-5, 5}, {1, 0}, 0, all);
    EXPECT_EQ(nothing.point, Vec2(-5, 5));
}

TEST_F(ExchangeTest, ALaserTurnsOffAMirrorAndAProbeFindsWhereItLeavesABody) {
    for (const auto& [crate, x] : {std::pair{a, 0.0f}, std::pair{b, 3.0f}}) {
        crate->rigidbody->SetType(BodyType::Static);
        crate->GetTransform().SetPosition(Vec2(x, 5));
    }
    // Limiting the rays to objects keeps the map's walls from stopping the reflected one.
    const LayerMask objects = LayerMask::Of(GameLayers::kObjects);

    std::vector<Utils::LaserHit> path;
    // The direction has length 2 on purpose: the limit of 20 must still be measured in world
    // units.
    Utils::GetLaserEndPoint({-5, 5}, {2, 0}, path, objects, 20);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0].physicalBeh, a);

    a->reflectsLasers = true;
    path.clear();
    Utils::GetLaserEndPoint({-5, 5}, {2, 0}, path, objects, 20);
    ASSERT_EQ(path.size(), 2u);
    const Vec2 mirror = path[0].point;
    EXPECT_LT(mirror.x, 0);
    // Back the way it came, for what is left of its length, towards nothing.
    EXPECT_FALSE(path[1].hit);
    EXPECT_EQ(path[1].rayDepth, 1);
    // The outward leg used mirror.x + 5 of the 20 units and the rest runs back. Were the mirror at
    // -0.5, 15.5 would be left and the ray would end at -16.
    EXPECT_NEAR(path[1].point.x, mirror.x - (20 - (mirror.x + 5)), 1e-3f);
    Utils::GetLaserEndPoint({-5, 5}, {2, 0}, path, objects, 20, 2);
    EXPECT_EQ(path.size(), 2u) << "a full path takes no more";

    // 32 points up to a tenth beyond five units, 0.177 apart: the last one inside the crate.
    const Box bounds = a->colliders.front()->WorldBounds();
    const Vec2 last = Utils::CastRayUntilOutside(a->Owner(), {-5, 5}, {1, 0}, 5);
    EXPECT_TRUE(a->colliders.front()->Contains(last));
    // One more sample would lie past the far side, so this is the last point inside.
    EXPECT_GT(last.x + 5.5f / 31, bounds.Max().x);
    // Cast away from the crate, the probe finds nothing, gives back its starting point and logs a
    // message.
    EXPECT_EQ(Utils::CastRayUntilOutside(a->Owner(), {-5, 5}, {-1, 0}, 5), Vec2(-5, 5));
    EXPECT_TRUE(Logged("the ray never reaches the target body"));
}

} // namespace
} // namespace yard
