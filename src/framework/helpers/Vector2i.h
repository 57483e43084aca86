#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace yard {

/// A cell of a grid.
struct Vector2i {
    static const Vector2i zero, one, left, right, up, down;

    int x = 0;
    int y = 0;

    constexpr Vector2i() = default;
    constexpr Vector2i(int x, int y) : x(x), y(y) {}
    /// Reads what ToString writes. Anything but two words gives (0, 0); a word that is no number gives 0.
    explicit Vector2i(std::string_view text);

    /// Steps along the axes, not the straight line.
    static int Distance(Vector2i a, Vector2i b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

    Vec3 ConvertToV3() const { return Vec3(x, y, 0); }
    int GetHashCode() const { return x ^ y; }
    std::string ToString() const;

    constexpr Vector2i operator+(Vector2i other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Vector2i&) const = default;
};

inline constexpr Vector2i Vector2i::zero{0, 0};
inline constexpr Vector2i Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::left{-1, 0};
inline constexpr Vector2i Vector2i::right{1, 0};
inline constexpr Vector2i Vector2i::up{0, 1};
inline constexpr Vector2i Vector2i::down{0, -1};

} // namespace yard
