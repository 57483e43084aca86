#include "engine/input/MouseFingers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/TouchTracker.h"

namespace yard {
namespace {

// Numbers that no real finger has.
constexpr std::int64_t kFirst = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kSecond = kFirst + 1;
constexpr int kTapFingers = 4;

constexpr float kSecondFingerGapPixels = 24;
/// The share of the cursor's travel by which a first finger that stayed behind catches up.
constexpr float kCatchUp = 0.5f;

constexpr Vec2 kFarAway(-60'000, 60'000);
/// Wide, so that there is room to pinch inwards for a long time.
constexpr float kPinchStartPixels = 40'000;
constexpr float kPinchEaseSeconds = 0.04f;
constexpr float kPinchDonePixels = 2;

Vec2 SecondPinchPosition(float spread) {
    return kFarAway + Vec2(spread, 0);
}

} // namespace

void MouseFingers::Update(const MouseHand& hand, float seconds) {
    _pressWaiting |= hand.first && !_wasPressed;
    _wasPressed = hand.first;
    _pinchToPlay += hand.pinchPixels;

    switch (_gesture) {
        case Gesture::None: BeginGesture(hand); break;
        case Gesture::Drag: UpdateDrag(hand); break;
        case Gesture::Pinch: UpdatePinch(seconds); break;
        case Gesture::FourFingerTap: UpdateFourFingerTap(); break;
    }
    _lastCursor = hand.cursor;
}

void MouseFingers::Reset() {
    _gesture = Gesture::None;
    _pressWaiting = false;
    _pinchToPlay = 0;
}

void MouseFingers::BeginGesture(const MouseHand& hand) {
    if (_touches.Find(kFirst)) return; // It was cancelled in this frame.
    if (_pressWaiting) {
        _gesture = Gesture::Drag;
        _pressWaiting = false;
        _lag = Vec2(0);
        _touches.Land(kFirst, hand.cursor);
    } else if (!_touches.Touches().empty()) {
        _pinchToPlay = 0; // Real fingers are at work.
    } else if (hand.tapFour) {
        _gesture = Gesture::FourFingerTap;
        for (int i = 0; i < kTapFingers; ++i) _touches.Land(kFirst + i, kFarAway);
    } else if (_pinchToPlay != 0) {
        _gesture = Gesture::Pinch;
        _pinchSpread = kPinchStartPixels;
        _touches.Land(kFirst, kFarAway);
        _touches.Land(kSecond, SecondPinchPosition(_pinchSpread));
    }
}

void MouseFingers::UpdateDrag(const MouseHand& hand) {
    _pinchToPlay = 0;
    _pressWaiting = false;
    const Vec2 firstPosition = _touches.Find(kFirst)->position;
    if (hand.second || _touches.Find(kSecond)) _lag = firstPosition - hand.cursor;

    if (hand.second) {
        UpdateSecondFinger(hand, firstPosition);
    } else if (!hand.first || _touches.Find(kSecond)) {
        LiftLastFinger();
    } else {
        const float behind = glm::length(_lag);
        if (behind > 0) _lag *= std::max(1 - kCatchUp * glm::distance(hand.cursor, _lastCursor) / behind, 0.0f);
        _touches.Move(kFirst, hand.cursor + _lag);
    }
}

void MouseFingers::UpdateSecondFinger(const MouseHand& hand, Vec2 firstPosition) {
    const bool onControl = hand.surface == PointerSurface::HoldControl;
    if (!_touches.Find(kSecond)) {
        // Landing anywhere else on the interface would press a button that the cursor was only crossing.
        const bool mayLand = onControl || hand.surface == PointerSurface::World;
        if (!mayLand || glm::distance(hand.cursor, firstPosition) < kSecondFingerGapPixels) return;
        _touches.Land(kSecond, hand.cursor);
        _secondOnControl = onControl;
        return;
    }
    _touches.Move(kSecond, hand.cursor);
    // A control only notices a finger that lands on it, so at its edge the finger lifts, to land again next frame.
    if (onControl != _secondOnControl) _touches.Lift(kSecond);
}

void MouseFingers::UpdatePinch(float seconds) {
    if (_pressWaiting) _pinchToPlay = 0;
    if (_pinchToPlay == 0 || !_touches.Find(kSecond)) return LiftLastFinger();

    const bool lastStep = std::abs(_pinchToPlay) < kPinchDonePixels;
    const float step = lastStep ? _pinchToPlay : _pinchToPlay * (1 - std::exp(-seconds / kPinchEaseSeconds));
    _pinchToPlay -= step;
    _pinchSpread = std::max(_pinchSpread + step, 0.0f);
    _touches.Move(kSecond, SecondPinchPosition(_pinchSpread));
}

void MouseFingers::UpdateFourFingerTap() {
    for (int i = 0; i < kTapFingers; ++i) _touches.Lift(kFirst + i);
    _gesture = Gesture::None;
}

void MouseFingers::LiftLastFinger() {
    if (_touches.Find(kSecond)) return _touches.Lift(kSecond);
    _touches.Lift(kFirst);
    _gesture = Gesture::None;
}

} // namespace yard
