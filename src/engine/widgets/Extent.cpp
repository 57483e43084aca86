#include "engine/widgets/Extent.h"

#include <algorithm>

namespace yard {

Extent EndToEnd(std::span<const Extent> parts) {
    Extent total;
    for (const Extent& part : parts) {
        total.minimum += part.minimum;
        total.preferred += part.preferred;
        total.grow += part.grow;
    }
    return total;
}

Extent SideBySide(std::span<const Extent> parts) {
    Extent widest;
    for (const Extent& part : parts) {
        widest.minimum = std::max(widest.minimum, part.minimum);
        widest.preferred = std::max(widest.preferred, part.preferred);
        widest.grow = std::max(widest.grow, part.grow);
    }
    return widest;
}

std::vector<float> ShareRoom(std::span<const Extent> parts, float room) {
    const Extent total = EndToEnd(parts);
    const float slack = total.preferred - total.minimum;
    const float granted = slack > 0.0f ? std::clamp((room - total.minimum) / slack, 0.0f, 1.0f) : 1.0f;
    const float surplusPerShare = total.grow > 0.0f ? std::max(room - total.preferred, 0.0f) / total.grow : 0.0f;

    std::vector<float> sizes;
    sizes.reserve(parts.size());
    for (const Extent& part : parts) {
        sizes.push_back(part.minimum + (part.preferred - part.minimum) * granted + part.grow * surplusPerShare);
    }
    return sizes;
}

} // namespace yard
