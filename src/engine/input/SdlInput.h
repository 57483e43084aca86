#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace yard {

/// Passes a window's finger, mouse, key and text events to `InputFeed`; others are ignored.
/// `pixelsPerPoint` is above 1 on a dense display, where the window reports the mouse in coarser units than it draws
/// in.
void FeedSdlEvent(const SDL_Event& event, Vec2 screenPixels, float pixelsPerPoint);

} // namespace yard
