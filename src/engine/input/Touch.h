#pragma once

#include "engine/core/Math.h"

namespace yard {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Began and Ended (or Canceled) each last exactly one frame, however short the tap.
struct Touch {
    /// The lowest number that was free when the finger landed.
    int fingerId = 0;
    /// In screen pixels from the bottom left.
    Vec2 position{0};
    /// Movement since the previous frame.
    Vec2 delta{0};
    TouchPhase phase = TouchPhase::Began;

    /// Ended or cancelled: this is the finger's last frame.
    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

} // namespace yard
