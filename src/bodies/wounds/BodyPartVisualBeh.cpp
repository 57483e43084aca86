/*
 * Turns wounds and a limb's physical state into what its sprite shows. A wound goes from
 * AddDamagePoint to AddWound, which moves it into local space and hands it to the DamageablePerson
 * found in OnStart; until that is found, wounds are dropped. OnFrame advances the healing glow in
 * every unpaused frame, handles shocks and fading on periodic frames, and rests its hook once
 * HasNothingToDo agrees. OnWillDraw copies temperature, charge and burn into the renderer's values
 * just before drawing. The damagePoints table is separate from the painting: FadeWounds works on
 * it, but AddWound does not write to it.
 */
#include "bodies/wounds/BodyPartVisualBeh.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/wounds/DamageablePerson.h"
#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "interaction/preferences/PreferencesManager.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

const PropertyId& ElectrocutionIntensity() {
    static const PropertyId id("_ElectrocutionIntensity");
    return id;
}
const PropertyId& ColorTint() {
    static const PropertyId id("_ColorTint");
    return id;
}

// Compares representations rather than values: a NaN matches itself, so it does not force a write
// at every draw, while 0 and -0 count as different.
bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameBits(Color a, Color b) {
    return SameBits(a.r, b.r) && SameBits(a.g, b.g) && SameBits(a.b, b.b) && SameBits(a.a, b.a);
}

const PropertyId& BurnProgress() {
    static const PropertyId id("_BurnProgress");
    return id;
}
const PropertyId& AcidProgressId() {
    static const PropertyId id("_AcidProgress");
    return id;
}
const PropertyId& RottenProgressId() {
    static const PropertyId id("_RottenProgress");
    return id;
}
const PropertyId& SkeletonVisibility() {
    static const PropertyId id("_SkeletonVisibility");
    return id;
}

constexpr float kWriteAbove = 0.01f;
// A target only: IsPeriodicFrame rounds it to a whole number of frames, and OnFrame scales the
// time it gives FadeWounds by it.
constexpr float kPeriodicPerSecond = 16;
// Shared by UpdateElectrocution and HasNothingToDo, so that the frame does not rest at a charge
// that would start the flicker.
constexpr float kVoltageShowsAbove = PhysicalBeh::kShownCharge;
constexpr float kSkeletonLingers = 2;
constexpr float kHealGlowDamage = 0.15f;
constexpr float kHealGlowSize = 0.05f;

} // namespace

void Describe(EnumBuilder<DamageType>& type) {
    // The names run in the order of the enumerators, so a new kind needs its name at the same
    // position.
    type.Names({"None", "Blunt", "Bullet", "Stab", "Dismemberment", "Burn", "Charring", "Hematoma", "Explosion", "Heal",
                "Acid"});
}

void BodyPartVisualBeh::Describe(TypeBuilder<BodyPartVisualBeh>& type) {
    type.Field("renderer", &BodyPartVisualBeh::renderer);
    type.Field("adjacentLimbs", &BodyPartVisualBeh::adjacentLimbs);
    type.Field("intensityMultiplier", &BodyPartVisualBeh::intensityMultiplier);
    type.Field("maxHotColorR", &BodyPartVisualBeh::maxHotColorR);
    type.Field("maxColdColorB", &BodyPartVisualBeh::maxColdColorB);
    type.Field("bluntDamageRegen", &BodyPartVisualBeh::bluntDamageRegen);
    type.Field("gunshotDamageRegen", &BodyPartVisualBeh::gunshotDamageRegen);
    type.Field("burnWoundRegen", &BodyPartVisualBeh::burnWoundRegen);
    type.Field("shouldRot", &BodyPartVisualBeh::shouldRot);
    type.Field("pointsToShow", &BodyPartVisualBeh::pointsToShow);
    type.Property("AcidProgress", &BodyPartVisualBeh::AcidProgress);
    type.Property("RottenProgress", &BodyPartVisualBeh::RottenProgress);
    type.Property("Wounds", &BodyPartVisualBeh::Wounds);
    type.Property("WoundCount", &BodyPartVisualBeh::WoundCount);
    // A resting skin relies on this message: ChargeRose resumes the frame, without which
    // UpdateElectrocution would not run to see the charge.
    type.Method(Messages::kChargeRose, &BodyPartVisualBeh::ChargeRose);
}

void BodyPartVisualBeh::OnCreate() {
    if (!renderer) renderer = GetComponent<SpriteRenderer>();
    if (!bodyPart) bodyPart = GetComponent<BodyPartBehaviour>();
    const Character* character = bodyPart && bodyPart->character ? bodyPart->character.Get() : nullptr;
    if (renderer && character && character->ChosenMaterial()) renderer->material = character->ChosenMaterial();
    damagePoints.fill(DamagePoint::None());
    damagePointTimeStamps.fill(Time::Now());
}

void BodyPartVisualBeh::OnStart() {
    _person = GetComponentInParent<DamageablePerson>();
    // Gives the renderer its place in the atlas before the first wound. If the atlas does not
    // exist yet, Init changes nothing, and ApplyDamage calls it again with each wound.
    if (_person && renderer) _person->Init(*renderer);
}

Material& BodyPartVisualBeh::LimbMaterial() {
    if (!renderer) renderer = &Owner().AddComponent<SpriteRenderer>();
    return renderer->OwnMaterial();
}

void BodyPartVisualBeh::AddDamagePoint(DamageType type, Vec2 worldPoint, float damage, float size) {
    // The struck limb's multiplier also scales the copies for the neighbours; their own
    // multipliers play no part.
    const float scaled = damage * intensityMultiplier;
    AddWound(type, worldPoint, scaled, size);
    for (const Ref<BodyPartVisualBeh>& adjacent : adjacentLimbs) {
        // Calls AddWound rather than AddDamagePoint, so a copy goes no further than the direct
        // neighbours and two limbs that list each other do not recurse.
        if (adjacent) adjacent->AddWound(type, worldPoint, scaled, size);
    }
}

int BodyPartVisualBeh::WoundCount() const {
    int count = 0;
    for (const auto& [type, wounds] : _wounds) count += wounds;
    return count;
}

void BodyPartVisualBeh::AddWound(DamageType type, Vec2 worldPoint, float damage, float size) {
    if (!_person || !renderer) return;
    const DamageInfo wound{renderer, GetTransform().InverseTransformPoint(worldPoint), damage, size, type};
    _isWounded = true;
    // Kinds that the map was not set up with, None and Heal, are painted but not counted.
    if (const auto kind = _wounds.find(type); kind != _wounds.end()) ++kind->second;
    _person->ApplyDamage(std::span(&wound, 1));
}

void BodyPartVisualBeh::AcidDamage(float power) {
    if (!Enabled()) return;
    // The mark sits at the limb's origin and grows with the acid: at acid 0.5 and power 2 the
    // damage is 1 and the width 0.6.
    AddDamagePoint(DamageType::Acid, Vec2(GetTransform().Position()), _acid.value * power, _acid.value * 1.2f);
}

void BodyPartVisualBeh::SetHealingProcess(bool active, float duration) {
    // Repeating the current state does nothing, so a second start during a glow does not change
    // its duration.
    if (_isHealing == active) return;
    _healDuration = duration;
    _isHealing = active;
    if (active) ResumeHook(Hook::Frame);
    SetAcidProgress(0);
}

// Resets the progress values and the table of fading wounds. The counts in _wounds and the marks
// already painted in the atlas stay.
void BodyPartVisualBeh::ClearAllDamage() {
    SetRottenProgress(0);
    SetAcidProgress(0);
    damagePoints.fill(DamagePoint::None());
}

void BodyPartVisualBeh::SetAcidProgress(float progress) {
    SetProgress(_acid, progress, AcidProgressId());
}

void BodyPartVisualBeh::SetRottenProgress(float progress) {
    SetProgress(_rot, progress, RottenProgressId());
}

// `progress` refers to _acid or _rot, so its value must be stored before SkinChanged is called
// with both. The limb and its blood are told at every call, the renderer only after a large enough
// change.
void BodyPartVisualBeh::SetProgress(Progress& progress, float value, PropertyId property) {
    progress.value = Clamp01(value);
    if (BodyPartBehaviour* limb = bodyPart.Get()) {
        limb->SkinChanged(*this, _acid.value, _rot.value);
        if (LiquidFlowBehaviour* blood = limb->liquidFlowBehaviour.Get()) blood->SkinChanged(*this, _acid.value);
    }
    // Measured against the last written value, not the last set one, so small steps add up: from
    // 0, setting 0.004 and 0.008 writes nothing, and 0.012 does. Without a renderer `written`
    // stays as it was, so a later call can still write.
    if (std::abs(progress.value - progress.written) <= kWriteAbove || !renderer) return;
    progress.written = progress.value;
    renderer->properties.SetFloat(property, progress.value);
}

// Walks the table in order and returns the first entry that is either near and of the same type or
// faded to 0.01 or less. Only the type is set here; position and intensity keep their old values
// for the caller to fill in. The pointer leads into damagePoints itself.
DamagePoint* BodyPartVisualBeh::GetNearEntry(Vec2 localPoint, float distance, DamageType type) {
    for (DamagePoint& point : damagePoints) {
        const bool near = LengthSquared(Vec2(point.x, point.y) - localPoint) <= distance * distance;
        if ((near && point.type == type) || point.intensity <= 0.01f) {
            point.type = type;
            return &point;
        }
    }
    return nullptr;
}

void BodyPartVisualBeh::DrawDamageGizmo(const DamageInfo& wound) {
    _points.push_back(wound);
    while (static_cast<int>(_points.size()) > pointsToShow) _points.pop_front();
}

void BodyPartVisualBeh::OnFrame() {
    if (Time::Scale() < 0.001f) return;
    UpdateHealingGlow();
    // The glow above needs every frame to grow smoothly; what follows can wait for a periodic one.
    if (!IsPeriodicFrame()) return;
    UpdateElectrocution();
    if (PreferencesManager::Current().autoHealWounds && bodyPart && bodyPart->IsConsideredAlive()) {
        FadeWounds(kPeriodicPerSecond * Time::Delta());
    }
    // Checked last, so that a shock begun or a wound faded to zero in this same frame is taken
    // into account.
    if (HasNothingToDo()) RestHook(Hook::Frame);
}

bool BodyPartVisualBeh::HasNothingToDo() const {
    if (_isHealing || _isUnderVoltage) return false;
    // Only a charge of its own limb's object tells it of a rise.
    const PhysicalBeh* physical = bodyPart ? bodyPart->physicalBeh.Get() : nullptr;
    if (physical && (&physical->Owner() != &Owner() || physical->Charge() > kVoltageShowsAbove)) return false;
    return std::ranges::all_of(damagePoints, [](const DamagePoint& point) { return point.intensity == 0; });
}

// Paints one Heal mark per frame, with damage and width taken from the progress so far, so the
// first mark has zero of both. The frame after progress reaches 1 paints nothing: it ends the glow
// and resets the counters for the next one.
void BodyPartVisualBeh::UpdateHealingGlow() {
    if (!_isHealing || _healProgress >= 1) {
        if (_isHealing && _healProgress >= 1) {
            _isHealing = false;
            _healProgress = 0;
            _healArea = 0;
        }
        return;
    }
    AddDamagePoint(DamageType::Heal, Vec2(GetTransform().Position()), _healProgress * kHealGlowDamage,
                   _healArea * kHealGlowSize);
    _healProgress = Clamp01(_healProgress + Time::Delta() / _healDuration);
    // Adds up the progress of each frame, so the mark widens faster as the glow goes on.
    _healArea += _healProgress;
}

inline int BodyPartVisualBeh::PeriodOffset() {
    const BodyPartBehaviour* limb = bodyPart.Get();
    if (!limb) return 0;
    const std::uint32_t serial = bodyPart.Identity().serial;
    // The cache is keyed by the limb's serial, so assigning another limb to bodyPart makes the
    // offset be read anew.
    if (serial == _periodOffsetOf) return _periodOffset;
    const int offset = static_cast<int>(limb->randomOffset);
    // Until the limb has been created it has not drawn its offset.
    if (limb->IsCreated()) {
        _periodOffsetOf = serial;
        _periodOffset = offset;
    }
    return offset;
}

bool BodyPartVisualBeh::IsPeriodicFrame() {
    const float delta = Time::Delta();
    if (delta <= 0) return false;
    // At 60 frames a second this is 60 / 16 = 3.75, rounded to every 4th frame. From 0.125 seconds
    // a frame upwards it rounds to 0, and such frames skip the periodic work; the check below also
    // prevents a modulo by zero.
    const int every = static_cast<int>(std::nearbyint(1 / delta / kPeriodicPerSecond));
    if (every == 0) return false;
    // The offset spreads the limbs over different frames: with `every` at 4, an offset of 2 makes
    // frames 2, 6 and 10 periodic.
    return (Time::FrameCount() + PeriodOffset()) % every == 0;
}

void BodyPartVisualBeh::UpdateElectrocution() {
    const PhysicalBeh* physical = bodyPart ? bodyPart->physicalBeh.Get() : nullptr;
    const float charge = physical ? physical->Charge() : 0;
    // The flicker quickens with the charge: 0.3 seconds near zero, 0.2 at a charge of 50, and 0.1
    // from 100 upwards.
    const float repeat = charge >= 100 ? 0.1f : 0.3f - 0.2f * charge / 100;
    if (!_isUnderVoltage && charge > kVoltageShowsAbove) {
        ShowSkeleton(true);
        _nextSkeletonSwitch = Time::Now() + repeat;
        _isUnderVoltage = true;
    } else if (_isUnderVoltage && charge < kVoltageShowsAbove) {
        StartRoutine(EndElectrocution());
    }
    if (_isUnderVoltage && Time::Now() > _nextSkeletonSwitch) {
        _nextSkeletonSwitch = Time::Now() + repeat;
        ShowSkeleton(!_isSkeletonShown);
    }
}

Routine BodyPartVisualBeh::EndElectrocution() {
    // _isUnderVoltage stays set during the wait, which keeps the frame awake and the skeleton
    // flickering. Hiding it first and then clearing the flag leaves no skeleton behind when the
    // frame rests.
    co_await Wait::Seconds(kSkeletonLingers);
    ShowSkeleton(false);
    _isUnderVoltage = false;
}

void BodyPartVisualBeh::ShowSkeleton(bool shown) {
    _isSkeletonShown = shown;
    if (renderer) renderer->properties.SetFloat(SkeletonVisibility(), shown ? 1.0f : 0.0f);
}

bool BodyPartVisualBeh::FadeWounds(float time) {
    const LiquidFlowBehaviour* blood = bodyPart ? bodyPart->liquidFlowBehaviour.Get() : nullptr;
    // Bullet and stab wounds get their extra fading only while the limb bleeds slowly and keeps
    // over half its health: with an initial health of 100, it needs more than 50.
    const bool holesHeal = gunshotDamageRegen && blood && blood->bleedingRate < 1 && bodyPart &&
                           bodyPart->health > bodyPart->initialHealth * 0.5f;
    bool faded = false;
    for (DamagePoint& point : damagePoints) {
        const float before = point.intensity;
        if (point.intensity > 0.001f) {
            const bool hole = point.type == DamageType::Bullet || point.type == DamageType::Stab;
            // A power of the time makes this factor independent of how the time is split: two
            // calls of 1 shrink the wound as much as one call of 2.
            if (hole && holesHeal) point.intensity *= std::pow(0.9999f, time);
            if ((point.type == DamageType::Burn && burnWoundRegen) ||
                (point.type == DamageType::Blunt && bluntDamageRegen)) {
                point.intensity *= std::pow(0.9995f, time);
            }
        }
        // Applies to every kind of wound, regenerating or not. A burn of 1 over a time of 1 goes
        // to 0.9995 and then to 0.9994. This subtraction, clamped at 0, is what brings an
        // intensity to the exact zero that HasNothingToDo tests for.
        point.intensity = Clamp(point.intensity - 0.0001f * time, 0, 10);
        faded = faded || point.intensity != before;
    }
    return faded;
}

void BodyPartVisualBeh::OnWillDraw() {
    SpriteRenderer* sprite = renderer.Get();
    if (!sprite) return;
    const PhysicalBeh* physical = bodyPart ? bodyPart->physicalBeh.Get() : nullptr;
    if (!physical) return;
    const float t = physical->temperature;
    // Stays black between 10 and 40 degrees, where neither branch below applies.
    Color tint{0, 0, 0, 1};
    if (t > 40) {
        // Rises from 40 to 100 and then holds: at 70 it is half of maxHotColorR, 0.15 by default.
        tint.r = maxHotColorR * Clamp((std::min(t, 100.0f) - 40) / 60, 0, 1);
    } else if (t < 10) {
        // `s` falls from 1 at 10 to 0 at -20, and blue grows as it falls: at -5, `s` is 0.5 and
        // blue is half of maxColdColorB.
        const float s = t < -20 ? 0.0f : Clamp((std::min(t, 10.0f) + 20) / 30, 0, 1);
        tint.b = maxColdColorB * (1 - s);
    }
    // The renderer's serial is part of the comparison, so a newly assigned renderer gets all three
    // values even if they have not changed.
    const Shown shown{renderer.Identity().serial, physical->Charge() / 25, tint, physical->burnProgress};
    // Only the skin writes these values into its renderer's, and nothing clears them: what it wrote last is still
    // there, so the same values (to the bit) are not looked up and written again.
    if (shown.renderer == _shown.renderer && SameBits(shown.electrocution, _shown.electrocution) &&
        SameBits(shown.tint, _shown.tint) && SameBits(shown.burn, _shown.burn)) {
        return;
    }
    _shown = shown;
    sprite->properties.SetFloat(ElectrocutionIntensity(), shown.electrocution);
    sprite->properties.SetColor(ColorTint(), shown.tint);
    sprite->properties.SetFloat(BurnProgress(), shown.burn);
}

} // namespace yard

namespace yard {

// Covers the same four members as the defaulted equality, so equal points hash alike. Each step
// mixes in the hash so far, so swapping x and y generally gives another result.
std::size_t DamagePoint::Hash() const {
    std::size_t hash = std::hash<float>()(x);
    for (const std::size_t part :
         {std::hash<float>()(y), std::hash<float>()(intensity), std::hash<int>()(static_cast<int>(type))}) {
        hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    }
    return hash;
}

} // namespace yard
