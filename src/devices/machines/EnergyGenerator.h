#pragma once

#include "devices/activation/IActivatable.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class AudioSource;
class PhysicalBeh;

/// Keeps its object charged, and lukewarm, while it is on.
class EnergyGenerator final : public Component, public IActivatable {
public:
    Ref<PhysicalBeh> physicalBeh;
    /// Optional; the louder the more charge there is.
    Ref<AudioSource> generatorAudioSource;
    float targetCharge = 100;
    /// The share of the warm-up that is done in a sixtieth of a second.
    float targetEnergyReachSpeed = 1;
    /// Full charge at once when on, and none at all when off.
    bool instantChargeChange = false;
    bool vibrate = false;
    float vibrateForce = 0;
    /// Radians a second.
    float vibrateRotationSpeed = 0;
    /// 0..1
    float warmupProgress = 0;

    static void Describe(TypeBuilder<EnergyGenerator>& type);

    bool Activated() const { return _activated; }
    void UpdateActivated(bool isActivated) override;
    /// The vibration's force at this moment.
    Vec2 ForceVector() const;

private:
    void OnStart() override { UpdateActivated(_activated); }
    void OnFrame() override;
    void OnStep() override;
    void OnDisable() override { UpdateActivated(false); }

    bool _activated = false;
};

} // namespace yard
