/*
 * Keeps a count of continuous use for each activation channel and answers whether use is on, was
 * on, has just begun or has just ended. UseContinuous raises a channel's tracker, and the four
 * queries read it through TestUse, each with its own small predicate. ForceSendUse takes another
 * way: it broadcasts a use signal on every channel and leaves the trackers alone.
 */
#include <algorithm>

#include "devices/activation/IntTransition.h"
#include "devices/activation/UseSignal.h"
#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "world/ItemRoot.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

constexpr float kHaltDelaySeconds = 0.016f;

bool IsOn(const IntTransition& t) {
    return t.value > 0;
}
bool WasOn(const IntTransition& t) {
    return t.previousValue > 0;
}
// True only on the step up from zero: 0 to 2 is a start, 1 to 2 is not.
bool Started(const IntTransition& t) {
    return t.value > 0 && t.previousValue == 0;
}
bool Stopped(const IntTransition& t) {
    return t.value == 0 && t.previousValue > 0;
}

} // namespace

void PhysicalBeh::UseContinuous(const UseSignal& signal) {
    const std::size_t channel = signal.GetChannel();
    // An unknown channel throws here, while TestUse just answers false for it.
    if (channel >= continuousActivationTracker.size()) {
        throw std::out_of_range("No continuous-use tracker for channel " + std::to_string(channel));
    }
    continuousActivationTracker[channel].Increment();
    if (World* world = World::main.Get()) world->NoteContinuousUse(*this);
}

// The previous values must be zero too: a tracker that went from 1 to 0 still has a stop to
// report.
bool PhysicalBeh::IsContinuousUseAtRest() const {
    return std::ranges::all_of(continuousActivationTracker, [](const IntTransition& tracker) {
        return tracker.value == 0 && tracker.previousValue == 0 && tracker.previousValueFixed == 0;
    });
}

// Without a channel, one match is enough, so a start and a stop can both be true when they fall on
// different channels.
bool PhysicalBeh::TestUse(std::optional<Channel> channel, bool (*test)(const IntTransition&)) const {
    if (channel) return *channel < continuousActivationTracker.size() && test(continuousActivationTracker[*channel]);
    for (const Channel each : UseSignal::kAllChannels) {
        if (each < continuousActivationTracker.size() && test(continuousActivationTracker[each])) return true;
    }
    return false;
}

bool PhysicalBeh::IsBeingUsedContinuously(std::optional<Channel> channel) const {
    return TestUse(channel, &IsOn);
}

bool PhysicalBeh::WasBeingUsedContinuously(std::optional<Channel> channel) const {
    return TestUse(channel, &WasOn);
}

bool PhysicalBeh::StartedBeingUsedContinuously(std::optional<Channel> channel) const {
    return TestUse(channel, &Started);
}

bool PhysicalBeh::StoppedBeingUsedContinuously(std::optional<Channel> channel) const {
    return TestUse(channel, &Stopped);
}

void PhysicalBeh::ForceSendUse() {
    SceneObject& root = ItemRoot(Owner());
    for (const Channel channel : UseSignal::kAllChannels) Owner().Broadcast(Messages::kUse, UseSignal(root, channel));
}

Routine PhysicalBeh::HaltNextPropagation() {
    co_await Wait::Seconds(kHaltDelaySeconds);
    HaltPropagation();
}

} // namespace yard
