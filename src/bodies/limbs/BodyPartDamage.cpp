/*
 * Turns blows, shots, stabs, friction, water and lack of oxygen into lost health, wounds on the
 * skin, bleeding, and pain or shock for the character. Graded harm goes through Damage(), which
 * lowers health and adds to the step's tally, while fatal strokes also set health to 0 directly.
 * Damage() does not ask about immunity, so a handler that respects it must return before calling.
 * Effects on the character's mind depend on the limb still being attached or not paralysed, and
 * many outcomes are drawn at random, so equal hits can end differently.
 */
#include <cmath>

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "devices/weapons/Shot.h"
#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "interaction/preferences/PreferencesManager.h"
#include "world/physical/PhysicalBeh.h"
#include "world/physical/Stabbing.h"
#include "world/utils/UtilsPhysics.h"

namespace yard {

namespace {

constexpr float kStopAnimationAbove = 15.5f;
constexpr float kWince = 165;
constexpr float kWinceOnShot = 300;
constexpr float kBulletWoundIntensity = 0.3f;
constexpr float kBulletWoundSize = 0.15f;
constexpr float kStabWoundIntensity = 0.4f;
constexpr float kStabWoundSize = 0.35f;
constexpr float kContinuousImpactFactor = 3;
constexpr float kSprayLength = 3;
constexpr float kSprayScatter = 0.4f;
constexpr float kDecalBloodNeeded = 0.2f;
constexpr float kSprayBloodNeeded = 0.05f;
constexpr float kWaterImpactHurtsAbove = 30;

} // namespace

void BodyPartBehaviour::Damage(float damage) {
    if (PreferencesManager::Current().stopAnimationOnDamage && damage > kStopAnimationAbove && !isZombie &&
        IsAttached() && character) {
        character->overridePoseIndex = Character::kNoPoseOverride;
    }
    _instantDamage += damage;
    health -= damage;
    // Pain is scaled by the frame time, unlike health: 50 damage in a step of 0.02 s costs 50
    // health but adds a pain of 1.
    if (character) character->AddPain(damage * Time::Delta());
    // Health is not held at 0 here. Exactly 0 leaves the pump as it was; only going below it stops
    // the pump.
    if (health < 0 && liquidFlowBehaviour) liquidFlowBehaviour->isPump = false;
}

void BodyPartBehaviour::Crush() {
    // Makes a second crush of the same limb do nothing, so the explosion is not spawned twice.
    if (!physicalBeh || physicalBeh->isDisintegrated) return;
    if (hasBrain && character) character->braindead = true;
    // Asked before the limb disintegrates, since its disintegration handler cuts the node from all
    // others.
    if (IsAttached()) ClearPoseOverride();
    if (character && character->bloodExplosionTemplate) {
        Instantiate(*character->bloodExplosionTemplate, Vec2(GetTransform().Position()), 0);
    }
    physicalBeh->Disintegrate();
}

void BodyPartBehaviour::Slice() {
    if (immuneToDamage) return;
    if (IsAttached()) ClearPoseOverride();
    if (!joint) return;
    // Stops the limb from regaining the health taken on the next line.
    regenerationSpeed = 0;
    health = 0;
    // Runs while the threshold still has its old value: at 10 and ratio 1, the impulse of 15
    // exceeds it and has an even chance to break the bone. It deals 315 damage.
    ActOnImpact(15, joint->WorldAnchor());
    // SetJointFragility() multiplies by this, so the joint's break force becomes 0 and the limb
    // comes off under load.
    breakingThreshold = 0;
}

void BodyPartBehaviour::ActOnImpact(float impulse, Vec2 worldPoint) {
    if (immuneToDamage) return;
    if (impulse > hematomaMinImpulse) {
        const float bruise = Clamp01(impulse / 5);
        if (bodyPartVisualBeh) bodyPartVisualBeh->AddDamagePoint(DamageType::Hematoma, worldPoint, bruise, bruise);
        ++bruiseCount;
    }
    // Weaker blows leave at most a bruise: with the default limits, an impulse of 1 bruises at 0.2
    // and costs no health.
    if (impulse < minImpulseForDamage) return;
    const float threshold = breakingThreshold * GetMassStrengthRatio();
    if (impulse > threshold && Random::Value() > 0.5f && !broken) BreakBoneInternal();
    // Vitality below 1 counts as 1, which also keeps the divisions below finite. At vitality 2 and
    // threshold 10, bleeding needs an impulse above 2.5 and comes 60% of the time; at vitality 1,
    // above 5 and 20%.
    const float v = std::max(vitality, 1.0f);
    if (liquidFlowBehaviour && impulse > threshold * 0.5f / v && Random::Value() > 0.8f / v) {
        liquidFlowBehaviour->internalBleedingIntensity += Clamp01(v * impulse);
    }
    // Grows with the square: an impulse of 4 costs 22.4 health, one of 8 costs 89.6.
    const float damage = impulse * impulse * 1.4f;
    Damage(damage);
    const float mark = Clamp(damage / initialHealth, 0, 0.5f);
    if (bodyPartVisualBeh) bodyPartVisualBeh->AddDamagePoint(DamageType::Blunt, worldPoint, mark, mark * 0.8f);
    // At vitality 1 this is half the impulse. An impulse of 4 gives 2: a brain limb has an even
    // chance to keep at most 0.8 of its consciousness, and shock rises by 0.08.
    const float k = (vitality + 1) * impulse * 0.25f;
    if (!character) return;
    if (hasBrain && k > 1 && Random::Value() > 0.5f) character->consciousness *= Random::Value() * 0.8f;
    if (k > 0.2f && IsAttached() && !isZombie) character->shockLevel += k * 0.04f;
}

void BodyPartBehaviour::OnCollisionEnter(const Collision& collision) {
    _isOnFloor = true;
    float impulse = Utils::GetAverageImpulse(collision.Points());
    // A contact without a finite impulse did no harm; NaN would poison health and pain for good.
    if (!std::isfinite(impulse)) impulse = 0;
    if (collision.otherBody && collision.otherBody->Continuous()) impulse *= kContinuousImpactFactor;
    // Everything below compares the impulse as felt by a limb of the template's size, so a
    // scaled-up limb shrugs off more.
    impulse /= GetMassStrengthRatio();
    const Vec2 point = collision.pointCount > 0 ? collision.points[0].point : Vec2(GetTransform().Position());
    if (hasBrain && liquidFlowBehaviour && impulse > minImpulseForInternalBleeding && Random::Value() > 0.8f) {
        liquidFlowBehaviour->internalBleedingIntensity += impulse;
    }
    ActOnImpact(impulse, point);
    if (impulse < 1) return;
    if (liquidFlowBehaviour && liquidFlowBehaviour->GetAmountOfBlood() < kDecalBloodNeeded) return;
    // Health is read after the blow has landed. With 100 initial health, an impulse of 2 stains
    // only if 20 or less is left, while 3 or more stains at any health.
    if (impulse < 3 && health > 0.2f * initialHealth) return;
    SendBloodDecal(collision.OtherObject(), point);
}

void BodyPartBehaviour::OnCollisionStay(const Collision& collision) {
    if (collision.pointCount == 0) return;
    const ContactPoint contact = Utils::GetFirstValidContact(collision.Points());
    const float ratio = GetMassStrengthRatio();
    // The speed is squared on both sides: at ratio 1, the default 62 means sliding faster than
    // about 7.9 units a second. Each such report costs 1 health.
    if (LengthSquared(contact.relativeVelocity) / ratio > frictionBurnWoundMinSpeedSqrd) {
        Damage(1);
        if (bodyPartVisualBeh) bodyPartVisualBeh->AddDamagePoint(DamageType::Burn, contact.point, 0.1f, 0.1f);
    }
    const Preferences& preferences = PreferencesManager::Current();
    if (!preferences.limbCrushing) return;
    const float largest = Utils::GetMaxImpulse(collision.Points());
    // The floor of 10 keeps a limb whose threshold Slice() has set to 0 from being crushed by the
    // lightest touch.
    if (largest * preferences.crushForceMultiplier / ratio >= std::max(breakingThreshold, 10.0f)) {
        SendBloodDecal(collision.OtherObject(), Vec2(GetTransform().Position()));
        Crush();
    }
}

void BodyPartBehaviour::OnShot(const Shot& shot) {
    if (immuneToDamage) return;
    const float forwarded = shot.damage / GetMassStrengthRatio();
    const float d = forwarded / 3;
    if (IsAttached() && character) {
        if (!isZombie) {
            character->shockLevel += forwarded * Random::Value() * 0.00025f;
            character->Wince(kWinceOnShot);
            AddPain();
            // The character gets a copy with the damage already divided by the limb's ratio; the
            // shot itself stays unchanged for the wound below.
            Shot passed = shot;
            passed.damage = forwarded;
            if (!character->Owner().Send(Messages::kShot, passed)) {
                throw std::logic_error("The character of " + ObjectName() + " takes no shots");
            }
        }
        if (hasBrain) {
            // Three in four shots to an attached zombie's brain limb end here, with no damage and
            // no wound.
            if (isZombie && Random::Value() > 0.25f) return;
            // A shot of 60 at ratio 1 gives d = 20, and with 100 initial health p = 0.4: 40% die
            // at once, and a second draw knocks out 24% more. From a shot of 150 on, p reaches 1.
            const float p = d / (0.5f * initialHealth);
            if (Random::Value() < p) {
                // Any positive damage dealt further down then takes health below 0, which also
                // stops the pump.
                health = 0;
            } else if (Random::Value() < p) {
                character->consciousness = 0;
            }
        }
    }
    float intensity = kBulletWoundIntensity;
    float size = kBulletWoundSize;
    if (isZombie) {
        // A zombie loses about a hundredth: with a multiplier of 1, d = 20 costs 0.2 health.
        Damage(d * shotDamageMultiplier * shotDamageMultiplier * 0.01f);
    } else {
        if (liquidFlowBehaviour) liquidFlowBehaviour->internalBleedingIntensity += d / 3.3f;
        const float dealt = d * shotDamageMultiplier;
        Damage(dealt);
        if (shot.cartridge) {
            const Cartridge& c = *shot.cartridge;
            // The wound grows with the damage and is full from 25 on: 10 dealt gives 40% of the
            // cartridge's values.
            intensity = Clamp(dealt / 25 * c.bulletPenetrationDamage, 0, c.bulletPenetrationDamage);
            size = Clamp(dealt / 25 * c.bulletPenetrationSize, 0, c.bulletPenetrationSize);
        }
    }
    if (bodyPartVisualBeh) bodyPartVisualBeh->AddDamagePoint(DamageType::Bullet, shot.point, intensity, size);
}

void BodyPartBehaviour::ExitShot(const Shot& shot) {
    if (immuneToDamage) return;
    // The exit adds a wound but costs no health. At a multiplier of 1, a shot of 30 gives half the
    // cartridge's values and one of 60 the full ones.
    const float x = shot.damage / 3 * shotDamageMultiplier / 20;
    float intensity = kBulletWoundIntensity;
    float size = kBulletWoundSize;
    if (shot.cartridge) {
        const Cartridge& c = *shot.cartridge;
        intensity = Clamp(x * c.bulletPenetrationDamage, 0, c.bulletPenetrationDamage);
        size = Clamp(x * c.bulletPenetrationSize, 0, c.bulletPenetrationSize);
    }
    if (bodyPartVisualBeh) bodyPartVisualBeh->AddDamagePoint(DamageType::Bullet, shot.point, intensity, size);
    if (IsAttached()) ClearPoseOverride();
    // The flag is set only when the burst plays, so a dead limb that misses the 30% chance can
    // still get it from a later exit.
    if (!killShotParticlesEmitted && health <= kEpsilon && killShotParticles && Random::Value() > 0.7f) {
        killShotParticles->GetTransform().SetAngle(AngleOf(shot.normal));
        killShotParticles->Play();
        if (character) PlayOneOf(character->dismembermentClips);
        killShotParticlesEmitted = true;
    }
    if (liquidFlowBehaviour && liquidFlowBehaviour->GetAmountOfBlood() >= kSprayBloodNeeded) {
        SprayBlood(shot.point, shot.normal);
    }
}

void BodyPartBehaviour::SprayBlood(Vec2 point, Vec2 normal) {
    // One ray for certain, then each further one with a fresh chance.
    for (int cast = 0; cast < Random::RangeInt(1, 4); ++cast) {
        const Vec2 direction = normal + Random::InsideUnitCircle() * kSprayScatter;
        // A direction of no length cannot be normalised; that ray is dropped, not drawn again.
        if (LengthSquared(direction) <= 0) continue;
        const RayHit hit = Physics::CastRay(point, Normalized(direction), kSprayLength);
        if (hit) SendBloodDecal(hit.HitObject(), hit.point);
    }
}

void BodyPartBehaviour::Stabbed(const Stabbing& stab) {
    if (immuneToDamage || !stab.stabber || !stab.stabber->stabCausesWound) return;
    if (liquidFlowBehaviour && liquidFlowBehaviour->GetAmountOfBlood() > kDecalBloodNeeded) {
        SendBloodDecal(&stab.stabber->Owner(), stab.point);
    }
    AddPain();
    const bool vital = IsWorldPointInVitalPart(stab.point, kVitalReach) && Random::Value() > 0.05f;
    // Takes a share of the health left, not of the full health: from 80, a vital stab takes all 80
    // and another 40; on a zombie, 8 and 4.
    Damage((vital ? 2.0f : 1.0f) * health * 0.5f * (isZombie ? 0.1f : 1.0f));
    if (vital && !isZombie && liquidFlowBehaviour)
        liquidFlowBehaviour->internalBleedingIntensity += Random::Value() * 5;
    Wince(kWince);
    if (!isZombie && IsAttached() && character) character->shockLevel += Random::Value();
    // In a zombie, half of the vital stabs to the brain limb are spared this fatal part.
    if (vital && hasBrain && !(isZombie && Random::Value() > 0.5f)) {
        if (character) character->AddPain(90);
        if (liquidFlowBehaviour) liquidFlowBehaviour->internalBleedingIntensity += Random::Value() * 5;
        health = 0;
        if (Random::Value() > 0.25f && character) character->consciousness = 0;
    }
}

void BodyPartBehaviour::SlashStart(const Stabbing& stab) {
    if (immuneToDamage || !stab.stabber || !stab.stabber->stabCausesWound) return;
    // Vitality raises the odds: 10% at 1, 55% at 2.
    if (Random::Value() * vitality > 0.9f && !IsParalysed() && character) character->AddPain(Random::Value());
    // A share of the initial health, so repeated slashes add up: 30 of 100 each time, or 9 on a
    // zombie.
    Damage(initialHealth * 0.3f * (isZombie ? 0.3f : 1.0f));
    if (bodyPartVisualBeh) {
        bodyPartVisualBeh->AddDamagePoint(DamageType::Stab, stab.point, kStabWoundIntensity, kStabWoundSize);
    }
    Wince(kWince);
    if (!isZombie && IsAttached() && character) character->shockLevel += Random::Value();
    if (liquidFlowBehaviour) liquidFlowBehaviour->internalBleedingIntensity += Random::Value() * 5;
    if (Random::Value() <= 0.05f && character) character->consciousness = 0;
}

void BodyPartBehaviour::SlashEnd(const Stabbing& stab) {
    if (bodyPartVisualBeh) {
        bodyPartVisualBeh->AddDamagePoint(DamageType::Stab, stab.point, kStabWoundIntensity, kStabWoundSize);
    }
}

void BodyPartBehaviour::WaterImpact(float magnitude) {
    // A magnitude of 30 or less does nothing; 40 costs 2.4 health.
    if (magnitude <= kWaterImpactHurtsAbove || immuneToDamage) return;
    Damage(magnitude * 0.06f);
    if (bodyPartVisualBeh) {
        bodyPartVisualBeh->SetAcidProgress(std::min(bodyPartVisualBeh->AcidProgress() + magnitude * 0.05f, 0.6f));
    }
}

void BodyPartBehaviour::StunImpact() {
    if (physicalBeh) physicalBeh->SetCharge(physicalBeh->Charge() + 1);
    if (IsAttached() && !IsParalysed() && character) {
        character->AddPain(150);
        ClearPoseOverride();
    }
    StartRoutine(FaintAfter(Random::Value() * 0.8f));
}

Routine BodyPartBehaviour::FaintAfter(float seconds) {
    co_await Wait::Seconds(seconds);
    // Asked again after the wait, as the limb may have been torn off meanwhile and then must not
    // knock the character out.
    if (IsAttached() && character) character->consciousness = 0;
}

void BodyPartBehaviour::AddPain() {
    if (!IsParalysed() && character) character->AddPain(Random::Value() * vitality * 0.1f);
}

void BodyPartBehaviour::HandleDrowning() {
    if (!IsAttached()) return;
    Character* owner = character.Get();
    if (!owner) return;
    const float seconds = Time::Delta();
    // Every attached limb that runs this loses 4 health a second, wet or not, because the oxygen
    // belongs to the whole character.
    if (owner->oxygenLevel < 0.05f) Damage(seconds * 4);
    // Only the limb with the brain uses up oxygen, so one character's limbs do not drain it
    // several times over.
    if (!hasBrain) return;
    const PhysicalBeh* physical = physicalBeh.Get();
    if (!physical || physical->wetness < 0.5f) return;
    owner->oxygenLevel -= seconds / kDrownTimeInSeconds;
    // From an oxygen level of 1, this begins after about 4 seconds under water, and the damage
    // above after about 38.
    if (owner->oxygenLevel < 0.9f) {
        owner->consciousness -= seconds / 80;
        owner->AddPain(seconds * 0.9f);
    }
}

void BodyPartBehaviour::AddBurningDamagePoints() {
    if (health > 0.3f * initialHealth) return;
    _accumulatedTime += Time::Delta();
    constexpr float kPeriod = 0.6f;
    // A long frame catches up: 1.5 s gathered makes two pairs of marks and carries 0.3 s over.
    // Time is used up even without skin, so no backlog builds.
    while (_accumulatedTime > kPeriod) {
        _accumulatedTime -= kPeriod;
        if (!bodyPartVisualBeh) continue;
        const Vec2 charred = GetTransform().TransformPoint(GetRandomPointInCollider());
        const Vec2 burnt = GetTransform().TransformPoint(GetRandomPointInCollider());
        bodyPartVisualBeh->AddDamagePoint(DamageType::Charring, charred, 0.8f, 0.15f);
        bodyPartVisualBeh->AddDamagePoint(DamageType::Burn, burnt, 0.8f, 0.15f);
    }
}

bool BodyPartBehaviour::IsWorldPointInVitalPart(Vec2 worldPoint, float minDistance) const {
    if (vitalParts.empty()) return false;
    const Vec2 local = GetTransform().InverseTransformPoint(worldPoint);
    for (const Box& box : vitalParts) {
        // The nearest point of the box; for a point inside it is the point itself, at distance 0.
        // With a box ending at x = 1, a point at 1.1 still counts, being 0.1 away.
        const Vec2 closest = glm::clamp(local, box.Min(), box.Max());
        if (LengthSquared(closest - local) <= minDistance * minDistance) return true;
    }
    return false;
}

Vec2 BodyPartBehaviour::GetRandomPointInCollider() {
    if (!collider) return {};
    // Triangulated once and kept, in local space, so moving or turning the limb does not make it
    // stale.
    if (_mesh.empty()) {
        float total = 0;
        for (const auto& corners : collider->Triangulate()) {
            const auto& [a, b, c] = corners;
            total += std::abs(Cross(b - a, c - a)) * 0.5f;
            _mesh.push_back({corners, total});
        }
    }
    if (_mesh.empty()) return {};
    // Picks by area, so that points spread evenly: areas 1 and 3 give sums 1 and 4, and a pick of
    // 2.5 falls in the second triangle, as three in four do.
    const float pick = Random::Value() * _mesh.back().cumulativeArea;
    for (const MeshTriangle& triangle : _mesh) {
        if (triangle.cumulativeArea < pick) continue;
        float u = Random::Value();
        float v = Random::Value();
        // Folds the far half of the parallelogram back into the triangle: (0.8, 0.6) becomes (0.2,
        // 0.4).
        if (u + v >= 1) {
            u = 1 - u;
            v = 1 - v;
        }
        const auto& [a, b, c] = triangle.corners;
        return a + (b - a) * u + (c - a) * v;
    }
    Log::Error("triIndex should never be -1");
    return {};
}

} // namespace yard
