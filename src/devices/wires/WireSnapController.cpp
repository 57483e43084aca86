/*
 * Turns a dragged wire end to the nearest multiple of 45 degrees about its start, keeping its
 * length.
 */
#include "devices/wires/WireSnapController.h"

#include "interaction/input/InputSystem.h"
#include "world/utils/UtilsMath.h"

namespace yard {

Vec2 WireSnapController::GetTransformedWorldEndPoint(Vec2 end, Vec2 start) {
    constexpr float kShortestSnapped = 0.001f;
    const float length = Distance(start, end);
    // A near-zero length has no usable angle.
    if (length < kShortestSnapped || !InputSystem::Held("snap")) return end;
    return start + DirectionOf(Utils::Snap(AngleOf(end - start), 360.0f / kDirectionCount)) * length;
}

} // namespace yard
