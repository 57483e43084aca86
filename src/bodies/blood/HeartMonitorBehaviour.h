#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/Messages.h"

namespace yard {

class AudioSource;
class BodyPartBehaviour;
class LineRenderer;
class WireBase;
class WorldText;

/// Shows the pulse of a limb as a number and a trace, and beeps with each beat. Any wire that joins it to a limb
/// connects it to that limb, until that wire goes.
class HeartMonitorBehaviour final : public Component,
                                    public Messages::IUse,
                                    public Messages::IOnCableConnect,
                                    public Messages::IOnCableDisconnect {
public:
    static constexpr int kHistoryResolution = 20;
    static constexpr float kHistoryInterval = 1.0f / 24;

    Ref<BodyPartBehaviour> connectedBodyPart;
    bool isConnected = false;
    bool activated = false;
    /// Plays a looping tone.
    Ref<AudioSource> beepSource;
    std::string noWireAttachedText = "Attach Blood Wire";
    Ref<WorldText> heartRateText;
    Ref<LineRenderer> lineRenderer;
    float amplitude = 0.2f;
    /// Where the trace begins and ends along x.
    Vec2 lineBounds{0, 0.8f};

    static void Describe(TypeBuilder<HeartMonitorBehaviour>& type);

    void Use(const UseSignal& signal) override;
    void OnCableConnect(Ref<WireBase> wire) override;
    void OnCableDisconnect(Ref<WireBase> wire) override;
    /// 70 for a calm and healthy body.
    float GetBPM() const;

private:
    void OnStart() override;
    void OnEnable() override { UpdateDisplay(); }
    void OnDisable() override;
    void OnFrame() override;

    void UpdateDisplay();
    void Measure();
    void SetBeeping(bool on);
    void DrawTrace();

    /// Oldest first.
    std::array<float, kHistoryResolution> _history{};
    /// The wire to the measured limb, if a wire connected it.
    Ref<WireBase> _wire;
    float _sinceSample = 0;
    float _sinceBeat = 0;
};

} // namespace yard
