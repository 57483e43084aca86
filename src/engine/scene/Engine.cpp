/*
 * Drives one run: the constructor sets up the shared state, RunFrame carries each frame through
 * its phases, and the destructor takes things down in order. A frame first moves the clocks, then
 * handles input, runs the physics steps that have fallen due, and goes on to the per-frame hooks
 * and drawing. Modules are reached through the phase events, components through Lifecycle's hooks
 * and waiting routines through the Wait queues. AdvanceClocks and RunSteps share the clocks in
 * Time::_state.
 */
#include "engine/scene/Engine.h"

#include "engine/async/Wait.h"
#include "engine/async/Workers.h"
#include "engine/core/LargePages.h"
#include "engine/core/Random.h"
#include "engine/scene/Lifecycle.h"

namespace yard {

namespace {

Engine* current = nullptr;

constexpr float kDeltaSmoothing = 0.2f;
/// Keeps rounding from putting off a step that is exactly due.
constexpr double kStepTolerance = 1e-7;

} // namespace

Engine::Engine(EngineConfig config) : _config(std::move(config)) {
    if (current) throw std::logic_error("An engine is already running");
    BackHeapWithLargePages();
    std::error_code ignored; // Whoever writes there reports the failure.
    std::filesystem::create_directories(_config.dataFolder, ignored);

    current = this;
    Time::_state = {};
    MainThread::Claim();
    Log::SetFilter(LogLevel::Info);
    Random::Seed(_config.seed);
    Lifecycle::Get();
}

Engine::~Engine() {
    // Cleared before the first hook, so that code called while quitting already sees IsRunning()
    // as false.
    _running = false;
    Lifecycle::Get().RunHook(Hook::Quit);
    quitting();
    Workers::Drain();
    detail::Fiber::AbandonAll();
    Lifecycle::Get().DestroyEverything();

    // Destroying may have started more work.
    Workers::Drain();
    MainThread::DropPosted();
    detail::Fiber::AbandonAll();
    detail::EndRun();
    Workers::Drain();
    MainThread::DropPosted();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

bool Engine::IsRunning() {
    return current && current->_running;
}

std::filesystem::path Engine::ShippedFolder(std::string_view name) {
    // Two folders up from the program: for /opt/game/bin/run this gives /opt/game/share/<name>.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / name;
}

void Engine::RunFrame(float realSeconds) {
    Lifecycle& lifecycle = Lifecycle::Get();
    if (_config.simulated) Workers::Drain();
    AdvanceClocks(realSeconds);

    Raise(Phase::Poll);
    Raise(Phase::Input);
    MainThread::RunPosted();
    StartPending();
    RunSteps();

    Raise(Phase::Interpolate);
    Raise(Phase::Pointer);
    StartPending();
    Raise(Phase::Frame);
    lifecycle.RunHook(Hook::Frame);
    Wait::ResumeDue(Wait::Queue::Frame);
    Raise(Phase::AfterFrame);
    Raise(Phase::Animate);

    StartPending();
    Raise(Phase::LateFrame);
    lifecycle.RunHook(Hook::LateFrame);
    Raise(Phase::AfterLateFrame);
    lifecycle.DestroyDoomed();

    Raise(Phase::Layout);
    Raise(Phase::Effects);
    Raise(Phase::Draw);
    Wait::ResumeDue(Wait::Queue::EndOfFrame);
    Raise(Phase::EndOfFrame);
    lifecycle.DestroyDoomed();
}

void Engine::StartPending() {
    Raise(Phase::Start);
    Lifecycle::Get().StartPending();
}

void Engine::AdvanceClocks(float realSeconds) {
    Time::State& time = Time::_state;
    time.unscaledDelta = realSeconds;
    // The cap comes before the scale, so one long stall cannot bring on a flood of steps;
    // `unscaled` still counts the full time.
    time.delta = std::min(realSeconds, Time::kMaxFrame) * time.scale;
    // The first frame has nothing to blend with and sets the value outright. Afterwards a fifth of
    // the difference is taken: from 0.010, a delta of 0.020 gives 0.012.
    time.smoothDelta = time.frameCount == 0 ? time.delta : Lerp(time.smoothDelta, time.delta, kDeltaSmoothing);
    time.unscaled += realSeconds;
    time.now += time.delta;
    ++time.frameCount;
}

void Engine::RunSteps() {
    Time::State& time = Time::_state;
    // A frame may run no step or several. If a step were 0.02, `now` 0.05 and `stepTime` 0, two
    // steps would run and 0.01 would carry over to the next frame.
    while (time.stepTime + Time::kStep <= time.now + kStepTolerance) {
        time.stepTime += Time::kStep;
        time.inStep = true;
        Raise(Phase::Step);
        Lifecycle::Get().RunHook(Hook::Step);
        Raise(Phase::Simulate);
        Wait::ResumeDue(Wait::Queue::Step);
        time.inStep = false;
        // What a step has enabled gets its OnStart before the next step begins.
        StartPending();
    }
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) AnnounceFocus();
}

void Engine::AnnounceFocus() {
    Lifecycle::Get().RunHook(Hook::Focus, _focused);
    focusChanged(_focused);
}

void Engine::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) == visible) return;
    Lifecycle::Get().RunHook(Hook::Visibility, visible);
    visibilityChanged(visible);
}

} // namespace yard
