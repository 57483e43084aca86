#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "devices/weapons/FiringEmitter.h"
#include "devices/weapons/Shootingcontroller.h"
#include "engine/widgets/Binding.h"
#include "sound/SoundName.h"
#include "world/Messages.h"

namespace yard {

class AudioClip;
class AudioSource;
class ParticleSystem;
class PhysicalBeh;
class Rigidbody;
class SoundManagerWrapper;

/// A gun: each shot kicks and heats it, flashes, ejects a casing and sends bullets through its FiringEmitter.
class Firearm final : public Shootingcontroller, public Messages::IUse {
public:
    // In the object's local space. The barrel point must lie outside the gun's colliders.
    Vec2 barrelPosition;
    Vec2 barrelDirection;
    Vec2 casingPosition;
    Vec2 casingDirection;

    std::shared_ptr<Cartridge> cartridge;
    int bulletsPerShot = 1;
    /// Fires for as long as the trigger is held; otherwise once a press.
    bool automatic = false;
    /// The least seconds between two shots.
    float automaticFireInterval = 0.05f;
    /// Seconds from "Use" to the shot.
    float fireDelay = 0;
    /// Only "Shoot" fires it.
    bool ignoreUse = false;
    Bindings onFire;

    SoundName soundName = SoundName::None;
    /// Never played: a gun that lists any just counts as one that sounds.
    std::vector<std::shared_ptr<AudioClip>> shotSounds;
    /// Heard before a delayed shot.
    std::shared_ptr<AudioClip> triggerSound;
    float shotVolume = 1;

    Ref<SceneObject> muzzleFlashTemplate;
    /// Instantiated at each shot in place of the built-in flash; it must remove itself.
    Ref<SceneObject> muzzleFlashEffectOverride;
    Ref<SceneObject> casingTemplate;
    bool ejectShells = true;
    bool useRicochetEffect = false;

    /// From its start on.
    std::optional<FiringEmitter> firingEmitter;

    static void Describe(TypeBuilder<Firearm>& type);
    void Construct(SoundManagerWrapper& sounds) { _sounds = &sounds; }

    void Use(const UseSignal& signal) override;
    void Shoot() override;
    void ShootContinuous() { Shoot(); }
    void ObjectMirrored() override;
    void ResetIndex() { _shotIndex = 0; }
    /// Since the last "Use".
    int ShotIndex() const { return _shotIndex; }

    // In the world
    Vec2 BarrelPosition() const override;
    Vec2 BarrelDirection() const;
    Vec2 CasingPosition() const;
    Vec2 CasingDirection() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Notes that the trigger is down, and tells whether it was up before.
    bool PullTrigger();
    Routine DelayedShot();
    void ShootIfReady();
    void SetTraversalSettings();
    void Heat();
    void ShowMuzzleFlash();
    void EjectCasing();
    void Fire();
    void OnRicochet(const FiringEmitter::CallbackParams& ricochet);
    /// From the local space as it is drawn to the world, by the angle and the mirroring but not the size.
    Vec2 Facing(Vec2 localDirection) const;

    SoundManagerWrapper* _sounds = nullptr;
    Ref<PhysicalBeh> _phys;
    Ref<Rigidbody> _body;
    Ref<AudioSource> _audio;
    Ref<SceneObject> _muzzleFlash;
    Ref<ParticleSystem> _flashParticles;
    Ref<ParticleSystem> _casingParticles;
    /// Seconds since the last shot.
    float _timer = kInfinity;
    int _shotIndex = 0;
    /// Whether barrelDirection is flipped to match the mirroring of the object.
    bool _mirrored = false;
    float _lastPullTime = -kInfinity;
    int _lastPullFrame = -2;
};

} // namespace yard
