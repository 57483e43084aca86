#pragma once

#include <span>
#include <vector>

namespace yard {

/// What an element asks of a layout along one axis, in canvas units.
struct Extent {
    float minimum = 0.0f;   ///< Never gets less, even if the group overflows.
    float preferred = 0.0f; ///< Gets this when there is room.
    float grow = 0.0f;      ///< Its share of the room that is left after every preference is met.
};

/// The extent of `parts` set end to end, and of `parts` set side by side.
Extent EndToEnd(std::span<const Extent> parts);
Extent SideBySide(std::span<const Extent> parts);

/// Shares `room` among `parts` set end to end. The sizes may add up to less (nothing grows) or more (minima).
std::vector<float> ShareRoom(std::span<const Extent> parts, float room);

} // namespace yard
