#pragma once

#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Binding.h"
#include "world/Messages.h"

namespace yard {

class PhysicalBeh;
class Sprite;

/// The health of a machine. At zero the machine is switched off for good, looks broken and may explode.
class DamagableMachanism final : public Component,
                                 public Messages::IShot,
                                 public Messages::ISlice,
                                 public Messages::IOnFragmentHit,
                                 public Messages::IBreak,
                                 public Messages::IStabbed,
                                 public Messages::IRepair {
public:
    /// Tested once a frame, whatever its length.
    static constexpr float kSparkChancePerSecond = 0.00001f;

    float health = 10;
    bool destroyed = false;
    bool indestructible = false;
    bool indestructibilityCanBeToggled = true;
    bool canRepair = true;

    // What hurts it: by default nothing but a cut
    float firearmDamageMultiplier = 0;
    float explosionDamageMultiplier = 0;
    float stabDamageMultiplier = 0;
    float breakDamage = 0;
    float temperatureThreshold = kInfinity;
    float fireDamageThreshold = 1;
    bool heatShielded = false;
    bool waterproof = true;

    // What happens when it breaks
    bool explodesOnBreak = false;
    float fragmentForce = 0.02f;
    float explosionRange = 5;
    Ref<SceneObject> explosionTemplate;
    Ref<SceneObject> sparkTemplate;
    std::shared_ptr<Sprite> brokenSprite;
    std::vector<Ref<Component>> behavioursToToggle;
    std::vector<Ref<SceneObject>> sceneObjectsToToggle;
    Event<> onDamaged;
    Event<> onRepaired;

    static void Describe(TypeBuilder<DamagableMachanism>& type);

    void OnShot(const Shot& shot) override;
    void Slice() override;
    void OnFragmentHit(float force) override;
    void Break(Vec2 /*impactVelocity*/) override { TakeDamage(breakDamage); }
    void Stabbed(const Stabbing& stabbing) override;
    /// Breaks it without an explosion.
    void OnEMPHit();
    void BreakPermanently();
    /// Cools it and gives back a quarter of its health. A broken machine stays broken.
    void Repair() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

    void TakeDamage(float damage);
    void ActOnDamage();
    void SetBroken();

    Ref<PhysicalBeh> _physicalBeh;
    float _initialHealth = 0;
    float _secondsSinceSpark = 0;
};

} // namespace yard
