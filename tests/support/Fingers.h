#pragma once

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace yard {

class SceneObject;

// Gestures for tests. Each runs the frames that it takes. Points are screen pixels from the bottom left.

/// A point of an interface element, as a fraction of its rectangle.
Vec2 PointOf(const SceneObject& element, Vec2 fraction = Vec2(0.5f));

void PressFinger(Vec2 point, int finger = 0);
void MoveFinger(Vec2 point, int finger = 0);
void LiftFinger(int finger = 0);
void TapAt(Vec2 point);
inline void TapElement(const SceneObject& element) {
    TapAt(PointOf(element));
}
/// Presses, moves evenly over that many frames, and lifts.
void DragFinger(Vec2 from, Vec2 to, int frames = 10);

void PressKey(KeyCode key);
void ReleaseKey(KeyCode key);

} // namespace yard
