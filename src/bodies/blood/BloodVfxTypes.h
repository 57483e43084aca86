#pragma once

#include <cstdint>

namespace yard {

template <class E>
class EnumBuilder;

/// A set of blood effects.
enum class BloodVfxTypes : std::uint8_t { None = 0, Dripping = 1, Splash = 2, Fountain = 4, Scatter = 8 };
void Describe(EnumBuilder<BloodVfxTypes>& type);

constexpr BloodVfxTypes operator|(BloodVfxTypes a, BloodVfxTypes b) {
    return static_cast<BloodVfxTypes>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

/// The effects of a wound: the more damage, the more of them.
BloodVfxTypes CombineBloodVfxTypes(float damage);

} // namespace yard
