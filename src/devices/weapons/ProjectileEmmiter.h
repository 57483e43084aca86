#pragma once

#include <memory>
#include <vector>

#include "devices/weapons/Shootingcontroller.h"
#include "engine/core/Delegate.h"
#include "engine/widgets/Binding.h"
#include "sound/SoundName.h"
#include "world/Messages.h"

namespace yard {

class PhysicalBeh;
class Rigidbody;
class SoundManagerWrapper;
class SpawnableAsset;

/// A launcher: throws whole objects, which never collide with it, along its right axis.
class ProjectileEmmiter final : public Shootingcontroller, public Messages::IUse {
public:
    // In the object's local space; the direction only turns the flash.
    Vec2 barrelPosition;
    Vec2 barrelDirection;

    Ref<SceneObject> projectileTemplate;
    /// Launched in place of the template.
    std::shared_ptr<SpawnableAsset> projectileAsset;
    /// The least seconds between two launches.
    float automaticInterval = 0;
    /// An impulse.
    float projectileLaunchStrength = 0;
    float recoilMultiplier = 1;
    bool shouldPutProjectileInOtherLayer = false;
    int layerToPutProjectileOn = -1;
    bool removeLaunchedObjectsWithMe = false;

    /// Pooled, or else it must remove itself.
    Ref<SceneObject> muzzleFlashTemplate;
    float screenShake = 0;
    SoundName soundName = SoundName::None;

    Bindings onLaunchEvent;
    Event<ProjectileEmmiter&, SceneObject&> onLaunch;

    static void Describe(TypeBuilder<ProjectileEmmiter>& type);
    void Construct(SoundManagerWrapper& sounds) { _sounds = &sounds; }

    void Use(const UseSignal& signal) override;
    /// The launch follows in the next physics step.
    void Shoot() override;

    Vec2 BarrelPosition() const override { return GetTransform().TransformPoint(barrelPosition); }
    Vec2 BarrelDirection() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    Routine Launch();
    SceneObject& SpawnProjectile() const;
    void Throw(PhysicalBeh& projectile) const;
    void ShowMuzzleFlash() const;

    SoundManagerWrapper* _sounds = nullptr;
    Ref<PhysicalBeh> _phys;
    Ref<Rigidbody> _body;
    std::vector<Ref<SceneObject>> _linkedObjects;
    /// Starts past any interval, so that a launcher fresh from the catalogue fires at its first use.
    float _automaticTimer = kInfinity;
};

} // namespace yard
