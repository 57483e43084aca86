/*
 * Turns text such as 1280x720 into a display's width and height, refusing sides outside 64 to
 * 8192.
 */
#include "app/CommandLine.h"

#include "engine/core/Strings.h"

namespace yard {

void ParseDisplaySize(const std::string& text, DisplayOptions& display) {
    constexpr int kSmallest = 64, kLargest = 8192;
    const std::vector<std::string> sides = strings::Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // A wrong count of sides or an unreadable number becomes 0, which falls below kSmallest
        // and so throws.
        const int pixels = sides.size() == 2 ? strings::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < kSmallest || pixels > kLargest)
            throw std::invalid_argument("Not a size such as 1280x720: " + text);
        return pixels;
    };
    display.width = side(0);
    display.height = side(1);
}

} // namespace yard
