/*
 * Shoots the shrapnel of explosions through one bullet emitter, which is set up on creation and
 * reached through the static instance. Each request starts its own routine, which waits and then
 * fires the pieces one after another from the given point.
 */
#include "devices/explosives/GlobalShrapnelEmitter.h"

#include "engine/async/Routine.h"
#include "engine/core/Random.h"

namespace yard {

namespace {

constexpr unsigned kShrapnelIterations = 16;
constexpr float kShrapnelRicochetChance = 4;
constexpr float kShrapnelReach = 30;

} // namespace

void GlobalShrapnelEmitter::Describe(TypeBuilder<GlobalShrapnelEmitter>& type) {
    type.Field("cartridge", &GlobalShrapnelEmitter::cartridge);
    type.Field("layersToHit", &GlobalShrapnelEmitter::layersToHit);
    type.Field("waterLayer", &GlobalShrapnelEmitter::waterLayer);
}

void GlobalShrapnelEmitter::OnCreate() {
    FiringEmitter& emitter = firingEmitter.emplace(*this, cartridge);
    emitter.renderTracersIfTraversal = false;
    emitter.doTraversal = true;
    emitter.maxBallisticsIterations = kShrapnelIterations;
    emitter.ricochetChanceMultiplier = kShrapnelRicochetChance;
    emitter.waterLayer = waterLayer;
    emitter.layersToHit = layersToHit;
    emitter.maxTotalDistance = kShrapnelReach;
    instance = this;
}

void GlobalShrapnelEmitter::OnDestroy() {
    if (firingEmitter) firingEmitter->Dispose();
    // Clears the instance only if it is still this one, so a successor that has already registered
    // itself stays reachable.
    if (instance == this) instance = nullptr;
}

void GlobalShrapnelEmitter::EmitShrapnel(Vec2 position, int amount) {
    StartRoutine(Scatter(position, amount));
}

// The bomb's own colliders are switched off by the end of the frame, and gone from the simulation after the step.
Routine GlobalShrapnelEmitter::Scatter(Vec2 position, int amount) {
    co_await Wait::EndOfFrame();
    co_await Wait::NextStep();
    // Tested after the waits, because the emitter may have changed while the routine slept. An
    // amount of 0 or less fires nothing.
    if (!firingEmitter) co_return;
    for (int piece = 0; piece < amount; ++piece) firingEmitter->Emit(position, Random::InsideUnitCircle());
}

} // namespace yard
