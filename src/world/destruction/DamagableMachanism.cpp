/*
 * Tracks the health of a machine and breaks it when that runs out. Shots, fragments and stabs go
 * through TakeDamage, while slices, heat and water set health to 0 directly; both ways end in
 * ActOnDamage, which breaks the machine and sets off its explosions. An EMP hit goes straight to
 * SetBroken and skips the explosions. Heat and water are checked each step, and a broken machine
 * may throw sparks from frame to frame.
 */
#include "world/destruction/DamagableMachanism.h"

#include "catalogue/GameContentNames.h"
#include "devices/explosives/ExplosionEnabler.h"
#include "devices/weapons/Shot.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "world/physical/PhysicalBeh.h"
#include "world/physical/Stabbing.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

namespace {

constexpr std::string_view kDefaultSparkPath = GameTemplates::BrokenElectronicsSpark;
/// Fragment forces are small numbers; this makes them comparable with health.
constexpr float kFragmentDamageMultiplier = 250;
/// Water breaks a machine that is not waterproof only this rarely per step.
constexpr float kSoakedWetness = 0.95f;
constexpr float kWaterBreakDraw = 0.9f;
/// A spark needs at least this many seconds since the last.
constexpr float kSparkInterval = 1;
constexpr float kRepairShare = 0.25f;

} // namespace

void DamagableMachanism::Describe(TypeBuilder<DamagableMachanism>& type) {
    type.Field("health", &DamagableMachanism::health);
    type.Field("destroyed", &DamagableMachanism::destroyed);
    type.Field("indestructible", &DamagableMachanism::indestructible);
    type.Field("indestructibilityCanBeToggled", &DamagableMachanism::indestructibilityCanBeToggled);
    type.Field("canRepair", &DamagableMachanism::canRepair);
    type.Field("firearmDamageMultiplier", &DamagableMachanism::firearmDamageMultiplier);
    type.Field("explosionDamageMultiplier", &DamagableMachanism::explosionDamageMultiplier);
    type.Field("stabDamageMultiplier", &DamagableMachanism::stabDamageMultiplier);
    type.Field("breakDamage", &DamagableMachanism::breakDamage);
    type.Field("temperatureThreshold", &DamagableMachanism::temperatureThreshold);
    type.Field("fireDamageThreshold", &DamagableMachanism::fireDamageThreshold);
    type.Field("heatShielded", &DamagableMachanism::heatShielded);
    type.Field("waterproof", &DamagableMachanism::waterproof);
    type.Field("explodesOnBreak", &DamagableMachanism::explodesOnBreak);
    type.Field("fragmentForce", &DamagableMachanism::fragmentForce);
    type.Field("explosionRange", &DamagableMachanism::explosionRange);
    type.Field("explosionTemplate", &DamagableMachanism::explosionTemplate);
    type.Field("sparkTemplate", &DamagableMachanism::sparkTemplate);
    type.Field("brokenSprite", &DamagableMachanism::brokenSprite);
    type.Field("behavioursToToggle", &DamagableMachanism::behavioursToToggle);
    type.Field("sceneObjectsToToggle", &DamagableMachanism::sceneObjectsToToggle);
    type.Method(Messages::kShot, &DamagableMachanism::OnShot);
    type.Method(Messages::kSlice, &DamagableMachanism::Slice);
    type.Method(Messages::kOnFragmentHit, &DamagableMachanism::OnFragmentHit);
    type.Method(Messages::kBreak, &DamagableMachanism::Break);
    type.Method(Messages::kStabbed, &DamagableMachanism::Stabbed);
    type.Method(Messages::kRepair, &DamagableMachanism::Repair);
    type.Method(Messages::kOnEMPHit, &DamagableMachanism::OnEMPHit);
}

void DamagableMachanism::OnCreate() {
    // The health at creation is what Repair takes its share of and does not exceed, so it has to
    // be stored before any damage.
    _initialHealth = health;
    _physicalBeh = GetComponent<PhysicalBeh>();
    if (!sparkTemplate) sparkTemplate = Resources::FindTemplate(kDefaultSparkPath);
}

void DamagableMachanism::OnStart() {
    // A machine that starts out destroyed gets its parts switched off and its sprite swapped,
    // without an explosion.
    if (destroyed) SetBroken();
}

void DamagableMachanism::OnShot(const Shot& shot) {
    TakeDamage(shot.damage * firearmDamageMultiplier);
}

void DamagableMachanism::OnFragmentHit(float force) {
    // A force of 0.02 with a multiplier of 1 does 5 damage.
    TakeDamage(kFragmentDamageMultiplier * force * explosionDamageMultiplier);
}

void DamagableMachanism::Slice() {
    if (indestructible) return;
    health = 0;
    ActOnDamage();
}

void DamagableMachanism::Stabbed(const Stabbing& stabbing) {
    const PhysicalBeh* stabber = stabbing.stabber;
    // stabDamageMultiplier is the whole damage of a stab here; nothing else scales it.
    if (stabber && stabber->stabCausesWound) TakeDamage(stabDamageMultiplier);
}

// Does not look at destroyed, so a second pulse throws another spark and calls onDamaged again.
void DamagableMachanism::OnEMPHit() {
    if (indestructible) return;
    SetBroken();
    if (sparkTemplate) Instantiate(*sparkTemplate, GetTransform().Position(), 0);
}

void DamagableMachanism::BreakPermanently() {
    OnEMPHit();
    canRepair = false;
}

void DamagableMachanism::Repair() {
    if (!canRepair) return;
    if (PhysicalBeh* physical = _physicalBeh) {
        // Ends below the threshold, or the next step's heat check would set the health of an
        // unshielded machine back to 0.
        physical->temperature = std::min(physical->temperature, temperatureThreshold - 1);
    }
    // From an initial 100, health 0 becomes 25, and 90 becomes 100.
    health = std::clamp(health + kRepairShare * _initialHealth, 0.0f, _initialHealth);
}

void DamagableMachanism::TakeDamage(float damage) {
    if (indestructible) return;
    health -= damage;
    ActOnDamage();
}

void DamagableMachanism::ActOnDamage() {
    if (health > 0 || destroyed) return;
    // Comes before the explosions, so that damage they send back finds destroyed set and cannot
    // start them again.
    SetBroken();
    const Vec3 position = GetTransform().Position();
    if (explodesOnBreak) {
        ExplosionEnabler::CreatePulseExplosion(position, fragmentForce, explosionRange, false, true);
    }
    if (explosionTemplate) Instantiate(*explosionTemplate, position, 0);
}

// Only switches things off. Null entries are skipped, and with no brokenSprite the old sprite
// stays. onDamaged comes last, so that its listeners find the machine already broken.
void DamagableMachanism::SetBroken() {
    destroyed = true;
    health = 0;
    for (const Ref<Component>& behaviour : behavioursToToggle) {
        if (Component* present = behaviour) present->SetEnabled(false);
    }
    for (const Ref<SceneObject>& part : sceneObjectsToToggle) {
        if (SceneObject* present = part) present->SetActive(false);
    }
    if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>(); renderer && brokenSprite) {
        renderer->sprite = brokenSprite;
    }
    onDamaged();
}

void DamagableMachanism::OnStep() {
    if (indestructible) return;
    const PhysicalBeh* physical = _physicalBeh;
    if (!physical) return;
    // Either limit is enough, but it must be exceeded, not just met.
    if (!heatShielded &&
        (physical->burnProgress > fireDamageThreshold || physical->temperature > temperatureThreshold)) {
        health = 0;
        ActOnDamage();
    }
    // With draws spread evenly from 0 to 1, about one soaked step in ten breaks the machine.
    if (!waterproof && physical->wetness > kSoakedWetness && Random::Value() > kWaterBreakDraw) {
        health = 0;
        ActOnDamage();
    }
}

void DamagableMachanism::OnFrame() {
    _secondsSinceSpark += Time::Delta();
    const PhysicalBeh* physical = _physicalBeh;
    // The grid must hold a point before one is picked below. The timer also runs while the machine
    // is intact, so the first spark after a break need not wait for it.
    if (!destroyed || _secondsSinceSpark <= kSparkInterval || !physical || physical->LocalGridPointLength() == 0 ||
        !sparkTemplate) {
        return;
    }
    // Once a frame, however long the frame.
    if (Random::Value() >= kSparkChancePerSecond) return;
    // Reset only when a spark is thrown; after a failed draw the next frame tries again.
    _secondsSinceSpark = 0;
    const Vec2 local = Utils::PickRandom(physical->localColliderGridPoints);
    Instantiate(*sparkTemplate, physical->GetTransform().TransformPoint(local), 0);
}

} // namespace yard
