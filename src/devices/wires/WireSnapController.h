#pragma once

#include "engine/core/Math.h"

namespace yard {

namespace WireSnapController {

inline constexpr int kDirectionCount = 8;

/// While "snap" is held, `end` swung about `start` into the nearest of the directions; otherwise `end` itself.
Vec2 GetTransformedWorldEndPoint(Vec2 end, Vec2 start);

} // namespace WireSnapController

} // namespace yard
