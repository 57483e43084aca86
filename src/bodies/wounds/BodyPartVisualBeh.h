#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "bodies/wounds/DamageInfo.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "world/Messages.h"

namespace yard {

class BodyPartBehaviour;
class DamageablePerson;
class Material;

/// A limb's skin: passes its wounds to the wound atlas, and shows heat, cold, burns, acid, rot and electric shocks.
/// While there is nothing to show the limb is drawn as a plain sprite, so that a healthy crowd costs little, and while
/// it neither heals, nor shows a shock, nor has a wound to fade, its frame rests until a glow, a charge or an
/// enabling wakes it.
class alignas(64) BodyPartVisualBeh final : public Component {
public:
    static constexpr int kMaxDamagePointCount = 16;

    Ref<BodyPartBehaviour> bodyPart;

private:
    // What every frame reads comes first, beside the component's own flags: the limb's offset of the periodic
    // frames, which the limb draws as it is created and keeps, and whether a glow is healing it. The skin starts on a
    // cache line of its own, so that these and the flags lie on its first two lines.
    std::uint32_t _periodOffsetOf = 0; ///< The limb that it was read from, by its serial.
    int _periodOffset = 0;
    bool _isHealing = false;

public:
    Ref<SpriteRenderer> renderer;

private:
    /// The heat, cold, burn and shock last written into the renderer's values, as it is about to be drawn.
    struct Shown {
        std::uint32_t renderer = 0; ///< By its serial; none yet.
        float electrocution = 0;
        Color tint = Color::Clear();
        float burn = 0;
    };
    Shown _shown;

public:
    /// They get a copy of each wound, so that one near a joint shows on both sides.
    std::vector<Ref<BodyPartVisualBeh>> adjacentLimbs;
    float intensityMultiplier = 1;
    float maxHotColorR = 0.3f;
    float maxColdColorB = 0.3f;
    bool bluntDamageRegen = true;
    bool gunshotDamageRegen = true;
    bool burnWoundRegen = true;
    bool shouldRot = true;
    int pointsToShow = 10;
    /// Wounds that can fade. What is seen comes from the atlas, not from here. Fading them is the frame's work, which
    /// rests while all are at zero: one written here then fades once something else wakes the skin.
    std::array<DamagePoint, kMaxDamagePointCount> damagePoints;
    std::array<float, kMaxDamagePointCount> damagePointTimeStamps{};

    static void Describe(TypeBuilder<BodyPartVisualBeh>& type);

    /// `size` is the width of the mark.
    void AddDamagePoint(DamageType type, Vec2 worldPoint, float damage, float size);
    void AcidDamage(float power);
    /// Starts or stops the glow that makes its wounds fade within `duration` seconds.
    void SetHealingProcess(bool active, float duration);
    bool IsHealing() const { return _isHealing; }
    /// The wounds painted on it so far, its neighbours' that show on it too, by kind; a healing glow is none.
    const std::map<DamageType, int>& Wounds() const { return _wounds; }
    int WoundCount() const;
    void ClearAllDamage();

    /// Both are clamped to 0..1.
    float AcidProgress() const { return _acid.value; }
    void SetAcidProgress(float progress);
    float RottenProgress() const { return _rot.value; }
    void SetRottenProgress(float progress);

    /// This limb's own copy of the character's material.
    Material& LimbMaterial();

    /// An entry of that type within the distance, or else a faded one, which takes the type. Null for none.
    DamagePoint* GetNearEntry(Vec2 localPoint, float distance, DamageType type);
    /// Remembers a wound among the latest `pointsToShow`, for debugging.
    void DrawDamageGizmo(const DamageInfo& wound);
    const std::deque<DamageInfo>& Points() const { return _points; }

private:
    struct Progress {
        float value = 0;
        float written = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    /// It may have missed a charge while it was off.
    void OnEnable() override { ResumeHook(Hook::Frame); }
    void OnFrame() override;
    /// Its limb's charge has risen past what shows.
    void ChargeRose() { ResumeHook(Hook::Frame); }
    /// Nothing that the frame does would change anything until a glow, a charge or a wound comes.
    bool HasNothingToDo() const;
    void OnWillDraw() override;

    void AddWound(DamageType type, Vec2 worldPoint, float damage, float size);
    void SetProgress(Progress& progress, float value, class PropertyId property);
    void UpdateHealingGlow();
    bool IsPeriodicFrame();
    int PeriodOffset();
    void UpdateElectrocution();
    Routine EndElectrocution();
    void ShowSkeleton(bool shown);
    bool FadeWounds(float time);

    std::shared_ptr<Material> _material;
    Ref<DamageablePerson> _person;
    std::deque<DamageInfo> _points;
    Progress _acid, _rot;
    bool _isWounded = false;
    std::map<DamageType, int> _wounds = {
        {DamageType::Blunt, 0},         {DamageType::Bullet, 0},    {DamageType::Stab, 0},
        {DamageType::Dismemberment, 0}, {DamageType::Burn, 0},      {DamageType::Charring, 0},
        {DamageType::Hematoma, 0},      {DamageType::Explosion, 0}, {DamageType::Acid, 0}};

    bool _isUnderVoltage = false;
    bool _isSkeletonShown = false;
    float _nextSkeletonSwitch = 0;

    float _healDuration = 1;
    float _healProgress = 0;
    float _healArea = 0;
};

} // namespace yard
