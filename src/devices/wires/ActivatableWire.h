#pragma once

#include <deque>

#include "catalogue/GameContentNames.h"
#include "devices/activation/UseSignal.h"
#include "devices/wires/TwoWayWireBase.h"
#include "engine/async/Routine.h"

namespace yard {

class ActivationEmmiter;

/// A rope that carries activations. A use of the device at either end reaches the other one after the first end's
/// signal delay, unless the signal has been there already. Held uses travel only from the first end to the second.
class ActivatableWire final : public TwoWayWireBase,
                              public Messages::IUse,
                              public Messages::IUseContinuous,
                              public Messages::IIsolatedActivation,
                              public Messages::IIsolatedContinuousActivation {
public:
    static constexpr Color kGreenGlow{1, 11, 0, 1};

    /// Of the glow.
    Color color = kGreenGlow;
    UseSignal::Channel channel = UseSignal::kGreen;
    /// Otherwise no force, fire or blade can break it.
    bool canBreak = false;

    static void Describe(TypeBuilder<ActivatableWire>& type);

    void Use(const UseSignal& signal) override;
    void UseContinuous(const UseSignal& signal) override;
    void IsolatedActivation(const UseSignal& signal) override { Use(Renewed(signal)); }
    void IsolatedContinuousActivation(const UseSignal& signal) override { UseContinuous(Renewed(signal)); }
    void Slice() override { _breakForceBuffer = 0; }

    /// A direct signal takes the wire's channel and passes; any other must be on it already.
    bool ValidateSignal(const UseSignal& signal) const;
    /// Runs a pulse along the line.
    void SendGlow();

private:
    void Created() override;
    void OnStep() override;
    void OnDestroy() override;
    void JointBroken() override { PlayBreakSound(GameAssets::UseWireBreakClips); }

    void BindEmitters();
    /// The signal itself, or a new one in place of one that has been disposed of.
    UseSignal Renewed(const UseSignal& signal) const;
    bool Accepts(const UseSignal& signal) const;
    Routine RelayOnce(UseSignal signal);
    Routine RelayContinuous(UseSignal signal);
    void OnContinuousUpdate(float seconds);

    float _breakForceBuffer = 1;
    /// Held uses that wait for the next cycle of the clock.
    std::deque<UseSignal> _toSendOut;
    /// Set only if both ends have one.
    Ref<ActivationEmmiter> _activationEmmiter;
    Ref<ActivationEmmiter> _otherActivationEmmiter;
};

} // namespace yard
