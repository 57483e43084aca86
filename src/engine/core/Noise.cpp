#include "engine/core/Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace yard {
namespace {

/// The pattern repeats after this many cells, which keeps any float's cell number within an int.
constexpr int kPeriodCells = 4096;

/// The height at (dx, dy) of the slope that passes through a grid corner.
float CornerSlope(int cellX, int cellY, float dx, float dy) {
    constexpr float kDirections[8][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    auto hash = static_cast<std::uint32_t>((cellX & (kPeriodCells - 1)) * kPeriodCells + (cellY & (kPeriodCells - 1)));
    hash = (hash ^ hash >> 15 ^ 0x9E3779B9U) * 0x85EBCA6BU;
    hash = (hash ^ hash >> 13) * 0xC2B2AE35U;
    const float* direction = kDirections[hash >> 29];
    return direction[0] * dx + direction[1] * dy;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const int cellX = static_cast<int>(std::fmod(std::floor(x), kPeriodCells));
    const int cellY = static_cast<int>(std::fmod(std::floor(y), kPeriodCells));
    const float dx = x - std::floor(x);
    const float dy = y - std::floor(y);
    const auto row = [&](int up) {
        const float rise = dy - static_cast<float>(up);
        return std::lerp(CornerSlope(cellX, cellY + up, dx, rise), CornerSlope(cellX + 1, cellY + up, dx - 1, rise),
                         Fade(dx));
    };
    return std::clamp(0.5f + 0.5f * std::lerp(row(0), row(1), Fade(dy)), 0.0f, 1.0f);
}

} // namespace yard
