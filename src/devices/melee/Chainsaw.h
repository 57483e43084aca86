#pragma once

#include <memory>

#include "devices/activation/IActivatable.h"
#include "devices/melee/BladeBase.h"
#include "engine/async/Routine.h"
#include "sound/IAudioSourceWrapper.h"
#include "sound/SoundName.h"

namespace yard {

class ParticleSystem;
class Sprite;
class SpriteRenderer;

/// A powered saw. While it runs it shakes all that it touches, catches and cuts what is soft, and is pushed back by
/// what is hard. Switched off, it clamps what it has caught. Charge makes it shake harder and cut sooner.
class Chainsaw final : public BladeBase, public IActivatable {
public:
    enum class ChainsawMode { Disable, Idle, Throttle };

    Ref<Collider> sawCollider;
    /// Optional sparks for when it is charged.
    Ref<ParticleSystem> overchargeSystem;
    /// The chain keeps this share of its speed in each step, and gains `useRotationSpeedAddition` a second.
    float rotationSpeedDecay = 0.9f;
    float useRotationSpeedAddition = 15;
    float speedCutThreshold = 1;
    /// Of one hit of the chain.
    float damage = 25;
    SoundName idleSound = SoundName::None;
    SoundName throttleSound = SoundName::None;
    std::vector<std::shared_ptr<Sprite>> chainSprites;
    Ref<SpriteRenderer> chainDisplay;

    static void Describe(TypeBuilder<Chainsaw>& type);

    ChainsawMode Mode() const { return _mode; }
    float CurrentSpeed() const { return _currentSpeed; }
    /// The turning force that shakes a victim.
    Vec2 ForceVector() const;

    void UpdateActivated(bool isActivated) override;

private:
    void OnFrame() override { _currentSpeed += Time::Delta() * useRotationSpeedAddition; }
    void OnStep() override;
    void OnDisable() override { UpdateActivated(false); }
    void OnDestroy() override { DropConnections(); }

    Collider& Edge() const override { return *sawCollider; }

    bool IsSawing() const { return _currentSpeed > speedCutThreshold; }
    float ConnectionStrength() const;
    void HandleContacts();
    void SawHeld(SoftConnection& connection);
    void MeetNew(PhysicalBeh& victim, Collider& collider);
    /// Wounds the victim like a bullet, now and then.
    void MaybeHit(const PhysicalBeh& victim, Vec2 point) const;
    Vec2 TowardsSaw(Vec2 point) const;
    void UpdateSparks() const;
    void SetMode(ChainsawMode mode);
    Routine AnimateChain();

    ChainsawMode _mode = ChainsawMode::Disable;
    float _currentSpeed = 0;
    SoundVoice _sound;
    RoutineHandle _chainAnimation;
    std::size_t _chainFrame = 0;
};

void Describe(EnumBuilder<Chainsaw::ChainsawMode>& type);

} // namespace yard
