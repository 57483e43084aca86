#pragma once

#include <cstdint>

#include "devices/activation/IntervalTransition.h"
#include "engine/core/Delegate.h"
#include "engine/inject/ILoopEntry.h"

namespace yard {

/// The clock of held uses. A held use is a stream of "UseContinuous" messages, one in each cycle of this clock, and an
/// object counts as being used for as long as they keep coming. Once a second it also disposes of idle signals.
class ContinuouslyUsing final : public ILoopEntry {
public:
    /// Raised in each cycle, 40 times a second, with the cycle's length.
    Event<float> onContinuousUpdate;

    ContinuouslyUsing();
    ~ContinuouslyUsing() override;

    /// The sandbox's clock; null while there is none.
    static ContinuouslyUsing* Instance() { return _instance; }
    /// Whether the clock is running its cycles right now.
    static bool AssertState() { return _instance && _instance->_canProcessContinuousSignals; }
    /// The length of a cycle.
    static float DeltaTime() { return 1 / kRateHz; }

    void Initialize() override { _instance = this; }
    void Start() override { _activationSignalProcessor.ResetAccumulator(); }
    void LateTick() override;

private:
    static constexpr float kRateHz = 40;

    void RunCycles();
    void CleanUpSignals();

    static inline ContinuouslyUsing* _instance = nullptr;

    IntervalTransition _activationSignalProcessor;
    float _cleanupTimer = 0;
    std::uint32_t _oscillation = 0;
    bool _canProcessContinuousSignals = false;
};

} // namespace yard
