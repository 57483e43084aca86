/*
 * Gathers whatever can set a bomb off into one path: each trigger handler decides whether it
 * applies and calls LightFuse, which marks the bomb armed and starts a BurnFuse routine that ends
 * in Explode. Explode creates the blast, applies this component's own lift, fire and temperature
 * to objects in range, and then decides what becomes of the bomb's object. Fuses are independent
 * routines, so lighting a second one does not replace the first. The _hasExploded flag is checked
 * when a fuse is lit, not when it ends.
 */
#include "devices/explosives/Explosive.h"

#include <cmath>

#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/liquids/LiquidContainer.h"
#include "bodies/volumes/Water.h"
#include "catalogue/GameContentNames.h"
#include "devices/explosives/ExplosionEnabler.h"
#include "devices/weapons/Shot.h"
#include "engine/assets/Resources.h"
#include "engine/async/Routine.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/tools/SelectionTool.h"
#include "sound/SoundManagerWrapper.h"
#include "world/World.h"
#include "world/behaviours/SmallBehaviours.h"
#include "world/destruction/Destructible.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

constexpr float kImpactFuseSeconds = 0.05f;
constexpr float kFragmentFuseSeconds = 0.15f;
constexpr float kLongestShotFuseSeconds = 0.2f;

// Below these the explosion leaves its surroundings alone.
constexpr float kLeastBurnPower = 0.001f;
constexpr float kLeastLiftForce = 0.01f;
constexpr float kLeastTemperatureEffect = 1;

constexpr float kBurnProgressPerPower = 0.125f;
constexpr float kHeatExchange = 0.035f;

// The search for victims writes into a buffer of this size, so one explosion applies its own
// effects to at most 64 colliders.
constexpr std::size_t kVictimBufferSize = 64;

} // namespace

void Explosive::Describe(TypeBuilder<Explosive>& type) {
    type.Field("range", &Explosive::range);
    type.Field("delay", &Explosive::delay);
    type.Field("fragmentationRayCount", &Explosive::fragmentationRayCount);
    type.Field("fragmentForce", &Explosive::fragmentForce);
    type.Field("shockwaveLiftForce", &Explosive::shockwaveLiftForce);
    type.Field("armOnCreation", &Explosive::armOnCreation);
    type.Field("destroyOnExplode", &Explosive::destroyOnExplode);
    type.Field("disintegrateOnExplode", &Explosive::disintegrateOnExplode);
    type.Field("particleEffectAndSound", &Explosive::particleEffectAndSound);
    type.Field("burnPower", &Explosive::burnPower);
    type.Field("temperatureLimit", &Explosive::temperatureLimit);
    type.Field("armOnUse", &Explosive::armOnUse);
    type.Field("ballisticShrapnelCount", &Explosive::ballisticShrapnelCount);
    type.Field("affectVictimTemperature", &Explosive::affectVictimTemperature);
    type.Field("shotExplodeChance", &Explosive::shotExplodeChance);
    type.Field("explodesOnFragmentHit", &Explosive::explodesOnFragmentHit);
    type.Field("impactForceThreshold", &Explosive::impactForceThreshold);
    type.Field("explodeBurnProgressThreshold", &Explosive::explodeBurnProgressThreshold);
    type.Field("dismemberChance", &Explosive::dismemberChance);
    type.Field("shouldCreateKillzone", &Explosive::shouldCreateKillzone);
    type.Field("killzone", &Explosive::killzone);
    type.Field("vfxOverride", &Explosive::vfxOverride);
    type.Field("canExplodeMultipleTimes", &Explosive::canExplodeMultipleTimes);
    type.Field("onExplode", &Explosive::onExplode);
    type.Field("onArm", &Explosive::onArm);
    type.Field("tag", &Explosive::tag);
    type.Field("soundName", &Explosive::soundName);
    type.Property("Armed", &Explosive::Armed);
    type.Property("HasExploded", &Explosive::HasExploded);
    type.Method(Messages::kShot, &Explosive::OnShot);
    type.Method(Messages::kOnFragmentHit, &Explosive::OnFragmentHit);
    type.Method("Activate", &Explosive::Activate);
    type.Method("ForceImmediateExplosion", &Explosive::ForceImmediateExplosion);
    type.Method("Disarm", &Explosive::Disarm);
    // Supplies the sound manager; _sounds is null until Construct has run, which is why Explode
    // tests it.
    type.Inject(&Explosive::Construct);
}

void Explosive::OnCreate() {
    _phys = GetComponent<PhysicalBeh>();
}

void Explosive::OnStart() {
    if (shouldCreateKillzone) {
        // The marker becomes a child of the bomb and must exist before SetRange is called, which
        // does nothing without one.
        killzone = &Instantiate(Resources::LoadTemplate(GameTemplates::Killzone), Vec2(GetTransform().Position()), 0,
                                &GetTransform());
        SetRange(range);
    }
    if (armOnCreation) LightFuse(delay);
}

void Explosive::SetRange(float markedRange) {
    if (!killzone) return;
    // The range is a radius and the marker's size a diameter: a range of 27 gives 54.
    if (auto* size = killzone->GetComponent<IgnoreParentSize>()) size->desiredSize = Vec2(2 * markedRange);
}

void Explosive::UpdateActivated(bool isActivated) {
    // Switching off does not put out a fuse that is already burning.
    if (isActivated && armOnUse) LightFuse(delay);
}

void Explosive::OnStep() {
    if (!_phys) return;
    const bool tooHot = _phys->temperature >= temperatureLimit;
    // The first test switches burn-through off for thresholds of 1 or more, such as the default of
    // 2.
    const bool burntThrough = explodeBurnProgressThreshold < 1 && _phys->burnProgress > explodeBurnProgressThreshold;
    if (tooHot || burntThrough) LightFuse(0);
}

void Explosive::OnCollisionEnter(const Collision& collision) {
    // A collision without contact points has to be turned away here, since the next line reads the
    // first one.
    if (impactForceThreshold < 0 || collision.pointCount == 0) return;
    if (collision.points[0].normalImpulse > impactForceThreshold) LightFuse(kImpactFuseSeconds);
}

void Explosive::OnFragmentHit(float) {
    // _armed stays true after an explosion, so a bomb that has been lit ignores fragments until
    // Disarm clears the flag.
    if (explodesOnFragmentHit && !_armed) LightFuse(kFragmentFuseSeconds, true);
}

void Explosive::OnShot(const Shot& shot) {
    // A draw at or above the chance leaves the bomb unlit, so a chance of 0 never lights it and
    // 0.25 does so about one time in four.
    if (!shot.triggersExplosiveOverride || Random::Value() >= shotExplodeChance) return;
    LightFuse(Random::Range(0, kLongestShotFuseSeconds), true);
}

void Explosive::ForceImmediateExplosion() {
    // Has to come first, or it would also put out the fuse lit on the next line.
    StopAllRoutines();
    LightFuse(0);
}

void Explosive::Disarm() {
    // _hasExploded is left alone, so disarming does not make a spent bomb usable again.
    StopAllRoutines();
    _armed = false;
}

void Explosive::LightFuse(float seconds, bool doubleCheck) {
    // Nothing is refused before the first explosion. Afterwards a one-time bomb refuses every
    // fuse, while a repeating one refuses only callers that pass doubleCheck, which are fragments
    // and bullets.
    if (_hasExploded && (!canExplodeMultipleTimes || doubleCheck)) return;
    _armed = true;
    CallBindings(onArm, *this);
    StartRoutine(BurnFuse(seconds));
}

Routine Explosive::BurnFuse(float seconds) {
    co_await Wait::Seconds(seconds);
    Explode();
}

void Explosive::Explode() {
    // The bindings run before the colliders, the blast and the disposal, so they still find the
    // object whole.
    CallBindings(onExplode, *this);
    if (_sounds) _sounds->Play(soundName);
    if (destroyOnExplode) {
        // Done before the blast is created, so that the bomb's own shapes do not stand in its way.
        for (Collider* collider : GetComponentsInChildren<Collider>(true)) collider->SetEnabled(false);
    }

    const Vec3 position = GetTransform().Position();
    const bool underWater = (_phys && _phys->isUnderWater) || Water::IsPointUnderWater(Vec2(position));
    ExplosionEnabler::CreateExplosionWithWater(underWater,
                                               {
                                                   .fragmentationRayCount = fragmentationRayCount,
                                                   .position = position,
                                                   .range = range,
                                                   .fragmentForce = fragmentForce,
                                                   .createParticlesAndSound = particleEffectAndSound,
                                                   .dismemberChance = dismemberChance,
                                                   .ballisticShrapnelCount = ballisticShrapnelCount,
                                               },
                                               true);
    AffectVictims();
    if (auto* container = GetComponent<LiquidContainer>()) container->ClearLiquid();
    if (!underWater) ShowOwnEffect();
    DisposeOfObject();
    // Set last, so a fuse lit by an onExplode binding still counts as lit before the first
    // explosion.
    _hasExploded = true;
}

void Explosive::AffectVictims() const {
    // Temperature counts by its magnitude, since a negative value cools. If none of the three
    // effects is strong enough, the search for victims is skipped.
    const bool affects = burnPower > kLeastBurnPower || shockwaveLiftForce > kLeastLiftForce ||
                         std::abs(affectVictimTemperature) > kLeastTemperatureEffect;
    if (!affects) return;
    std::array<Ref<Collider>, kVictimBufferSize> buffer;
    const int count = Physics::FindInCircle(Vec2(GetTransform().Position()), range, {}, buffer);
    for (const Ref<Collider>& collider : std::span(buffer).first(static_cast<std::size_t>(count))) {
        if (!collider || &collider->Owner() == &Owner()) continue;
        PhysicalBeh* victim = World::FindPhysical(&collider->GetTransform());
        // Only an object that carries the collider itself is affected, not some other one that the
        // lookup may return.
        if (victim && &victim->GetTransform() == &collider->GetTransform()) AffectVictim(*victim);
    }
}

void Explosive::AffectVictim(PhysicalBeh& victim) const {
    // Scaling by mass gives light and heavy victims the same upward acceleration.
    if (victim.rigidbody) victim.rigidbody->ApplyForce(Vec2(0, victim.rigidbody->Mass() * shockwaveLiftForce));
    victim.burnProgress = std::max(victim.burnProgress, burnPower * kBurnProgressPerPower * Random::Value());
    if (Random::Value() < burnPower) victim.Ignite(true);

    // A victim already hotter than a positive target, or colder than a negative one, is left
    // alone; a target of 0 does neither.
    const bool heats = affectVictimTemperature > 0 && victim.temperature < affectVictimTemperature;
    const bool cools = affectVictimTemperature < 0 && victim.temperature > affectVictimTemperature;
    if (heats || cools) {
        // With a heat capacity of 0.7 the share is 0.05, so a victim at 20 with a target of 420
        // ends up at 40. The clamp keeps a small capacity from carrying the victim past the
        // target.
        const float share = std::clamp(kHeatExchange / victim.GetHeatCapacity(), 0.0f, 1.0f);
        victim.temperature = Lerp(victim.temperature, affectVictimTemperature, share);
    }
}

// An effect on an object that is about to go would go with it, so it then stands on its own.
void Explosive::ShowOwnEffect() const {
    if (!vfxOverride) return;
    const bool objectStays = !destroyOnExplode && !disintegrateOnExplode && !GetComponent<Destructible>();
    Instantiate(*vfxOverride, Vec2(GetTransform().Position()), 0, objectStays ? &GetTransform() : nullptr);
}

// The first setting that applies wins: destroy, then disintegrate, then break. In the first two
// cases a limb is crushed instead.
void Explosive::DisposeOfObject() {
    auto* limb = GetComponent<BodyPartBehaviour>();
    if (destroyOnExplode) {
        if (limb) {
            limb->Crush();
        } else {
            Destroy(Owner());
        }
    } else if (disintegrateOnExplode) {
        if (limb) {
            limb->Crush();
        } else if (_phys && _phys->disintegratable && !_phys->isDisintegrated) {
            _phys->Disintegrate();
        }
        // This branch does not destroy the bomb's object, so the marker has to be removed
        // separately.
        Destroy(killzone.Get());
    } else if (auto* destructible = GetComponent<Destructible>()) {
        destructible->Break(Vec2());
    }
}

void Explosive::OnDestroy() {
    if (SelectionTool::main && _phys && SelectionTool::main->IsSelected(_phys.Get()))
        SelectionTool::main->ClearSelection();
}

} // namespace yard
