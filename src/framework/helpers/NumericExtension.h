#pragma once

#include <cmath>

namespace yard::NumericExtension {

/// Tests the lower bound first, so crossed bounds are harmless.
template <class T>
constexpr T Clamp(const T& value, const T& min, const T& max) {
    return value < min ? min : max < value ? max : value;
}

/// Truncates towards zero to `tail` decimal places. A value too large to have such places is returned as it is.
inline float Cut(float value, int tail) {
    const float scale = std::pow(10.0f, static_cast<float>(tail));
    const float scaled = value * scale;
    return std::abs(scaled) < 0x1p31f ? std::trunc(scaled) / scale : value;
}

constexpr bool IsEven(int n) {
    return (n & 1) == 0;
}

constexpr bool IsOdd(int n) {
    return !IsEven(n);
}

} // namespace yard::NumericExtension
