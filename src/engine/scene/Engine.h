#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace yard {

/// The points of a frame that modules and services can join, in the order they come.
enum class Phase {
    Poll,  ///< The system's events and answers are collected.
    Input, ///< The state of fingers and keys for this frame is settled. Calls posted by other threads follow.
    Start, ///< Before the components' pending OnStart.
    // Once per physics step:
    Step,     ///< Before the components' OnStep.
    Simulate, ///< The solver and its contact hooks. Wait::NextStep follows.
    // Once per frame:
    Interpolate, ///< Bodies are placed for drawing.
    Pointer,     ///< The interface answers the fingers.
    Frame,       ///< Before the components' OnFrame, which the timed waits follow.
    AfterFrame,
    Animate,        ///< Tweens and animators.
    LateFrame,      ///< Before the components' OnLateFrame.
    AfterLateFrame, ///< Destruction follows.
    Layout,
    Effects, ///< Particles, trails, video and sound.
    Draw,
    EndOfFrame, ///< After Wait::EndOfFrame. Destruction follows once more.
};

struct EngineConfig {
    /// Searched in order for resources.
    std::vector<std::filesystem::path> assetFolders;
    /// Where the player's files live.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    /// Frames do not follow the wall clock (tests, tools): use no real window or sound card, and let each frame
    /// begin by waiting for the workers, so that a run repeats exactly.
    bool simulated = false;
    /// Files, by name below an asset folder ("Prefabs/Box.json"), that the run behaves as if no folder had.
    std::vector<std::string> hiddenAssets;
};

/// One run of the engine, from construction to destruction; there is one at a time. Its modules (physics, input,
/// drawing) are PerRun objects that join the phases they need when they are first used.
class Engine {
public:
    explicit Engine(EngineConfig config);
    /// Quits, waits for the workers, destroys all objects and then the PerRun objects.
    ~Engine();
    Engine(const Engine&) = delete;

    /// Throws if no engine runs.
    static Engine& Current();
    /// False from the moment it begins to quit.
    static bool IsRunning();
    static const EngineConfig& Config() { return Current()._config; }
    static Event<>& On(Phase phase) { return Current()._phases[static_cast<std::size_t>(phase)]; }
    /// The folder of content that belongs to this program, found from where the program lies.
    static std::filesystem::path ShippedFolder(std::string_view name);

    void RunFrame(float realSeconds);

    /// Only changes are passed on: to the components' hooks, then to the events below.
    void SetFocused(bool focused);
    void SetVisible(bool visible);
    bool IsFocused() const { return _focused; }
    bool IsVisible() const { return _visible; }
    /// Tells everyone the current focus again; for the one announcement after start-up.
    void AnnounceFocus();

    /// Asks whoever runs the frames to stop.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    Event<bool> focusChanged;
    Event<bool> visibilityChanged;
    /// After the components' OnQuit, while everything still exists.
    Event<> quitting;

private:
    void AdvanceClocks(float realSeconds);
    void RunSteps();
    void StartPending();
    void Raise(Phase phase) { _phases[static_cast<std::size_t>(phase)](); }

    EngineConfig _config;
    std::array<Event<>, static_cast<std::size_t>(Phase::EndOfFrame) + 1> _phases;
    bool _focused = true;
    bool _visible = true;
    bool _quitRequested = false;
    bool _running = true;
};

} // namespace yard
