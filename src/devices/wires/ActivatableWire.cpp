/*
 * Relays uses between the objects at the wire's ends, along two paths that share the check in
 * Accepts and the delay of the first end. Single uses come from either emitter or by message, and
 * RelayOnce hands them to an end the signal has not visited. Held uses wait in _toSendOut until
 * the clock ContinuouslyUsing calls OnContinuousUpdate, which passes them to the second end.
 * Created subscribes to the emitters and the clock, and OnDestroy has to undo both.
 */
#include "devices/wires/ActivatableWire.h"

#include "devices/activation/ActivationEmmiter.h"
#include "devices/activation/ContinuouslyUsing.h"
#include "engine/async/Wait.h"
#include "engine/core/PerRun.h"
#include "engine/render/LineRenderer.h"
#include "interaction/legacy_ui/NotificationControllerBehaviour.h"
#include "interaction/legacy_ui/UISoundBehaviour.h"
#include "world/ItemRoot.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

constexpr float kLineWidth = 0.05f;

/// Tells the player that signals are being refused, without adding to the flood.
class OverloadWarning {
public:
    void Raise() {
        constexpr float kSecondsBetweenTexts = 1;
        constexpr float kQuietSecondsBeforeSound = 10;
        // Level time starts again with each visit to the sandbox, so the last warning may lie ahead.
        const float since = std::abs(Time::SinceLevelLoad() - _lastWarningTime);
        // The gap counts from the last text shown, so a steady flood repeats the text but not the
        // sound: texts at 0 and 1.1 s bring one sound, and only a gap of more than 10 s brings the
        // next.
        if (since <= kSecondsBetweenTexts) return;
        if (since > kQuietSecondsBeforeSound && UISoundBehaviour::main) UISoundBehaviour::main->Warning();
        NotificationControllerBehaviour::Show("<color=#ff7000>Too many activation signals!</color>");
        _lastWarningTime = Time::SinceLevelLoad();
    }

private:
    float _lastWarningTime = -1000;
};

bool RefuseWithWarning() {
    PerRun<OverloadWarning>().Raise();
    return false;
}

} // namespace

void ActivatableWire::Describe(TypeBuilder<ActivatableWire>& type) {
    type.Base<TwoWayWireBase>();
    type.Field("color", &ActivatableWire::color);
    type.Field("channel", &ActivatableWire::channel);
    type.Field("canBreak", &ActivatableWire::canBreak);
    type.Method(Messages::kUse, &ActivatableWire::Use);
    type.Method(Messages::kUseContinuous, &ActivatableWire::UseContinuous);
    type.Method(Messages::kIsolatedActivation, &ActivatableWire::IsolatedActivation);
    type.Method(Messages::kIsolatedContinuousActivation, &ActivatableWire::IsolatedContinuousActivation);
}

void ActivatableWire::Created() {
    BindEmitters();
    SetThickness(kLineWidth);
    Line()->properties.SetColor("_GlowColour", color);
    // Slice sets this buffer to 0, but only OnStep passes it on and only if canBreak is set, so an
    // unbreakable wire ignores the cut.
    _breakForceBuffer = canBreak ? currentBreakingForce : kInfinity;
    untypedJoint->SetBreakForce(_breakForceBuffer);
    Required(ContinuouslyUsing::Instance()).onContinuousUpdate += {this, &ActivatableWire::OnContinuousUpdate};
}

void ActivatableWire::BindEmitters() {
    if (!physicalBeh || !otherPhysicalBeh) return;
    auto* first = physicalBeh->GetComponent<ActivationEmmiter>();
    auto* second = otherPhysicalBeh->GetComponent<ActivationEmmiter>();
    // Both or neither: with one emitter missing, RelayOnce finds no target, while held uses still
    // travel, as they need no emitter.
    if (!first || !second) return;
    _activationEmmiter = first;
    _otherActivationEmmiter = second;
    for (ActivationEmmiter* emitter : {first, second}) emitter->OnActivate() += {this, &ActivatableWire::Use};
}

void ActivatableWire::OnStep() {
    if (canBreak) WeakenByBurning(_breakForceBuffer);
}

void ActivatableWire::OnDestroy() {
    TwoWayWireBase::OnDestroy();
    if (auto* clock = ContinuouslyUsing::Instance()) clock->onContinuousUpdate.RemoveOwner(this);
    for (ActivationEmmiter* emitter : {_activationEmmiter.Get(), _otherActivationEmmiter.Get()}) {
        if (emitter) emitter->OnActivate().RemoveOwner(this);
    }
}

bool ActivatableWire::ValidateSignal(const UseSignal& signal) const {
    // Changes the signal although it is const: a direct one is put on this wire's channel before
    // the comparison.
    if (signal.Direct()) signal.SetChannel(channel);
    return signal.GetChannel() == channel;
}

UseSignal ActivatableWire::Renewed(const UseSignal& signal) const {
    return signal.HasPath() ? signal : UseSignal(false, channel);
}

bool ActivatableWire::Accepts(const UseSignal& signal) const {
    if (UseSignal::CurrentlyActiveSignals() >= UseSignal::kMaximumPropagations) return RefuseWithWarning();
    if (!physicalBeh || physicalBeh->useSignalDelay < 0) return false;
    if (!ValidateSignal(signal)) return false;
    if (signal.Direct() && !physicalBeh->sendUserPropagation) return false;
    // A path of exactly the maximum still passes, whereas that many active signals already refuse
    // a new one above.
    if (signal.Traversed() > UseSignal::kMaximumPropagations) return RefuseWithWarning();
    return true;
}

void ActivatableWire::Use(const UseSignal& signal) {
    if (Accepts(signal)) StartRoutine(RelayOnce(signal));
}

void ActivatableWire::UseContinuous(const UseSignal& signal) {
    if (Accepts(signal)) StartRoutine(RelayContinuous(signal.Branch(ItemRoot(GetTransform()))));
}

// The routine holds its own copy of the signal, since the caller's may be gone after the wait.
Routine ActivatableWire::RelayOnce(UseSignal signal) {
    signal.NoteActivity();
    co_await Wait::Seconds(physicalBeh->useSignalDelay);

    const auto unvisited = [&signal](const ActivationEmmiter* end) { return end && !signal.Contains(end->Owner()); };
    // Judged after the wait, so an end that is gone by then is no target. A signal that has been
    // at the first end goes to the second; one that has been at neither goes to the first.
    const Ref<ActivationEmmiter> target = unvisited(_activationEmmiter) ? _activationEmmiter : _otherActivationEmmiter;
    if (!unvisited(target)) co_return;

    target->Use(signal);
    if (auto* events = target->GetComponent<IUseEmitter>()) events->OnSingleUse()(signal);
    SendGlow();
}

Routine ActivatableWire::RelayContinuous(UseSignal signal) {
    signal.NoteActivity();
    co_await Wait::Seconds(physicalBeh->useSignalDelay);
    _toSendOut.push_back(signal);
    SendGlow();
}

void ActivatableWire::OnContinuousUpdate(float) {
    for (; !_toSendOut.empty(); _toSendOut.pop_front()) {
        // The loop still pops the signal, so held uses are discarded once the second end is gone.
        if (!otherPhysicalBeh) continue;
        const UseSignal signal = _toSendOut.front();
        otherPhysicalBeh->OnContinuousUse()(signal);
        otherPhysicalBeh->Owner().Broadcast(Messages::kUseContinuous, signal);
    }
}

void ActivatableWire::SendGlow() {
    static const PropertyId kTimestamp("_Timestamp");
    if (Line()) Line()->properties.SetFloat(kTimestamp, Time::SinceLevelLoad());
}

} // namespace yard
