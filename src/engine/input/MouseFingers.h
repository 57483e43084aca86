#pragma once

#include "engine/input/Input.h"

namespace yard {

class TouchTracker;

/// What the hand on the mouse does in one frame.
struct MouseHand {
    Vec2 cursor{0};
    PointerSurface surface = PointerSurface::World;
    bool first = false;    ///< The left button is down.
    bool second = false;   ///< The right button or Space is down.
    bool tapFour = false;  ///< The four-finger key was just pressed.
    float pinchPixels = 0; ///< The wheel's turn; positive spreads.
};

/// Plays touch gestures from a mouse, so that a game made for fingers needs to know nothing of it.
///
/// - The left button is the first finger.
/// - While the right button is down, the first finger stays put, even if the left one is let go, and the cursor is a
///   second finger. That lands once the cursor is a little way off, so the line between the two has a direction.
/// - The wheel plays a short pinch, and a key a four-finger tap. Their fingers land far outside the screen, where they
///   can hit neither an object nor the interface.
///
/// Two fingers never lift in the same frame: those who follow a gesture expect to see the first finger end alone.
class MouseFingers {
public:
    explicit MouseFingers(TouchTracker& touches) : _touches(touches) {}

    /// Once a frame, after the tracker has begun it.
    void Update(const MouseHand& hand, float seconds);
    /// Drops the gesture under way, after its touches were cancelled.
    void Reset();

    /// Whether a pinch or four-finger tap is playing.
    bool IsPlaying() const { return _gesture == Gesture::Pinch || _gesture == Gesture::FourFingerTap; }
    /// Whether a press of the left button is still waiting for its finger to land.
    bool HasWaitingPress() const { return _pressWaiting; }

private:
    enum class Gesture { None, Drag, Pinch, FourFingerTap };

    void BeginGesture(const MouseHand& hand);
    void UpdateDrag(const MouseHand& hand);
    void UpdateSecondFinger(const MouseHand& hand, Vec2 firstPosition);
    void UpdatePinch(float seconds);
    void UpdateFourFingerTap();
    void LiftLastFinger();

    TouchTracker& _touches;
    Gesture _gesture = Gesture::None;
    bool _wasPressed = false;
    bool _pressWaiting = false;
    Vec2 _lastCursor{0};
    /// From the cursor to the first finger, after that has stayed behind. It melts away as the cursor moves.
    Vec2 _lag{0};
    bool _secondOnControl = false;
    float _pinchToPlay = 0;
    float _pinchSpread = 0;
};

} // namespace yard
