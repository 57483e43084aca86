#pragma once

#include <cstdint>

namespace yard {

/// A colour of four bytes.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

} // namespace yard
