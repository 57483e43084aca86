#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/Touch.h"

namespace yard {

/// Turns fingers landing, moving and lifting into one frame's list of touches.
/// Fingers go by their source's own numbers; an unknown one is ignored.
class TouchTracker {
public:
    /// Forgets the fingers that lifted in the last frame and brings the others to rest.
    void BeginFrame();

    void Land(std::int64_t finger, Vec2 position);
    void Move(std::int64_t finger, Vec2 position);
    void Lift(std::int64_t finger, TouchPhase phase = TouchPhase::Ended);
    void CancelAll();

    /// Null when the finger is not in this frame's list.
    const Touch* Find(std::int64_t finger) const;
    const std::vector<Touch>& Touches() const { return _touches; }

private:
    Touch* FindDown(std::int64_t finger);
    int LowestFreeId() const;

    std::vector<Touch> _touches;
    std::vector<std::int64_t> _fingers; ///< The source's number for each of `_touches`.
};

} // namespace yard
