/*
 * Feeds raw mouse, finger, wheel and key events and checks the touches, keys and positions that
 * the input layer shows frame by frame. By default the mouse is turned into touches: the left
 * button is a first finger, the right button or Space a second, and the wheel a pinch. Events
 * queue up until frames run, so a test may feed a whole gesture and then read one phase per frame
 * through Play. Hooks stand in for the interface under the pointer.
 */
#include "engine/input/Input.h"

#include <SDL_events.h>

#include "engine/input/InputFeed.h"
#include "engine/input/SdlInput.h"
#include "support/EngineTest.h"

namespace yard {
namespace {

using enum KeyCode;

class InputTest : public EngineTest {
protected:
    /// Runs frames and spells each one's touches by the initials of their phases: "B SB MS".
    std::string Play(int frames) {
        std::string text;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            if (frame > 0) text += ' ';
            if (Input::TouchCount() == 0) text += '-';
            // Indexes the letters by the phase's numeric value, so the string must follow the
            // order of the enum.
            for (const Touch& touch : Input::Touches()) text += "BMSEC"[static_cast<int>(touch.phase)];
        }
        return text;
    }

    /// Everything to the right of x = 1000 is of this kind.
    static void PlaceOnTheRight(PointerSurface surface) {
        // Captures the surface by value, because the hook is called after this function returns.
        Input::Hooks().surfaceAt = [surface](Vec2 at) { return at.x > 1000 ? surface : PointerSurface::World; };
    }

    static void PressAt(Vec2 position) {
        // The move comes first so that the press lands at the new position.
        InputFeed::MouseMove(position);
        InputFeed::KeyDown(MouseLeft);
    }
};

TEST_F(InputTest, GesturesShorterThanAFrameShowEveryPhase) {
    for (int tap = 0; tap < 2; ++tap) {
        InputFeed::FingerDown(77, {10, 10});
        InputFeed::FingerUp(77);
    }
    // Four events in one batch still take four frames, so neither tap is lost.
    EXPECT_EQ(Play(5), "B E B E -");

    PressAt({100, 100});
    InputFeed::MouseMove({130, 100});
    InputFeed::MouseMove({150, 110});
    InputFeed::KeyUp(MouseLeft);
    InputFeed::MouseMove({900, 900});
    EXPECT_EQ(Play(1), "B");
    EXPECT_EQ(Input::TouchAt(0).position, Vec2(100, 100));
    EXPECT_TRUE(Input::Pressed(MouseLeft));
    EXPECT_EQ(Play(1), "M");
    // Both moves merge into one: (150, 110) - (100, 100).
    EXPECT_EQ(Input::TouchAt(0).delta, Vec2(50, 10));
    EXPECT_EQ(Play(2), "E -");
    // The cursor went on to (900, 900) after the release, but the reported position stays where
    // the finger lifted.
    EXPECT_EQ(Input::MousePosition(), Vec2(150, 110));
}

TEST_F(InputTest, RealFingersKeepTheirIdsAndAreCancelledWithTheFocus) {
    InputFeed::FingerDown(50, {10, 10});
    InputFeed::FingerDown(40, {20, 20});
    InputFeed::FingerUp(50);
    InputFeed::FingerDown(60, {30, 30});
    InputFeed::ReleaseAll();
    // The release of everything was queued too, so the earlier touches still play out first.
    EXPECT_EQ(Play(3), "BB ES SB");
    // Finger 40 took id 1 and keeps it, though it is now first in the list. Finger 60 gets id 0,
    // freed by finger 50.
    EXPECT_EQ(Input::TouchAt(0).fingerId, 1);
    EXPECT_EQ(Input::TouchAt(1).fingerId, 0);
    EXPECT_EQ(Play(2), "CC -");
}

TEST_F(InputTest, TheSecondFingerLandsLaterAndApartAndLiftsFirst) {
    for (const KeyCode second : {MouseRight, Space}) {
        PressAt({100, 100});
        InputFeed::KeyDown(second);
        InputFeed::MouseMove({105, 100});
        // Five pixels are too few: the second finger waits until the cursor is well away from the
        // first.
        EXPECT_EQ(Play(3), "B S S");
        EXPECT_FALSE(Input::Held(second));

        InputFeed::MouseMove({100, 200});
        EXPECT_EQ(Play(1), "SB");
        InputFeed::KeyUp(MouseLeft);
        InputFeed::MouseMove({300, 200});
        // The left button is up, but the first finger stays down while the second is there. Only
        // the second follows the cursor.
        EXPECT_EQ(Play(2), "SS SM");
        EXPECT_EQ(Input::TouchAt(1).position - Input::TouchAt(0).position, Vec2(200, 100));

        InputFeed::KeyUp(second);
        // The second lifts a frame before the first, which also leaves no touch for the next round
        // of the loop.
        EXPECT_EQ(Play(3), "SE E -");
    }
}

TEST_F(InputTest, AfterATurnTheFirstFingerRejoinsTheCursorWithoutAJump) {
    PressAt({100, 100});
    InputFeed::KeyDown(MouseRight);
    InputFeed::MouseMove({300, 100});
    InputFeed::KeyUp(MouseRight);
    // The first finger stayed at (100, 100) during the turn, so it is now 200 pixels from the
    // cursor.
    EXPECT_EQ(Play(5), "B S SB SE S");
    for (float y = 110; y <= 600; y += 10) {
        InputFeed::MouseMove({300, y});
        RunFrames();
        // The cursor moves 10 a frame; the margin up to 15 lets the finger close the gap gradually
        // over 50 frames but not jump.
        ASSERT_LT(Length(Input::TouchAt(0).delta), 15);
    }
    EXPECT_EQ(Input::TouchAt(0).position, Vec2(300, 600));
}

TEST_F(InputTest, TheSecondFingerPressesAHoldControlButNoOtherElement) {
    PlaceOnTheRight(PointerSurface::Interface);
    PressAt({100, 100});
    InputFeed::KeyDown(MouseRight);
    InputFeed::MouseMove({1100, 100});
    // The button is held over the interface, so no second finger lands there.
    EXPECT_EQ(Play(4), "B S S S");

    PlaceOnTheRight(PointerSurface::HoldControl);
    InputFeed::MouseMove({900, 100});
    EXPECT_EQ(Play(1), "SB");
    InputFeed::MouseMove({1100, 100});
    // On reaching the control the finger lifts and lands again, so that the control receives a
    // press of its own.
    EXPECT_EQ(Play(3), "SE SB SS");
    EXPECT_EQ(Input::TouchAt(1).position, Vec2(1100, 100));
}

TEST_F(InputTest, TheWheelPinchesOffTheScreenAndScrollsOverAList) {
    PlaceOnTheRight(PointerSurface::List);
    Input::Hooks().wheelNotchPixels = [] { return 100.0f; };
    const auto spread = [] { return Distance(Input::TouchAt(0).position, Input::TouchAt(1).position); };
    InputFeed::Wheel(-3);
    EXPECT_EQ(Play(1), "BB");
    // The pinch is played far outside the window, where it cannot touch anything visible.
    EXPECT_LT(Input::MousePosition().x, -10'000);
    // A notch spent on a pinch must not scroll as well.
    EXPECT_EQ(Input::Wheel(), 0);
    const float start = spread();
    ASSERT_TRUE(RunUntil([] { return Input::TouchAt(1).IsLifted(); }, 0.5f));
    // Three notches of 100 pixels bring the fingers together by 300.
    EXPECT_NEAR(spread() - start, -300, 0.1f);
    EXPECT_EQ(Play(2), "E -");
    EXPECT_EQ(Input::MousePosition(), Vec2(0));

    InputFeed::MouseMove({1100, 100});
    InputFeed::Wheel(2);
    EXPECT_EQ(Play(1), "-");
    EXPECT_EQ(Input::Wheel(), 2);
}

TEST_F(InputTest, AClickCutsAPinchShortAndIsNotLost) {
    InputFeed::Wheel(5);
    EXPECT_EQ(Play(2), "BB SM");
    PressAt({40, 50});
    InputFeed::KeyUp(MouseLeft);
    // The pinch lifts its fingers one after the other, and only then does the click begin.
    EXPECT_EQ(Play(5), "SE E B E -");
    EXPECT_EQ(Input::MousePosition(), Vec2(40, 50));
}

TEST_F(InputTest, AKeyTapsWithFourFingers) {
    InputFeed::KeyDown(F4);
    // Nothing releases the key here: the fingers lift by themselves in the next frame.
    EXPECT_EQ(Play(3), "BBBB EEEE -");
}

TEST_F(InputTest, WithoutTouchTheMouseIsAMouse) {
    Input::SetMode(InputMode::Mouse);
    InputFeed::MouseMove({5, 6});
    InputFeed::Wheel(1);
    InputFeed::KeyDown(MouseRight);
    InputFeed::KeyDown(Space);
    InputFeed::KeyUp(MouseRight);
    EXPECT_EQ(Play(1), "-");
    // Press and release came in the same frame, yet the press is shown first and the release in a
    // later frame.
    EXPECT_TRUE(Input::Pressed(MouseRight) && Input::Held(MouseRight));
    EXPECT_EQ(Input::Wheel(), 1);
    EXPECT_EQ(Input::MousePosition(), Vec2(5, 6));
    ASSERT_TRUE(RunUntil([] { return Input::Released(MouseRight); }, 0.1f));

    Input::IgnoreThisFrame();
    EXPECT_FALSE(Input::Held(Space));
    RunFrames();
    // Ignoring lasts one frame and does not forget that the key is down.
    EXPECT_TRUE(Input::Held(Space));
}

TEST_F(InputTest, ATextFieldSwallowsHotkeysButNotEscape) {
    Input::Hooks().isTyping = [] { return true; };
    InputFeed::KeyDown(LeftShift);
    InputFeed::KeyDown(G);
    InputFeed::Text("G");
    InputFeed::KeyDown(Escape);
    RunFrames();
    EXPECT_FALSE(Input::Pressed(G));
    EXPECT_TRUE(Input::Pressed(Escape));
    // Shift, G, the text and Escape: the typing record keeps even the keys withheld from hotkeys.
    ASSERT_EQ(Input::Typed().size(), 4u);
    EXPECT_TRUE(Input::Typed()[1].key == G && Input::Typed()[1].shift);
    EXPECT_EQ(Input::Typed()[2].text, "G");
}

TEST_F(InputTest, WindowEventsArriveInPixelsFromTheBottomLeft) {
    const auto feed = [](const SDL_Event& event) { FeedSdlEvent(event, {2000, 1000}, 2); };
    // SDL makes up this mouse event from a touch. Counting it as well would give three touches
    // instead of two.
    feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    feed({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50}});
    feed({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 9, .x = 0.25f, .y = 0.25f}});
    feed({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_LSHIFT}}});
    EXPECT_EQ(Play(1), "BB");
    // SDL measures fingers as fractions from the top left: 0.25 * 2000 = 500 and 1000 - 0.25 *
    // 1000 = 750.
    EXPECT_EQ(Input::TouchAt(0).position, Vec2(500, 750));
    // Two pixels per window unit, taken at the unit's middle: 100.5 * 2 = 201 and 1000 - 50.5 * 2
    // = 899.
    EXPECT_EQ(Input::TouchAt(1).position, Vec2(201, 899));
    EXPECT_TRUE(Input::Held(LeftShift));
}

} // namespace
} // namespace yard
