#include "devices/activation/ContinuouslyUsing.h"

#include "devices/activation/IntTransition.h"
#include "devices/activation/UseSignal.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

constexpr int kMaxCyclesPerFrame = 4;
constexpr float kCleanupIntervalSeconds = 1;

void ForEachTracker(void (IntTransition::*update)()) {
    // Counters at rest stay so under either update, so only the objects that left their rest are visited.
    if (World* world = World::main.Get()) {
        world->VisitContinuouslyUsed([update](PhysicalBeh& object) {
            for (IntTransition& tracker : object.continuousActivationTracker) (tracker.*update)();
        });
    }
}

} // namespace

ContinuouslyUsing::ContinuouslyUsing() {
    _activationSignalProcessor.SetRateHz(kRateHz);
    _activationSignalProcessor.maxCycles = kMaxCyclesPerFrame;
}

ContinuouslyUsing::~ContinuouslyUsing() {
    if (_instance == this) _instance = nullptr;
}

void ContinuouslyUsing::LateTick() {
    ForEachTracker(&IntTransition::UpdatePreviousValue);
    RunCycles();
    CleanUpSignals();
}

void ContinuouslyUsing::RunCycles() {
    _canProcessContinuousSignals = true;
    for (int left = _activationSignalProcessor.CalculateCycleCount(Time::Delta()); left > 0; --left) {
        onContinuousUpdate(_activationSignalProcessor.intervalSeconds);
        // Only every other cycle, so that a sender may miss one without its use ending.
        if (_oscillation++ % 2 == 0) ForEachTracker(&IntTransition::Decay);
    }
    _canProcessContinuousSignals = false;
}

void ContinuouslyUsing::CleanUpSignals() {
    _cleanupTimer += Time::Delta();
    if (_cleanupTimer <= kCleanupIntervalSeconds) return;
    _cleanupTimer = 0;
    UseSignal::DisposeIdleSignals();
}

} // namespace yard
