#pragma once

#include <span>
#include <string_view>

namespace yard {

class Liquid;
class LiquidContainer;
class PhysicalBeh;
enum class TemperatureUnit;

namespace Utils {

/// Moves each temperature towards the other, the less the larger the object's heat capacity. Null is harmless.
void AverageTemperature(PhysicalBeh* a, PhysicalBeh* b, float transferFactor);
float GetMinHeatTransferSpeed(const PhysicalBeh& a, const PhysicalBeh& b);

/// Raises the less charged of the two by that share of the difference. The other keeps its charge.
void TransferEnergyFixedRate(PhysicalBeh& a, PhysicalBeh& b, float rate);
/// The same at a rate per second.
void TransferEnergyDeltaTime(PhysicalBeh& a, PhysicalBeh& b, float rate, float deltaTime);

inline constexpr float kAbsoluteZeroCelsius = -273.15f;
constexpr float FahrenheitToCelsius(float degrees) {
    return static_cast<float>((degrees - 32.0) * 5 / 9);
}
constexpr float CelsiusToFahrenheit(float degrees) {
    return static_cast<float>(degrees * 9.0 / 5 + 32);
}
constexpr float KelvinToCelsius(float degrees) {
    return degrees + kAbsoluteZeroCelsius;
}
constexpr float CelsiusToKelvin(float degrees) {
    return degrees - kAbsoluteZeroCelsius;
}
/// From and to the unit that the player has chosen.
float PreferenceToCelsius(float degrees);
float CelsiusToPreference(float degrees);
std::string_view GetTemperatureUnitSuffix(TemperatureUnit unit);

/// If the container holds at least `delta` of every reagent, turns that much of each into the result.
void LiquidMixProcess(LiquidContainer& container, std::span<Liquid* const> reagents, Liquid& result, float delta);
/// These need more than `delta` of each.
void LiquidMixProcess(LiquidContainer& container, Liquid& a, Liquid& b, Liquid& result, float delta);
void LiquidMixProcess(LiquidContainer& container, Liquid& a, Liquid& b, Liquid& c, Liquid& result, float delta);
void LiquidMixProcess(LiquidContainer& container, Liquid& a, Liquid& b, Liquid& c, Liquid& d, Liquid& result,
                      float delta);

} // namespace Utils

} // namespace yard
