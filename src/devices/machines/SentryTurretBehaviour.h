#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "world/Messages.h"

namespace yard {

class AudioClip;
class AudioSource;
class LivingBeing;
class PhysicalBeh;
class Rigidbody;

enum class SentryTurretAIState { Idle, Firing, Searching, Panicking };
void Describe(EnumBuilder<SentryTurretAIState>& type);

/// What a turret's brain needs of its gun.
class SentryTurretControllable : public Component {
public:
    /// In the world.
    virtual Vec2 BarrelPosition() const = 0;
    virtual void Disable() = 0;
};

/// The brain of a turret: picks a living target in its trigger, searches when it loses it, panics when it is knocked
/// over and blows up when it burns out or is overcharged. Its gun reads the state and does the aiming.
class SentryTurretBehaviour final : public Component, public Messages::IShot, public Messages::IOnEMPHit {
public:
    using Clip = std::shared_ptr<AudioClip>;
    using Lines = std::vector<Clip>;

    Ref<SentryTurretControllable> turretGun;
    Ref<Collider> seeTrigger;
    LayerMask blockingLayers;
    Ref<AudioSource> audioSource;
    /// Its voice: one line of a list is picked at random.
    Lines targetAcquired, targetLost, flying, shotAt, onFire, tipped, retiring;
    Clip alarm, ping, active, pistonDeploy, pistonRetract;

    SentryTurretAIState state = SentryTurretAIState::Idle;
    Ref<LivingBeing> target;
    /// The piece of the target that it aims at.
    Ref<Transform> directTarget;
    /// Off for good.
    bool disabled = false;

    static void Describe(TypeBuilder<SentryTurretBehaviour>& type);

    bool HasTarget() const;
    void Activate();
    void Searching();
    void Panic() { PlaySound(flying); }
    void Disable();
    void Explode();
    void PlaySound(const Lines& lines);

    void OnShot(const Shot& shot) override;
    void OnEMPHit() override { Explode(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Think();
    void KeepTarget();
    void Search();
    void Retire();
    void SoundAlarm();
    void NoticeFlight();
    void NoticeTipping();
    /// The first physical object on the way from the barrel towards that piece. May be null.
    PhysicalBeh* LookAt(const Transform& piece) const;
    bool Prefers(const LivingBeing& being, const Collider& piece) const;

    Ref<PhysicalBeh> _phys;
    Ref<Rigidbody> _body;
    Vec2 _previousVelocity;
    float _timeStartedSearching = 0;
    float _soundTimer = 0;
    /// Seconds of panic.
    float _deathTimer = 0;
    bool _exploded = false;
};

} // namespace yard
