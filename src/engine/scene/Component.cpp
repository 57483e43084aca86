/*
 * Carries out the parts of a component that need its owner or the lifecycle: switching it on and
 * off, starting and stopping routines, and passing hook changes on to Lifecycle.
 */
#include "engine/scene/Component.h"

#include "engine/async/Routine.h"
#include "engine/core/Slabs.h"
#include "engine/scene/Lifecycle.h"

namespace yard {

namespace {

Slabs& ComponentSlabs() {
    // Never destroyed: components of static objects may outlive every other static.
    static auto* slabs = new Slabs;
    return *slabs;
}

} // namespace

YARD_SLAB_ALLOCATED(Component, ComponentSlabs())

Component::~Component() = default;

const std::string& Component::ObjectName() const {
    return _owner->Name();
}

void Component::SetEnabled(bool enabled) {
    // Before creation or after the end only the flag changes; setting the same value again does
    // nothing.
    if (std::exchange(_enabled, enabled) != enabled && _created && !_ended) Lifecycle::Get().Reconcile(*this);
}

bool Component::IsPendingDestroy() const {
    return _doomed || _owner->IsPendingDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->ActiveInHierarchy() || _ended) return {};
    if (!_routinesStopped) _routinesStopped = std::make_shared<bool>(false);
    return std::move(routine).Start(Identity(), _routinesStopped);
}

void Component::StopAllRoutines() {
    // Routines started since the last stop share this flag. Moving it out gives later ones a fresh
    // flag, so they are not stopped too.
    if (const auto stopped = std::move(_routinesStopped)) *stopped = true;
}

void Component::RestHook(Hook hook) {
    Lifecycle::Rest(*this, hook);
}

void Component::ResumeHook(Hook hook) {
    Lifecycle::Get().Resume(*this, hook);
}

void Component::Unhook(Hook hook) {
    Lifecycle::RecordUnhandled(*this, hook);
}

} // namespace yard
