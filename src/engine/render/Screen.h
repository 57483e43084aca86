#pragma once

#include "engine/core/Geometry.h"

namespace yard {

/// The surface that the player sees, in real pixels from its bottom left. 1280 x 720 while there is no `Display`.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    /// The part that no notch or rounded corner hides.
    static Rect SafeArea();
    static float Dpi();
};

} // namespace yard
