#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace yard {

/// A small generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Bits();
    /// 0..1, both ends included.
    float Value();
    /// Both ends included.
    float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }
    /// `high` is excluded; an empty range gives `low`.
    int RangeInt(int low, int high);
    Vec2 Direction();
    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

/// The simulation's generator, seeded when the engine starts. Main thread only.
/// Argument evaluation order is unspecified, so never draw twice within one call's arguments.
class Random {
public:
    static RandomStream& Stream();
    /// A second generator, seeded with the first, for the services and the sounds. How often they draw depends on
    /// stored data, the network and the clock, so their draws must never shift the simulation's.
    static RandomStream& Services();
    static void Seed(std::uint64_t seed) {
        Stream() = RandomStream(seed);
        Services() = RandomStream(~seed);
    }
    static float Value() { return Stream().Value(); }
    static float Range(float low, float high) { return Stream().Range(low, high); }
    static int RangeInt(int low, int high) { return Stream().RangeInt(low, high); }
    static Vec2 Direction() { return Stream().Direction(); }
    static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
};

} // namespace yard
