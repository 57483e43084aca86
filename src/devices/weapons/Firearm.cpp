#include "devices/weapons/Firearm.h"

#include "catalogue/GameContentNames.h"
#include "devices/activation/UseSignal.h"
#include "devices/explosives/ExplosionEnabler.h"
#include "engine/assets/Resources.h"
#include "engine/async/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/preferences/PreferencesManager.h"
#include "sound/SoundManagerWrapper.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

// The gun's own audio player
constexpr float kAudioSpread = 35;
constexpr float kAudioMinDistance = 15;

// With tracers a step looks a quarter of a second's flight ahead, within these bounds.
constexpr float kTracerRangePerSpeed = 0.25f;
constexpr float kMinTracerRange = 4;
constexpr float kMaxTracerRange = 8;
constexpr float kRangeWithoutTracers = 1000;

constexpr double kHeatPerRecoil = 0.05;
constexpr float kMuzzlePulseForcePerRecoil = 1.0f / 25;
constexpr float kMuzzlePulseRangePerRecoil = 1.0f / 3;
constexpr float kRecoilImpulsePerRecoil = -0.5f;

/// Calls of Shoot that follow each other this closely are one pull of the trigger: the fire button calls it every
/// physics step, the gesture every frame, and at a high frame rate some frames have no step.
constexpr float kTriggerHoldGap = 2.5f * Time::kStep;

Vec2 SignOf(Vec3 scale) {
    return {scale.x < 0 ? -1.0f : 1.0f, scale.y < 0 ? -1.0f : 1.0f};
}

} // namespace

void Firearm::Describe(TypeBuilder<Firearm>& type) {
    type.Base<Shootingcontroller>();
    type.Field("barrelPosition", &Firearm::barrelPosition);
    type.Field("barrelDirection", &Firearm::barrelDirection);
    type.Field("casingPosition", &Firearm::casingPosition);
    type.Field("casingDirection", &Firearm::casingDirection);
    type.Field("cartridge", &Firearm::cartridge);
    type.Field("bulletsPerShot", &Firearm::bulletsPerShot);
    type.Field("automatic", &Firearm::automatic);
    type.Field("automaticFireInterval", &Firearm::automaticFireInterval);
    type.Field("fireDelay", &Firearm::fireDelay);
    type.Field("ignoreUse", &Firearm::ignoreUse);
    type.Field("onFire", &Firearm::onFire);
    type.Field("soundName", &Firearm::soundName);
    type.Field("shotSounds", &Firearm::shotSounds);
    type.Field("triggerSound", &Firearm::triggerSound);
    type.Field("shotVolume", &Firearm::shotVolume);
    type.Field("muzzleFlashTemplate", &Firearm::muzzleFlashTemplate);
    type.Field("muzzleFlashEffectOverride", &Firearm::muzzleFlashEffectOverride);
    type.Field("casingTemplate", &Firearm::casingTemplate);
    type.Field("ejectShells", &Firearm::ejectShells);
    type.Field("useRicochetEffect", &Firearm::useRicochetEffect);
    // Travels with the barrel's direction, so that a copy of a flipped gun is not flipped once more.
    type.Field("barrelFlipped", &Firearm::_mirrored);
    type.Property("ShotIndex", &Firearm::ShotIndex);
    type.Method(Messages::kUse, &Firearm::Use);
    type.Method("ShootContinuous", &Firearm::ShootContinuous);
    type.Method("ResetIndex", &Firearm::ResetIndex);
    type.Inject(&Firearm::Construct);
}

void Firearm::OnCreate() {
    _phys = GetComponent<PhysicalBeh>();
    _body = GetComponent<Rigidbody>();

    if (casingTemplate) {
        SceneObject& casing = Instantiate(*casingTemplate, &GetTransform());
        _casingParticles = casing.GetComponentInChildren<ParticleSystem>();
    }

    _audio = &Owner().AddComponent<AudioSource>([this](AudioSource& audio) {
        audio.spread = kAudioSpread;
        audio.minDistance = kAudioMinDistance;
        audio.spatialBlend = 1;
        audio.dopplerLevel = 0;
    });
    _audio->SetVolume(shotVolume);

    if (!muzzleFlashEffectOverride && muzzleFlashTemplate) {
        _muzzleFlash = &Instantiate(*muzzleFlashTemplate, &GetTransform());
        _flashParticles = _muzzleFlash->GetComponentInChildren<ParticleSystem>();
    }
}

void Firearm::OnStart() {
    firingEmitter.emplace(*this, cartridge);
    SetTraversalSettings();
    firingEmitter->bulletRicochetCallback = {this, &Firearm::OnRicochet};
    // A gun that the spawner did not tell still fires out of its visual muzzle.
    ObjectMirrored();
}

void Firearm::OnFrame() {
    _timer += Time::Delta();
    if (automatic && _phys && !ignoreUse && _phys->IsBeingUsedContinuously()) Shoot();
}

void Firearm::OnDisable() {
    // A gun that is put away lets go of its trigger.
    _lastPullTime = -kInfinity;
    _lastPullFrame = -2;
}

void Firearm::OnDestroy() {
    if (firingEmitter) firingEmitter->Dispose();
}

void Firearm::Use(const UseSignal&) {
    if (ignoreUse) return;
    _shotIndex = 0;
    // The gesture that uses the gun also counts as pulling its trigger, so shots of the same press do not follow.
    PullTrigger();
    if (fireDelay > 0) {
        StartRoutine(DelayedShot());
    } else {
        ShootIfReady();
    }
}

// An automatic gun fires for as long as it is called; any other once for each pull of the trigger.
void Firearm::Shoot() {
    const bool freshPull = PullTrigger();
    if (automatic || freshPull) ShootIfReady();
}

bool Firearm::PullTrigger() {
    const bool wasUp = Time::FrameCount() - _lastPullFrame > 1 && Time::Now() - _lastPullTime > kTriggerHoldGap;
    _lastPullFrame = Time::FrameCount();
    _lastPullTime = Time::Now();
    return wasUp;
}

Routine Firearm::DelayedShot() {
    if (_shotIndex == 0) {
        _audio->PlayOneShot(triggerSound, 1);
        if (_sounds) _sounds->Play(SoundName::AK47);
    }
    co_await Wait::Seconds(fireDelay);
    ShootIfReady();
}

void Firearm::ShootIfReady() {
    if (_timer <= automaticFireInterval) return;

    if ((!shotSounds.empty() || soundName != SoundName::None) && _sounds) _sounds->Play(soundName);
    if (_shotIndex == 0) SetTraversalSettings();
    Heat();
    _timer = 0;
    ++_shotIndex;

    ExplosionEnabler::CreatePulseExplosion(
        Vec3(BarrelPosition(), 0), cartridge ? cartridge->recoil * kMuzzlePulseForcePerRecoil : 0,
        cartridge ? cartridge->recoil * kMuzzlePulseRangePerRecoil : 0, false, false);
    ShowMuzzleFlash();
    if (ejectShells) EjectCasing();
    for (int bullet = 0; bullet < bulletsPerShot; ++bullet) Fire();
    CallBindings(onFire, *this);
}

void Firearm::SetTraversalSettings() {
    if (!firingEmitter) return;
    if (PreferencesManager::Current().tracerBullets) {
        firingEmitter->doTraversal = true;
        const float speed = cartridge ? cartridge->startSpeed : 0;
        firingEmitter->maxRange = std::clamp(speed * kTracerRangePerSpeed, kMinTracerRange, kMaxTracerRange);
    } else {
        firingEmitter->doTraversal = false;
        firingEmitter->maxRange = kRangeWithoutTracers;
    }
}

void Firearm::Heat() {
    if (!_phys || !cartridge) return;
    const double rise = static_cast<double>(cartridge->recoil) / _phys->GetHeatCapacity() * kHeatPerRecoil;
    _phys->temperature = static_cast<float>(_phys->temperature + rise);
}

// The flash and the casing are children of the gun, so they are placed in its own space and turn and mirror with it.
void Firearm::ShowMuzzleFlash() {
    if (muzzleFlashEffectOverride) {
        SceneObject& flash = Instantiate(*muzzleFlashEffectOverride, BarrelPosition(), GetTransform().Angle());
        flash.GetTransform().SetAngle(AngleOf(BarrelDirection()));
        return;
    }
    if (!_muzzleFlash) return;
    Transform& flash = _muzzleFlash->GetTransform();
    flash.SetLocalPosition(barrelPosition);
    flash.SetLocalAngle(AngleOf(Vec2(_mirrored ? -barrelDirection.x : barrelDirection.x, barrelDirection.y)));
    if (_flashParticles) _flashParticles->Play(true);
}

void Firearm::EjectCasing() {
    if (!_casingParticles) return;
    Transform& casing = _casingParticles->GetTransform();
    casing.SetLocalPosition(casingPosition);
    casing.SetLocalAngle(AngleOf(casingDirection));
    _casingParticles->Play(true);
}

void Firearm::Fire() {
    if (_body) {
        const float kick =
            (cartridge ? cartridge->recoil : 0) * kRecoilImpulsePerRecoil * GetTransform().WorldScale().x;
        _body->ApplyImpulseAt(GetTransform().Right() * kick, BarrelPosition());
    }
    if (firingEmitter) firingEmitter->Emit(BarrelPosition(), GetTransform().TransformDirection(barrelDirection));
}

// Bullets leave along the barrel's direction turned by the gun's angle alone, so a flipped gun needs the direction
// flipped too. The spawner and the hands tell the gun each time; it follows its mark both ways.
void Firearm::ObjectMirrored() {
    const bool mirrored = _phys ? _phys->isMirrored : GetTransform().WorldScale().x < 0;
    if (mirrored == _mirrored) return;
    _mirrored = mirrored;
    barrelDirection.x = -barrelDirection.x;
}

void Firearm::OnRicochet(const FiringEmitter::CallbackParams& ricochet) {
    if (!useRicochetEffect) return;
    Instantiate(Resources::LoadTemplate(GameTemplates::Ricochet), ricochet.position, 0);
}

Vec2 Firearm::BarrelPosition() const {
    if (_body) {
        const Vec3 scale = GetTransform().WorldScale();
        const Vec2 local(barrelPosition.x * scale.x, barrelPosition.y * scale.y);
        return _body->Position() + Rotated(local, _body->Angle());
    }
    return GetTransform().TransformPoint(barrelPosition);
}

Vec2 Firearm::BarrelDirection() const {
    return GetTransform().TransformDirection(barrelDirection);
}

Vec2 Firearm::CasingPosition() const {
    return GetTransform().TransformPoint(casingPosition);
}

Vec2 Firearm::CasingDirection() const {
    return Facing(casingDirection);
}

Vec2 Firearm::Facing(Vec2 localDirection) const {
    return Rotated(localDirection * SignOf(GetTransform().WorldScale()), GetTransform().Angle());
}

} // namespace yard
