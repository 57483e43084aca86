/*
 * Launches projectiles on a use, a held use or a call of Shoot, all paced by one timer. Shoot
 * starts the routine Launch, which waits for the next step, spawns the projectile, tells the
 * listeners, throws it, kicks the launcher back and then adds sound, shake and flash. The order
 * matters to listeners: they get a projectile that is placed and on its layer but not yet pushed.
 */
#include "devices/weapons/ProjectileEmmiter.h"

#include "devices/activation/UseSignal.h"
#include "engine/async/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/camera/CameraShakeController.h"
#include "interaction/legacy_ui/Serialisation.h"
#include "sound/SoundManagerWrapper.h"
#include "world/behaviours/Markers.h"
#include "world/behaviours/SpawnableAsset.h"
#include "world/physical/IgnoreCollisionStackController.h"
#include "world/physical/PhysicalBeh.h"
#include "world/pools/ObjectPoolBehaviour.h"
#include "world/pools/PoolGenerator.h"

namespace yard {

void ProjectileEmmiter::Describe(TypeBuilder<ProjectileEmmiter>& type) {
    type.Base<Shootingcontroller>();
    type.Field("barrelPosition", &ProjectileEmmiter::barrelPosition);
    type.Field("barrelDirection", &ProjectileEmmiter::barrelDirection);
    type.Field("projectileTemplate", &ProjectileEmmiter::projectileTemplate);
    type.Field("muzzleFlashTemplate", &ProjectileEmmiter::muzzleFlashTemplate);
    type.Field("projectileAsset", &ProjectileEmmiter::projectileAsset);
    type.Field("automaticInterval", &ProjectileEmmiter::automaticInterval);
    type.Field("projectileLaunchStrength", &ProjectileEmmiter::projectileLaunchStrength);
    type.Field("recoilMultiplier", &ProjectileEmmiter::recoilMultiplier);
    type.Field("screenShake", &ProjectileEmmiter::screenShake);
    type.Field("shouldPutProjectileInOtherLayer", &ProjectileEmmiter::shouldPutProjectileInOtherLayer);
    type.Field("layerToPutProjectileOn", &ProjectileEmmiter::layerToPutProjectileOn);
    type.Field("onLaunchEvent", &ProjectileEmmiter::onLaunchEvent);
    type.Field("removeLaunchedObjectsWithMe", &ProjectileEmmiter::removeLaunchedObjectsWithMe);
    type.Field("soundName", &ProjectileEmmiter::soundName);
    type.Method(Messages::kUse, &ProjectileEmmiter::Use);
    type.Inject(&ProjectileEmmiter::Construct);
}

void ProjectileEmmiter::OnCreate() {
    _phys = GetComponent<PhysicalBeh>();
    _body = GetComponent<Rigidbody>();
}

void ProjectileEmmiter::OnFrame() {
    // Counting stops once the interval is reached; an interval of 0 lets a held use launch in each
    // frame.
    if (_automaticTimer < automaticInterval) _automaticTimer += Time::Delta();
    if (_phys && _phys->IsBeingUsedContinuously()) Shoot();
}

void ProjectileEmmiter::Use(const UseSignal&) {
    if (Enabled()) Shoot();
}

void ProjectileEmmiter::Shoot() {
    if (_automaticTimer < automaticInterval) return;
    // Reset here and not in Launch, so a second call before the routine spawns anything meets the
    // interval. Calls that come too early are dropped, not queued.
    _automaticTimer = 0;
    StartRoutine(Launch());
}

Vec2 ProjectileEmmiter::BarrelDirection() const {
    // The x scale turns the direction round for a mirrored launcher. It also scales the length, so
    // the result serves for its angle, not as a unit vector.
    return GetTransform().TransformDirection(barrelDirection) * GetTransform().LocalScale().x;
}

Routine ProjectileEmmiter::Launch() {
    co_await Wait::NextStep();

    SceneObject& projectile = SpawnProjectile();
    if (shouldPutProjectileInOtherLayer) projectile.SetLayer(layerToPutProjectileOn);
    onLaunch(*this, projectile);
    CallBindings(onLaunchEvent, *this);

    // Read after the listeners ran, so a turn they give the projectile also turns the recoil. With
    // a strength of 10 and a multiplier of 0.5 the launcher gets an impulse of 5 the other way.
    const Vec2 launchAxis = projectile.GetTransform().Right();
    if (auto* thrown = projectile.GetComponent<PhysicalBeh>()) Throw(*thrown);
    if (_body) _body->ApplyImpulse(launchAxis * -(projectileLaunchStrength * recoilMultiplier));
    if (removeLaunchedObjectsWithMe) _linkedObjects.emplace_back(&projectile);
    if (soundName != SoundName::None && _sounds) _sounds->Play(soundName);
    if (CameraShakeController::main)
        CameraShakeController::main->Shake(screenShake, Vec2(GetTransform().Position()), 1);
    ShowMuzzleFlash();
}

// Both ways of spawning go through instantiation in the scene's scope, so the projectile's components get their
// services, the sound facade of an explosive among them.
SceneObject& ProjectileEmmiter::SpawnProjectile() const {
    // Mirroring by a negative scale leaves the angle as it is, so a launcher at 30 degrees spawns
    // its projectile at 210, and the right axis, along which it is thrown, points the mirrored
    // way.
    const float mirroredTurn = GetTransform().WorldScale().x < 0 ? 180.0f : 0.0f;
    const float angle = GetTransform().Angle() + mirroredTurn;
    if (projectileAsset && projectileAsset->objectTemplate) {
        SceneObject& projectile = Instantiate(*projectileAsset->objectTemplate, BarrelPosition(), angle);
        if (auto* physical = projectile.GetComponent<PhysicalBeh>()) physical->spawnSpawnParticles = false;
        projectile.AddComponent<AudioSourceSlowdownBeh>();
        projectile.AddComponent<SerialiseInstructions>(
            [&](SerialiseInstructions& instructions) { instructions.originalSpawnableAsset = projectileAsset; });
        projectile.SetName(projectileAsset->AssetName());
        return projectile;
    }
    // Reached if the asset or its template is missing; then projectileTemplate has to be set.
    return Instantiate(Required(projectileTemplate.Get()), BarrelPosition(), angle);
}

void ProjectileEmmiter::Throw(PhysicalBeh& projectile) const {
    // The projectile leaves as hot as the launcher, provided both simulate temperature.
    if (_phys && _phys->simulateTemperature && projectile.simulateTemperature)
        projectile.temperature = _phys->temperature;

    // Launcher and projectile never touch; the pairs stay ignored.
    const std::vector<Collider*> own = GetComponentsInChildren<Collider>(true);
    const std::vector<Collider*> thrown = projectile.GetComponentsInChildren<Collider>(true);
    for (Collider* a : own) {
        for (Collider* b : thrown) IgnoreCollisionStackController::RequestIgnoreCollision(a, b);
    }
    if (projectile.rigidbody)
        projectile.rigidbody->ApplyImpulse(projectile.GetTransform().Right() * projectileLaunchStrength);
}

void ProjectileEmmiter::ShowMuzzleFlash() const {
    if (!muzzleFlashTemplate) return;
    SceneObject* flash = nullptr;
    // A pooled flash is not tied to the launcher, and is skipped if no pool can supply it; any
    // other becomes a child and moves with the launcher.
    if (muzzleFlashTemplate->HasTag(ObjectPoolBehaviour::kPoolableTag)) {
        flash = PoolGenerator::instance
                    ? PoolGenerator::instance->RequestTemplate(*muzzleFlashTemplate, BarrelPosition())
                    : nullptr;
        if (!flash) return;
    } else {
        flash = &Instantiate(*muzzleFlashTemplate, BarrelPosition(), GetTransform().Angle(), &GetTransform());
    }
    flash->GetTransform().SetAngle(AngleOf(BarrelDirection()));
}

void ProjectileEmmiter::OnDestroy() {
    // Holds only what was launched while removeLaunchedObjectsWithMe was set; setting it later
    // does not cover earlier launches.
    for (const Ref<SceneObject>& launched : _linkedObjects) Destroy(launched.Get());
}

} // namespace yard
