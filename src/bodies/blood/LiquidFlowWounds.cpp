/*
 * Turns injuries into lasting blood loss and visible blood. Message handlers for shots, stabs,
 * slashes, cuts and breaks add to bleedingRate, which the step in LiquidFlowBehaviour.cpp drains
 * and, below 1, clots. Most then go through CreateBlood, which attaches a lasting emitter, plays
 * one-off effects and sounds. MarkStump runs at start, long before any break, so that Disconnect
 * has a spray on the parent to tell when the limb comes off.
 */
#include "bodies/blood/BloodParticles.h"
#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/limbs/ConnectedNode.h"
#include "bodies/liquids/Liquid.h"
#include "catalogue/GameContentNames.h"
#include "devices/weapons/Shot.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "sound/SoundManagerWrapper.h"
#include "world/physical/PhysicalBeh.h"
#include "world/physical/Stabbing.h"
#include "world/pools/PoolGenerator.h"

namespace yard {

namespace {

constexpr std::string_view kPoolable = GameTags::kPoolable;
constexpr float kAndroidShrugsOffBelow = 50;
// Both rates are far above 1, so they never clot. At full flow BleedOut divides by 20 seconds, so
// a rate of 10 asks for 10 * 0.15 / 20 = 0.075 a second, of a full limb's 1.
constexpr float kTornBleeding = 10;
constexpr float kCrushedBleeding = 20;

bool IsJoined(const BodyPartBehaviour* a, const BodyPartBehaviour* b) {
    return a && b && a->node && a->node->IsConnectedTo(b->node.Get());
}

} // namespace

// Stops the heart in about four of five hits on a vital part. wasInitiallyPumping is left alone,
// so an electric jolt in Pump can still start it again.
void LiquidFlowBehaviour::MaybeStopHeart(Vec2 worldPoint) {
    if (bodyPart && Random::Value() > 0.2f && bodyPart->IsWorldPointInVitalPart(worldPoint)) isPump = false;
}

void LiquidFlowBehaviour::OnShot(const Shot& shot) {
    if (immuneToDamage || !bodyPart) return;
    const float damage = shot.damage * bodyPart->shotDamageMultiplier;
    // The damage compared is already scaled by the limb: a shot of 60 at a multiplier of 0.5
    // counts as 30, and leaves an android without even a counted wound.
    if (bodyPart->isAndroid && damage < kAndroidShrugsOffBelow) return;
    const PhysicalBeh* physical = bodyPart->physicalBeh.Get();
    const float softness = physical && physical->properties ? physical->properties->softness : 0;
    // Softness is the chance to bleed. The small addition lets even a limb of softness 0 bleed
    // about once in a thousand shots; a shot that draws no blood may still stop the heart and is
    // counted.
    if (Random::Value() < softness + 0.001f) {
        // The floor of 0.5 holds up to a damage of 1.75. A damage of 7 adds 2 and shows Dripping
        // and Splash.
        bleedingRate += std::max(0.5f, damage / 3.5f);
        CreateBlood(CombineBloodVfxTypes(damage), shot.point, shot.normal);
    }
    if (!bodyPart->isAndroid) MaybeStopHeart(shot.point);
    ++gunshotWoundCount;
}

void LiquidFlowBehaviour::ExitShot(const Shot& shot) {
    if (immuneToDamage || !bodyPart) return;
    const float damage = shot.damage * bodyPart->shotDamageMultiplier;
    if (bodyPart->isAndroid) return;
    // Leaving adds less than entering: a damage of 35 adds 3.5 here against 10 in OnShot. There is
    // no roll for softness, and the wound is not counted again.
    bleedingRate += std::max(0.5f, damage / 10);
    CreateBlood(CombineBloodVfxTypes(damage), shot.point, shot.normal);
    MaybeStopHeart(shot.point);
}

void LiquidFlowBehaviour::Stabbed(const Stabbing& stab) {
    if (immuneToDamage || !stab.stabber || !stab.stabber->stabCausesWound) return;
    ++stabWoundCount;
    // The step fades this by 0.1 a second, so spaced stabs stay internal. From zero, the fourth
    // stab in quick succession passes 0.3 and opens a bleeding point.
    internalBleedingIntensity += 0.1f;
    if (internalBleedingIntensity > 0.3f) {
        CreateBlood(BloodVfxTypes::Dripping | BloodVfxTypes::Fountain, stab.point, stab.normal);
        bleedingRate += 1;
    }
    if (isPump && Random::Value() < 0.6f && bodyPart && bodyPart->IsWorldPointInVitalPart(stab.point)) isPump = false;
}

void LiquidFlowBehaviour::Unstabbed(const Stabbing& stab) {
    if (immuneToDamage || !stab.stabber || !stab.stabber->stabCausesWound) return;
    // Pulling the blade out always opens a bleeding point, and from zero brings the rate to 1,
    // where clotting ends. Only the burst is reversed; the emitter keeps the normal.
    CreateBlood(BloodVfxTypes::Dripping | BloodVfxTypes::Fountain, stab.point, stab.normal, true);
    bleedingRate += 1;
}

void LiquidFlowBehaviour::SlashStarted(const Stabbing& stab) {
    Stabbed(stab);
    if (bodyPart) bodyPart->SlashStart(stab);
}

void LiquidFlowBehaviour::SlashEnded(const Stabbing& stab) {
    if (immuneToDamage || !stab.stabber || !stab.stabber->stabCausesWound) return;
    if (bodyPart) bodyPart->SlashEnd(stab);
    // The two halves are called directly instead of through CreateBlood, so the end of a slash
    // plays no blood sound.
    CreateBleedingEmitter(stab.point, stab.normal);
    CreateBloodEffects(BloodVfxTypes::Dripping | BloodVfxTypes::Splash, stab.point, -stab.normal);
    bleedingRate += 1;
}

void LiquidFlowBehaviour::Cut(const CutInfo& cut) {
    if (immuneToDamage) return;
    // A single cut stays below 1 and so clots: from 0.25 it takes about four seconds to fall to
    // 0.05, where BleedOut stops draining.
    bleedingRate += 0.25f;
    CreateBlood(BloodVfxTypes::Fountain | BloodVfxTypes::Scatter, cut.point, cut.direction);
}

void LiquidFlowBehaviour::OnImpactCreated(Ref<SceneObject> effect) {
    if (!effect) return;
    auto* touch = effect->GetComponent<BloodTouchParticles>();
    if (!touch) return;
    const Liquid* blood = bodyPart ? Liquid::GetLiquid(bodyPart->bloodLiquidType) : nullptr;
    const Color own = blood ? blood->color : Color::White();
    // A nearly empty limb has no mix worth showing, so the touch takes the plain colour of its
    // blood.
    touch->SetColor(ScaledLiquidAmount() > 0.05f ? GetComputedColor(own) : own);
}

void LiquidFlowBehaviour::ActOnJointBreak2D(const Joint& joint) {
    // Only the joint by which this limb hangs on its parent counts; the break of another joint is
    // ignored.
    if (!bodyPart || bodyPart->joint.Get() != &joint) return;
    bleedingRate += kTornBleeding;
    if (source && IsJoined(bodyPart.Get(), source->bodyPart.Get())) source->bleedingRate += kTornBleeding;
    Disconnect();
    // Immunity spares only the effects: the limb has come off and its bleeding has risen by now.
    if (immuneToDamage) return;
    CreateJointBreakBlood(joint.Anchor());
    if (joint.ConnectedBody()) {
        if (auto* parent = joint.ConnectedBody()->GetComponent<LiquidFlowBehaviour>()) {
            // The connected anchor is in the parent's space, so the parent must place this blood
            // with its own transform.
            parent->CreateJointBreakBlood(joint.ConnectedAnchor());
        }
    }
}

void LiquidFlowBehaviour::Disintegrate() {
    if (bodyPart) bodyPart->breakingThreshold = 0;
    bleedingRate += kCrushedBleeding;
    for (const Ref<LiquidFlowBehaviour>& ref : pushesTo) {
        LiquidFlowBehaviour* downstream = ref.Get();
        if (!downstream || !IsJoined(bodyPart.Get(), downstream->bodyPart.Get())) continue;
        // IsJoined has just held, so this limb is not null.
        const BodyPartBehaviour* limb = downstream->bodyPart.Get();
        if (limb->physicalBeh && limb->physicalBeh->isDisintegrated) continue;
        downstream->bleedingRate += kCrushedBleeding;
    }
    if (source && IsJoined(bodyPart.Get(), source->bodyPart.Get())) source->bleedingRate += kCrushedBleeding;
    Disconnect();
}

void LiquidFlowBehaviour::Disconnect() {
    isDisconnected = true;
    // OnDestroy tells the same spray again if it is still there, so LimbCameOff can arrive twice
    // for one limb.
    if (BloodParticles* spray = _stumpSpray.Get()) spray->LimbCameOff();
}

void LiquidFlowBehaviour::CreateJointBreakBlood(Vec2 localAnchor) {
    const Vec2 point = GetTransform().TransformPoint(localAnchor);
    // Points from the break to the middle of the limb; the reversed burst therefore flies
    // outwards.
    const Vec2 direction = Vec2(GetTransform().Position()) - point;
    CreateBlood(BloodVfxTypes::Dripping | BloodVfxTypes::Splash, point, direction, true);
}

void LiquidFlowBehaviour::MarkStump() {
    if (!bodyPart || bodyPart->isAndroid || !bodyPart->hasJoint || !bodyPart->joint) return;
    const Character* character = bodyPart->character.Get();
    Rigidbody* parentBody = bodyPart->joint->ConnectedBody().Get();
    if (!character || !character->bleedingParticleTemplate || !parentBody) return;
    const Vec2 point = bodyPart->joint->WorldConnectedAnchor();
    // The spray is a child of the parent's body, so it stays there when this limb leaves. It is
    // not in bleedingParticles: HealBleeding does not remove it, and it takes none of the limb's
    // bleeding points.
    SceneObject& emitter = Instantiate(*character->bleedingParticleTemplate, point, 0, &parentBody->GetTransform());
    const Vec2 up = Vec2(GetTransform().Position()) - Vec2(parentBody->GetTransform().Position());
    if (LengthSquared(up) > 0) emitter.GetTransform().SetAngle(AngleOf(up) - 90);
    if (auto* particles = emitter.GetComponent<BloodParticles>()) {
        // The spray is fed by the parent's blood, not by that of the limb that may come off.
        particles->liquidFlowBehaviour = parentBody->GetComponent<LiquidFlowBehaviour>();
        particles->MarkAsStumpOf(*this);
        particles->shouldBecomeSmokeInWater = true;
        _stumpSpray = particles;
    }
    _stump = Stump{parentBody->GetComponent<LiquidFlowBehaviour>(), bodyPart->joint->ConnectedAnchor(), up};
}

void LiquidFlowBehaviour::CreateBlood(BloodVfxTypes kinds, Vec2 point, Vec2 direction, bool reversed) {
    CreateBleedingEmitter(point, direction);
    CreateBloodEffects(kinds, point, reversed ? -direction : direction);
    PlayBloodSounds(kinds);
}

SceneObject& LiquidFlowBehaviour::AttachEffect(SceneObject& original, Vec2 point, Vec2 up) const {
    SceneObject* made = nullptr;
    if (original.HasTag(kPoolable) && PoolGenerator::instance) {
        made = PoolGenerator::instance->RequestTemplate(original, point);
        if (made) made->GetTransform().SetParent(&GetTransform());
    }
    // Also reached when the pool hands nothing out.
    if (!made) made = &Instantiate(original, point, 0, &GetTransform());
    // An effect faces along its own y axis, hence the quarter turn: an up of (0, 1) gives an angle
    // of 0. A zero direction has no angle, so the effect keeps the one it came with.
    if (LengthSquared(up) > 0) made->GetTransform().SetAngle(AngleOf(up) - 90);
    return *made;
}

void LiquidFlowBehaviour::CreateBleedingEmitter(Vec2 point, Vec2 direction) {
    // With seven points an eighth is still made, then no more until HealBleeding resets the count.
    // The callers raise bleedingRate regardless.
    if (!bodyPart || bodyPart->isAndroid || bodyPart->isZombie || bleedingPointCount > kMaximumBleedingPoints - 1) {
        return;
    }
    const Character* character = bodyPart->character.Get();
    if (!character || !character->bleedingParticleTemplate) return;
    Vec2 position = point;
    if (const SpriteRenderer* sprite = GetComponent<SpriteRenderer>()) {
        const Box bounds = sprite->WorldBounds();
        // Keeps the emitter within the sprite's box when the hit was reported slightly outside it.
        position = glm::clamp(point, bounds.Min(), bounds.Max());
    }
    SceneObject& emitter = AttachEffect(*character->bleedingParticleTemplate, position, direction);
    if (auto* particles = emitter.GetComponent<BloodParticles>()) {
        particles->liquidFlowBehaviour = this;
        // Only the first emitter since the count was last zero gets this.
        particles->shouldBecomeSmokeInWater = bleedingPointCount == 0;
    }
    bleedingParticles.emplace_back(&emitter);
    ++bleedingPointCount;
}

void LiquidFlowBehaviour::CreateBloodEffects(BloodVfxTypes kinds, Vec2 point, Vec2 direction) {
    const Character* character = bodyPart ? bodyPart->character.Get() : nullptr;
    if (!character) return;
    const auto bits = static_cast<std::uint8_t>(kinds);
    for (const BloodVfxTypes kind : {BloodVfxTypes::None, BloodVfxTypes::Dripping, BloodVfxTypes::Splash,
                                     BloodVfxTypes::Fountain, BloodVfxTypes::Scatter}) {
        // None has no bit to test, so it is let through by name: its entry, if the character has
        // one, plays with every set of kinds.
        if (kind != BloodVfxTypes::None && !(bits & static_cast<std::uint8_t>(kind))) continue;
        const Ref<SceneObject>* effect = character->bloodVfxTemplates.Find(kind);
        if (!effect || !*effect) continue;
        SceneObject& made = AttachEffect(**effect, point, direction);
        if (auto* particles = made.GetComponent<ParticleSystem>()) particles->Play();
    }
}

void LiquidFlowBehaviour::PlayBloodSounds(BloodVfxTypes kinds) const {
    const Character* character = bodyPart ? bodyPart->character.Get() : nullptr;
    if (!character || !_sounds) return;
    const auto bits = static_cast<std::uint8_t>(kinds);
    for (const BloodVfxTypes kind : {BloodVfxTypes::None, BloodVfxTypes::Dripping, BloodVfxTypes::Splash,
                                     BloodVfxTypes::Fountain, BloodVfxTypes::Scatter}) {
        if (kind != BloodVfxTypes::None && !(bits & static_cast<std::uint8_t>(kind))) continue;
        // Sounds do not depend on the emitter, so a limb that has reached its limit of bleeding
        // points is still heard.
        if (const SoundName* sound = character->bloodSounds.Find(kind)) _sounds->Play(*sound);
    }
}

} // namespace yard
