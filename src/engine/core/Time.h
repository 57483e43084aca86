#pragma once

namespace yard {

/// The game's clocks, in seconds. Only the engine advances them.
class Time {
public:
    static constexpr float kStep = 0.02f;
    /// A slower frame counts as this long.
    static constexpr float kMaxFrame = 1.0f / 3.0f;

    /// The scaled length of this frame; inside a physics step, the step's length.
    static float Delta() { return _state.inStep ? kStep : _state.delta; }
    static float UnscaledDelta() { return _state.unscaledDelta; }
    static float SmoothDelta() { return _state.smoothDelta; }
    /// Scaled time since the start; inside a physics step, that step's time.
    static float Now() { return static_cast<float>(Precise()); }
    static double Precise() { return _state.inStep ? _state.stepTime : _state.now; }
    /// The time of the latest physics step.
    static float StepTime() { return static_cast<float>(_state.stepTime); }
    /// Time since the start, whatever the scale. It advances once a frame, and is simulated in tests.
    static float Unscaled() { return static_cast<float>(_state.unscaled); }
    static double PreciseUnscaled() { return _state.unscaled; }
    /// Scaled time since the last scene load that replaced all others.
    static float SinceLevelLoad() { return static_cast<float>(Precise() - _state.levelLoad); }
    /// How far the frame lies past the latest physics step, 0..1.
    static float StepFraction() { return static_cast<float>((_state.now - _state.stepTime) / kStep); }
    static bool InStep() { return _state.inStep; }
    static int FrameCount() { return _state.frameCount; }

    static float Scale() { return _state.scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale) { _state.scale = scale > 0 ? scale : 0; }

private:
    friend class Engine;
    friend class Scenes;

    struct State {
        double now = 0, stepTime = 0, unscaled = 0, levelLoad = 0;
        float delta = 0, unscaledDelta = 0, smoothDelta = 0, scale = 1;
        int frameCount = 0;
        bool inStep = false;
    };
    static State _state;
};

} // namespace yard
