/*
 * Keeps the signals of a run in a registry and lends each a pooled set for its path. The
 * registry's own handles keep a signal's state alive until DisposeIdleSignals finds it idle and
 * returns its set.
 */
#include "devices/activation/UseSignal.h"

#include "engine/core/PerRun.h"

namespace yard {

struct UseSignal::Registry {
    std::vector<UseSignal> activeSignalSet;
    TraversalSetPool traversalSetPool{kMaximumPropagations};
};

UseSignal::UseSignal() : _state(std::make_shared<State>()) {
    Registry& registry = PerRun<Registry>();
    _state->path = registry.traversalSetPool.RequestObject();
    registry.activeSignalSet.push_back(*this);
}

UseSignal::UseSignal(Object& origin, Channel channel) : UseSignal(false, channel) {
    _state->path->insert(&origin);
}

void UseSignal::Begin(bool direct, Channel channel) {
    _state->direct = direct;
    _state->channel = channel;
    _state->traversedCount = 1;
}

// The reference is to a pooled set, so it must not be kept past a clean-up.
const TraversalSet& UseSignal::Path() const {
    static const TraversalSet kEmpty;
    return HasPath() ? *_state->path : kEmpty;
}

UseSignal UseSignal::Branch(Object& object) const {
    NoteActivity();
    UseSignal branch;
    State& state = *branch._state;
    *state.path = Path();
    // The path is a copy, so branches of one signal do not see each other's objects.
    state.path->insert(&object);
    state.traversedCount = Traversed() + 1;
    state.channel = GetChannel();
    state.identity = Identity();
    return branch;
}

int UseSignal::CurrentlyActiveSignals() {
    return PerRun<Registry>().traversalSetPool.AmountInUse();
}

void UseSignal::DisposeIdleSignals() {
    auto& signals = PerRun<Registry>().activeSignalSet;
    for (const UseSignal& signal : signals) {
        State& state = *signal._state;
        // Activity starts at 0 and the earlier reading at -1, so a new signal outlasts its first
        // clean-up; unused, it goes at the second.
        if (state.previousActivityIntensity == state.activityIntensity) signal.Dispose();
        state.previousActivityIntensity = state.activityIntensity;
    }
    std::erase_if(signals, [](const UseSignal& signal) { return !signal.HasPath(); });
}

void UseSignal::Dispose() const {
    // The set is about to serve another signal, so those who still hold this one must not see it any more.
    const std::shared_ptr<TraversalSet> path = std::move(_state->path);
    // Emptied before its return, or the next signal would start with these objects.
    path->clear();
    PerRun<Registry>().traversalSetPool.ReturnToPool(path);
}

} // namespace yard
