/*
 * Each draw comes from Bits, which steps the 64-bit state and scrambles a copy, so equal seeds
 * replay equal sequences.
 */
#include "engine/core/Random.h"

namespace yard {

// SplitMix64.
std::uint64_t RandomStream::Bits() {
    std::uint64_t mixed = (_state += 0x9e3779b97f4a7c15);
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

float RandomStream::Value() {
    constexpr int kFloatBits = 24;
    // Dividing by 2^24 - 1 lets the largest 24-bit draw give exactly 1.
    return static_cast<float>(Bits() >> (64 - kFloatBits)) / static_cast<float>((1 << kFloatBits) - 1);
}

int RandomStream::RangeInt(int low, int high) {
    // An empty range returns before drawing, so the state stays put.
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % span));
}

Vec2 RandomStream::Direction() {
    return DirectionOf(Range(0, 360));
}

Vec2 RandomStream::InsideUnitCircle() {
    // Without the square root, points would crowd towards the centre.
    const float radius = std::sqrt(Value());
    return Direction() * radius;
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

RandomStream& Random::Services() {
    static RandomStream stream;
    return stream;
}

} // namespace yard
