/*
 * Exchanges heat, charge and liquids between objects, and converts temperatures to and from the
 * player's unit. Heat and charge move by a share clamped to 0 to 1, so one step never passes the
 * value it heads for. The liquid functions first check all reagents and only then change the
 * container, so a mix happens in full or not at all.
 */
#include "world/utils/UtilsExchange.h"

#include <algorithm>
#include <cmath>

#include "bodies/liquids/LiquidContainer.h"
#include "interaction/preferences/Preferences.h"
#include "interaction/preferences/PreferencesManager.h"
#include "world/physical/PhysicalBeh.h"
#include "world/physical/PhysicalProperties.h"
#include "world/utils/UtilsMath.h"

namespace yard {

namespace Utils {

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// True for an empty list of reagents.
bool HasAtLeast(const LiquidContainer& container, std::span<Liquid* const> reagents, float delta, bool strictly) {
    return std::ranges::all_of(reagents, [&](const Liquid* reagent) {
        const float amount = container.GetAmount(*reagent);
        return strictly ? amount > delta : amount >= delta;
    });
}

// The result gains what the reagents lose in total: three reagents at a delta of 0.1 add 0.3.
void React(LiquidContainer& container, std::span<Liquid* const> reagents, Liquid& result, float delta) {
    for (Liquid* reagent : reagents) container.RemoveLiquid(*reagent, delta);
    container.AddLiquid(result, static_cast<float>(reagents.size()) * delta);
}

} // namespace

void AverageTemperature(PhysicalBeh* a, PhysicalBeh* b, float transferFactor) {
    if (!a || !b || a->IsPendingDestroy() || b->IsPendingDestroy()) return;
    if (!a->simulateTemperature || !b->simulateTemperature) return;
    const float speed = GetMinHeatTransferSpeed(*a, *b) * transferFactor;
    // Both are read before either is written; otherwise the second object would be drawn towards
    // the already changed first one.
    const float ta = a->temperature, tb = b->temperature;
    // With 20 and 100 degrees, a speed of 0.5 and heat capacities of 1 and 2, the shares are 0.5
    // and 0.25, which gives 60 and 80 degrees.
    a->temperature = ta + (tb - ta) * Clamp01(speed / a->GetHeatCapacity());
    b->temperature = tb + (ta - tb) * Clamp01(speed / b->GetHeatCapacity());
}

// The slower of the two limits the exchange. An object without properties counts as 1.
float GetMinHeatTransferSpeed(const PhysicalBeh& a, const PhysicalBeh& b) {
    const float speedA = a.properties ? a.properties->heatTransferSpeedMultiplier : 1;
    const float speedB = b.properties ? b.properties->heatTransferSpeedMultiplier : 1;
    return std::min(speedA, speedB);
}

void TransferEnergyFixedRate(PhysicalBeh& a, PhysicalBeh& b, float rate) {
    const float chargeA = a.GetChargeWithWireResistance();
    const float chargeB = b.GetChargeWithWireResistance();
    // A tie makes `a` the receiver.
    PhysicalBeh& receiver = chargeA > chargeB ? b : a;
    const PhysicalBeh& source = chargeA > chargeB ? a : b;
    const float held = receiver.Charge();
    // The choice and the goal use the charge with wire resistance, but the step starts from the
    // receiver's own charge. Holding 2 against a source of 10, a rate of 0.25 gives 4.
    receiver.SetCharge(held + Clamp01(rate) * (source.GetChargeWithWireResistance() - held));
}

// Turns the rate into the share for this time step; the clamping is left to the fixed-rate
// function.
void TransferEnergyDeltaTime(PhysicalBeh& a, PhysicalBeh& b, float rate, float deltaTime) {
    TransferEnergyFixedRate(a, b, GetLerpFactorDeltaTime(rate, deltaTime));
}

// The inverse of CelsiusToPreference, up to rounding. 212 in Fahrenheit gives about 100, while
// Celsius takes the default branch unchanged.
float PreferenceToCelsius(float degrees) {
    switch (PreferencesManager::Current().temperatureUnit) {
        case TemperatureUnit::Kelvin: return KelvinToCelsius(degrees);
        case TemperatureUnit::Fahrenheit: return static_cast<float>((static_cast<double>(degrees) - 32) * 0.5555556);
        default: return degrees;
    }
}

float CelsiusToPreference(float degrees) {
    switch (PreferencesManager::Current().temperatureUnit) {
        case TemperatureUnit::Kelvin: return CelsiusToKelvin(degrees);
        case TemperatureUnit::Fahrenheit: return CelsiusToFahrenheit(degrees);
        default: return degrees;
    }
}

std::string_view GetTemperatureUnitSuffix(TemperatureUnit unit) {
    switch (unit) {
        case TemperatureUnit::Celsius: return "°C";
        case TemperatureUnit::Fahrenheit: return "°F";
        case TemperatureUnit::Kelvin: return "K";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

void LiquidMixProcess(LiquidContainer& container, std::span<Liquid* const> reagents, Liquid& result, float delta) {
    // Holding exactly `delta` of each reagent is enough here, and uses them up.
    if (!HasAtLeast(container, reagents, delta, false)) return;
    React(container, reagents, result, delta);
}

void LiquidMixProcess(LiquidContainer& container, Liquid& a, Liquid& b, Liquid& result, float delta) {
    const std::array<Liquid*, 2> reagents{&a, &b};
    // The strict test: a container with exactly `delta` of either reagent does not react, so some
    // of both remains after each step.
    if (HasAtLeast(container, reagents, delta, true)) React(container, reagents, result, delta);
}

void LiquidMixProcess(LiquidContainer& container, Liquid& a, Liquid& b, Liquid& c, Liquid& result, float delta) {
    const std::array<Liquid*, 3> reagents{&a, &b, &c};
    if (HasAtLeast(container, reagents, delta, true)) React(container, reagents, result, delta);
}

void LiquidMixProcess(LiquidContainer& container, Liquid& a, Liquid& b, Liquid& c, Liquid& d, Liquid& result,
                      float delta) {
    const std::array<Liquid*, 4> reagents{&a, &b, &c, &d};
    if (HasAtLeast(container, reagents, delta, true)) React(container, reagents, result, delta);
}

} // namespace Utils

} // namespace yard
