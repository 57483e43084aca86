#include "engine/physics/Rigidbody.h"
#include "interaction/preferences/PreferencesManager.h"
#include "support/sandbox/SandboxTest.h"
#include "world/utils/UtilsExchange.h"
#include "world/utils/UtilsPhysics.h"

namespace yard {
namespace {

class ExchangeTest : public SandboxTest {
protected:
    /// Two crates far apart, at rest.
    void SetUp() override {
        SandboxTest::SetUp();
        a = &PlaceItem("Crate", {-10, 0.4f});
        b = &PlaceItem("Crate", {10, 0.4f});
        RunFrames();
    }

    PhysicalBeh* a = nullptr;
    PhysicalBeh* b = nullptr;
};

TEST_F(ExchangeTest, TemperaturesMoveByTheirOwnShareAndNeverOvershoot) {
    const float capacity = a->GetHeatCapacity();
    ASSERT_EQ(capacity, b->GetHeatCapacity());
    const float speed = Utils::GetMinHeatTransferSpeed(*a, *b);
    const struct {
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
    EXPECT_NEAR(a->temperature, 100, 1e-3f);
    Utils::AverageTemperature(a, nullptr, 1);
}

TEST_F(ExchangeTest, ChargeFlowsOneWayWithinTheRate) {
    const struct {
        float chargeA, chargeB, rate, expectedA, expectedB;
    } cases[] = {{100, 0, 0.8f, 100, 80}, {0, 100, 1.5f, 100, 100}, {100, 0, -1, 100, 0}, {5, 5, 0.5f, 5, 5}};
    for (const auto& step : cases) {
        a->SetCharge(step.chargeA);
        b->SetCharge(step.chargeB);
        Utils::TransferEnergyFixedRate(*a, *b, step.rate);
        EXPECT_FLOAT_EQ(a->Charge(), step.expectedA);
        EXPECT_FLOAT_EQ(b->Charge(), step.expectedB);
    }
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
        crate->rigidbody->SetType(BodyType::Static);
        crate->GetTransform().SetPosition(Vec2(x, 5));
    }
    a->absorbsLasers = false;
    const LayerMask all = LayerMask::All();

    const Utils::LaserHit stopped = Utils::MaterialAwareRaycast({-5, 5}, {1, 0}, 100, all);
    EXPECT_EQ(stopped.physicalBeh, b);
    EXPECT_EQ(stopped.rayDepth, 1);
    EXPECT_NEAR(stopped.totalDistance, stopped.point.x + 5 - 0.01f, 1e-3f);

    const Utils::LaserHit outOfSteps = Utils::MaterialAwareRaycast({-5, 5}, {1, 0}, 100, all, 1);
    EXPECT_EQ(outOfSteps.physicalBeh, nullptr);
    EXPECT_EQ(outOfSteps.totalDistance, 0);
    EXPECT_FALSE(outOfSteps.hit);

    const Utils::LaserHit nothing = Utils::MaterialAwareRaycast({-5, 5}, {1, 0}, 0, all);
    EXPECT_EQ(nothing.point, Vec2(-5, 5));
}

} // namespace
} // namespace yard
