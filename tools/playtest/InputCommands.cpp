/*
 * Turns script commands into raw events on InputFeed for fingers, keys, text and the mouse. The
 * touch commands are all built from PutDown, Slide and Lift, which share a record of where each
 * finger was last put, so a finger has to go down before it can move. Arguments are taken from
 * left to right, and each command lets the input settle after its events.
 */
#include "engine/input/InputFeed.h"
#include "engine/input/KeyCode.h"
#include "engine/reflect/TypeBuilder.h"
#include "playtest/Playtest.h"

namespace yard {

namespace {

constexpr float kDefaultDragSeconds = 0.5f;
constexpr int kTapFrames = 3;

/// Where each finger was last put.
struct FingerPlaces {
    std::map<int, Vec2> byFinger;
};

void PutDown(Playtest& playtest, int finger, Vec2 point) {
    InputFeed::FingerDown(finger, PerRun<FingerPlaces>().byFinger[finger] = point);
    playtest.SettleInput();
}

void Slide(Playtest& playtest, int finger, Vec2 target, float seconds) {
    // Throws std::out_of_range for a finger that was never put down. It is a reference so that the
    // record follows the finger, and start is a copy because place changes at each step.
    Vec2& place = PerRun<FingerPlaces>().byFinger.at(finger);
    const Vec2 start = place;
    // At least one frame, so that a move of zero seconds is a single jump to the target.
    const int frames = std::max(1, RoundToInt(seconds / Playtest::kFrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // The last fraction is frames / frames, exactly 1, so the finger ends on the target. With
        // 4 frames it passes a quarter, a half and three quarters of the way first.
        InputFeed::FingerMove(finger,
                              place = Lerp(start, target, static_cast<float>(frame) / static_cast<float>(frames)));
        playtest.RunFrames();
    }
}

void Lift(Playtest& playtest, int finger) {
    InputFeed::FingerUp(finger);
    playtest.SettleInput();
    playtest.RunFrames();
}

void Finger(Playtest& playtest, Arguments& arguments) {
    const int finger = RoundToInt(arguments.Number());
    if (arguments.Take("up")) return Lift(playtest, finger);
    if (arguments.Take("down")) return PutDown(playtest, finger, playtest.ReadPoint(arguments));
    if (!arguments.Take("move")) throw std::invalid_argument("expected down, move or up");
    const Vec2 target = playtest.ReadPoint(arguments);
    Slide(playtest, finger, target, arguments.NumberOr(0));
}

void Tap(Playtest& playtest, Arguments& arguments) {
    PutDown(playtest, 0, playtest.ReadPoint(arguments));
    // Keeps the finger down for a few frames, so that touch and lift do not fall into the same
    // one.
    playtest.RunFrames(kTapFrames);
    Lift(playtest, 0);
}

void Drag(Playtest& playtest, Arguments& arguments) {
    PutDown(playtest, 0, playtest.ReadPoint(arguments));
    const Vec2 target = playtest.ReadPoint(arguments);
    Slide(playtest, 0, target, arguments.NumberOr(kDefaultDragSeconds));
    Lift(playtest, 0);
}

void Key(Playtest& playtest, Arguments& arguments) {
    const std::optional<KeyCode> key = ParseKeyCode(arguments.Word());
    if (!key) throw std::invalid_argument("no such key");
    // With neither word the key goes down and up before the input settles; with down it stays held
    // until a later up.
    const bool onlyDown = arguments.Take("down"), onlyUp = arguments.Take("up");
    if (!onlyUp) InputFeed::KeyDown(*key);
    if (!onlyDown) InputFeed::KeyUp(*key);
    playtest.SettleInput();
}

} // namespace

void AddInputCommands(PlaytestCommands& commands) {
    commands.insert(
        commands.end(),
        {
            {"tap", "POINT", "A short touch; give an interface element's name to press it.", Tap},
            {"drag", "POINT POINT [SECONDS]", "Touches, slides and lifts.", Drag},
            {"finger", "N down POINT | N move POINT [SECONDS] | N up", "One finger of several.", Finger},
            {"key", "KEY [down|up]", "Presses and releases a key, or MouseLeft, MouseRight, MouseMiddle.", Key},
            {"type", "TEXT", "Types into the focused field.",
             [](Playtest& p, Arguments& a) {
                 InputFeed::Text(a.Word());
                 p.SettleInput();
             }},
            {"mouse", "POINT", "Moves the mouse.",
             [](Playtest& p, Arguments& a) {
                 InputFeed::MouseMove(p.ReadPoint(a));
                 p.SettleInput();
             }},
            {"wheel", "NOTCHES", "Turns the mouse wheel.",
             [](Playtest& p, Arguments& a) {
                 InputFeed::Wheel(a.Number());
                 p.SettleInput();
             }},
        });
}

} // namespace yard
