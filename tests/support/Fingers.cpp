/*
 * Feeds input events to the current engine and runs frames after each one until the feed is idle,
 * so a gesture has been consumed when its call returns. Taps and drags are put together from
 * press, move and lift.
 */
#include "support/Fingers.h"

#include "engine/input/InputFeed.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/RectTransform.h"

namespace yard {
namespace {

void RunUntilFed() {
    constexpr float kFrameSeconds = 1.0f / 60.0f;
    // At least one frame runs, even if the feed is idle at once.
    do {
        Engine::Current().RunFrame(kFrameSeconds);
    } while (!InputFeed::IsIdle());
}

} // namespace

Vec2 PointOf(const SceneObject& element, Vec2 fraction) {
    const Rect area = element.RequireComponent<RectTransform>().LocalRect();
    return element.GetTransform().TransformPoint(area.Min() + area.Size() * fraction);
}

void PressFinger(Vec2 point, int finger) {
    InputFeed::FingerDown(finger, point);
    RunUntilFed();
}

void MoveFinger(Vec2 point, int finger) {
    InputFeed::FingerMove(finger, point);
    RunUntilFed();
}

void LiftFinger(int finger) {
    InputFeed::FingerUp(finger);
    RunUntilFed();
}

void TapAt(Vec2 point) {
    PressFinger(point);
    LiftFinger();
}

void DragFinger(Vec2 from, Vec2 to, int frames) {
    PressFinger(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Counting from 1 skips the pressed point: of 10 moves the first covers a tenth of the way
        // and the last ends at `to`.
        MoveFinger(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    LiftFinger();
}

void PressKey(KeyCode key) {
    InputFeed::KeyDown(key);
    RunUntilFed();
}

void ReleaseKey(KeyCode key) {
    InputFeed::KeyUp(key);
    RunUntilFed();
}

} // namespace yard
