/*
 * Keeps two lists in step, the touches and their sources' numbers, so both must gain and lose
 * entries at the same index. A lifted touch stays listed until the next BeginFrame, which has to
 * come before the frame's events.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace yard {

void TouchTracker::BeginFrame() {
    // Backwards, so that erasing does not shift entries still to be checked.
    for (auto i = std::ssize(_touches) - 1; i >= 0; --i) {
        if (!_touches.begin()[i].IsLifted()) continue;
        _touches.erase(_touches.begin() + i);
        _fingers.erase(_fingers.begin() + i);
    }
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
}

void TouchTracker::Land(std::int64_t finger, Vec2 position) {
    // A finger that lifted in this frame is still listed, so it cannot land again before the next.
    if (Find(finger)) return;
    _touches.push_back({LowestFreeId(), position, Vec2(0), TouchPhase::Began});
    _fingers.push_back(finger);
}

void TouchTracker::Move(std::int64_t finger, Vec2 position) {
    Touch* touch = FindDown(finger);
    if (!touch || touch->position == position) return;
    // Adds up over several moves: 10 to 15 to 12 gives 2.
    touch->delta += position - touch->position;
    touch->position = position;
    // A finger that has just landed stays Began, even if it moves.
    if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
}

void TouchTracker::Lift(std::int64_t finger, TouchPhase phase) {
    if (Touch* touch = FindDown(finger)) touch->phase = phase;
}

void TouchTracker::CancelAll() {
    for (const std::int64_t finger : _fingers) Lift(finger, TouchPhase::Canceled);
}

const Touch* TouchTracker::Find(std::int64_t finger) const {
    const auto found = std::ranges::find(_fingers, finger);
    return found == _fingers.end() ? nullptr : _touches.data() + (found - _fingers.begin());
}

Touch* TouchTracker::FindDown(std::int64_t finger) {
    const Touch* touch = Find(finger);
    return touch && !touch->IsLifted() ? const_cast<Touch*>(touch) : nullptr;
}

int TouchTracker::LowestFreeId() const {
    int id = 0;
    while (std::ranges::find(_touches, id, &Touch::fingerId) != _touches.end()) ++id;
    return id;
}

} // namespace yard
