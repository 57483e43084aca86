/*
 * Moves liquid between a syringe and the containers it sticks in, and splashes its contents over
 * nearby limbs when it breaks. Stab messages maintain the set of targets; every step drops stale
 * ones and then pushes or pulls by comparing measured pressures. Use only changes pressureMode and
 * moves no liquid itself. On breaking, the syringe hands its colour, liquid ids and a mean amount
 * to the burst object, whose start deals out the doses.
 */
#include "bodies/liquids/SyringeBehaviour.h"

#include <array>

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/liquids/Liquid.h"
#include "devices/activation/UseSignal.h"
#include "devices/weapons/Shot.h"
#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/physical/Penetration.h"
#include "world/physical/PhysicalBeh.h"
#include "world/physical/Stabbing.h"

namespace yard {

namespace {

constexpr float kShotBurstDelay = 0.05f;
// Size of the array that receives the hits, so one splash handles at most this many colliders.
constexpr int kSplashReach = 64;

} // namespace

void SyringeBehaviour::Describe(TypeBuilder<SyringeBehaviour>& type) {
    type.Base<LiquidContainer>();
    type.Field("liquid", &SyringeBehaviour::liquid);
    type.Field("finite", &SyringeBehaviour::finite);
    type.Field("canToggleInfinite", &SyringeBehaviour::canToggleInfinite);
    type.Field("pressureMode", &SyringeBehaviour::pressureMode);
    type.Field("newlySpawned", &SyringeBehaviour::newlySpawned);
    type.Field("transferRate", &SyringeBehaviour::transferRate);
    type.Field("explosionTemplate", &SyringeBehaviour::explosionTemplate);
    type.Method(Messages::kShot, &SyringeBehaviour::OnShot);
    type.Method(Messages::kExitShot, &SyringeBehaviour::ExitShot);
    type.Method(Messages::kOnFragmentHit, &SyringeBehaviour::OnFragmentHit);
    type.Method(Messages::kBreak, &SyringeBehaviour::Break);
    type.Method(Messages::kUse, &SyringeBehaviour::Use);
    type.Method(Messages::kLodged, &SyringeBehaviour::Lodged);
    type.Method(Messages::kDislodged, &SyringeBehaviour::Dislodged);
}

void SyringeBehaviour::OnCreate() {
    _spriteView = GetComponent<SpriteRenderer>();
}

void SyringeBehaviour::OnStart() {
    // Null when no liquid is registered under the id. The syringe then starts empty, and neither
    // the endless refill nor the limb dose limit applies.
    _spawnLiquid = Liquid::GetLiquid(liquid);
    // Only a new syringe is filled; one that starts with the flag already cleared keeps what it
    // holds.
    if (newlySpawned && _spawnLiquid) AddLiquid(*_spawnLiquid, kCapacity);
    newlySpawned = false;
}

void SyringeBehaviour::Use(const UseSignal& signal) {
    switch (signal.GetChannel()) {
        case UseSignal::kBlue:
            // An endless syringe pushes in OnStep whatever its mode, so this channel leaves its
            // mode alone.
            if (finite) pressureMode = PressureDirection::Pull;
            break;
        case UseSignal::kRed: pressureMode = PressureDirection::Push; break;
        default:
            // Only Push turns into Pull; any other mode, a resting one included, turns into Push.
            pressureMode = pressureMode == PressureDirection::Push ? PressureDirection::Pull : PressureDirection::Push;
            break;
    }
}

void SyringeBehaviour::OnShot(const Shot&) {
    // The syringe is still there while the shot is being handled, and breaks 0.05 seconds later.
    StartRoutine(BreakAfter(kShotBurstDelay));
}

Routine SyringeBehaviour::BreakAfter(float seconds) {
    co_await Wait::Seconds(seconds);
    BreakSyringe();
}

void SyringeBehaviour::Lodged(const Stabbing& stab) {
    if (!stab.victim) return;
    // Victims that hold no liquid are ignored, so sticking in a plain object starts no transfer.
    if (auto* target = stab.victim->Owner().GetComponent<LiquidContainer>()) _pushTargets.emplace(target);
}

void SyringeBehaviour::Dislodged(const Penetration& penetration) {
    if (!penetration.victim) return;
    if (auto* target = penetration.victim->Owner().GetComponent<LiquidContainer>()) _pushTargets.erase(Ref(target));
}

// Compares owners because a stab knows its victim's PhysicalBeh, while the target is another
// component of the same object. Without a PhysicalBeh of its own the syringe counts as stuck in
// nothing, and OnStep forgets all its targets.
bool SyringeBehaviour::IsStuckIn(const LiquidContainer& target) const {
    const PhysicalBeh* own = GetComponent<PhysicalBeh>();
    if (!own) return false;
    return std::ranges::any_of(own->penetrations, [&](const auto& stab) {
        return stab && stab->active && stab->victim && &stab->victim->Owner() == &target.Owner();
    });
}

void SyringeBehaviour::OnStep() {
    // Comes before the transfers, so that an endless syringe enters them topped up: if 0.2 units
    // of its liquid are missing, 0.2 are added.
    if (!finite && _spawnLiquid) AddLiquid(*_spawnLiquid, kCapacity - GetAmount(*_spawnLiquid));
    // A stab can end without a word, when its joint tears or its victim is crushed: such a target is forgotten.
    std::erase_if(_pushTargets, [&](const Ref<LiquidContainer>& target) { return !target || !IsStuckIn(*target); });
    // The copy keeps the loop valid if a transfer changes the set, and each reference is tested
    // again because a target may have gone since the pruning above.
    for (const Ref<LiquidContainer>& ref : std::vector(_pushTargets.begin(), _pushTargets.end())) {
        LiquidContainer* target = ref.Get();
        if (!target) continue;
        // Equal pressures count as a pull for a finite syringe; it pushes only when its own is
        // strictly higher.
        if (!finite || measuredPressure > target->measuredPressure) {
            Push(*target);
        } else {
            Pull(*target);
        }
    }
}

void SyringeBehaviour::Push(LiquidContainer& target) {
    if (TotalLiquidAmount() <= LowerLimit() || target.TotalLiquidAmount() >= target.UpperLimit()) return;
    // The limit holds only for containers with a blood flow and looks only at the liquid the
    // syringe was spawned with. Once a limb has that much of it, the whole push stops, including
    // anything else mixed in. The test precedes the transfer, so the last one can still carry the
    // limb a little past the limit.
    if (_spawnLiquid && dynamic_cast<LiquidFlowBehaviour*>(&target) &&
        target.GetAmount(*_spawnLiquid) >= kLimbDoseLimit) {
        return;
    }
    TransferTo(transferRate, target, true);
}

// The mirror of Push: the target does the transfer with the syringe as receiver, at the same rate.
// No dose limit applies in this direction.
void SyringeBehaviour::Pull(LiquidContainer& target) {
    if (target.TotalLiquidAmount() <= target.LowerLimit() || TotalLiquidAmount() >= kCapacity) return;
    target.TransferTo(transferRate, *this, true);
}

Color SyringeBehaviour::GetColor() const {
    Color colour = GetComputedColor();
    // Alpha carries the fill level and replaces the mixture's own: a scaled amount of 0.25 gives
    // 0.25, anything above 1 gives 1.
    colour.a = Clamp01(ScaledLiquidAmount());
    return colour;
}

void SyringeBehaviour::OnWillDraw() {
    if (!_spriteView) return;
    static const PropertyId kLiquidColour("_LiquidColour");
    static const PropertyId kDirection("_Direction");
    _spriteView->properties.SetColor(kLiquidColour, GetColor());
    // Shows the chosen mode, which can differ from the way the liquid runs, since OnStep decides
    // that by pressure.
    const float direction = pressureMode == PressureDirection::Push   ? 1.0f
                            : pressureMode == PressureDirection::Pull ? -1.0f
                                                                      : 0.0f;
    _spriteView->properties.SetFloat(kDirection, direction);
}

void SyringeBehaviour::BreakSyringe() {
    // An empty syringe does not break and stays in the scene. This also keeps the division by
    // LiquidCount below from dividing by zero.
    if (TotalLiquidAmount() <= kEpsilon || LiquidCount() == 0) return;
    if (explosionTemplate) {
        SceneObject& burst = Instantiate(*explosionTemplate, Vec2(GetTransform().Position()), 0);
        if (auto* splash = burst.GetComponent<SyringeExplosionBehaviour>()) {
            // These values must be in place before the burst starts, because its OnStart reads
            // them all.
            splash->colour = GetComputedColor();
            splash->liquids.clear();
            for (const RefFloat& entry : Liquids()) splash->liquids.push_back(entry.currentLiquidId);
            // A mean, not the real proportions: 2.5 units of one liquid and 0.5 of another splash
            // as 1.5 each.
            splash->amount = TotalLiquidAmount() / static_cast<float>(LiquidCount());
        }
    }
    // Removes the whole object, with or without a burst template.
    Destroy(&Owner());
}

void SyringeExplosionBehaviour::Describe(TypeBuilder<SyringeExplosionBehaviour>& type) {
    type.Field("radius", &SyringeExplosionBehaviour::radius);
    type.Field("amount", &SyringeExplosionBehaviour::amount);
    type.Field("colour", &SyringeExplosionBehaviour::colour);
}

void SyringeExplosionBehaviour::OnStart() {
    auto* particles = GetComponent<ParticleSystem>();
    if (particles) particles->startColor = colour;
    std::array<Ref<Collider>, kSplashReach> found;
    const int count = Physics::FindInCircle(Vec2(GetTransform().Position()), radius, {}, found);
    // With an amount of 1.5 and six colliders, each share is 1.5 / 6 * 3 = 0.75 of every liquid. A
    // limb hit through two colliders is dosed twice.
    if (count > 0) {
        // Everything within reach takes its share, limb or not.
        const float dose = amount / static_cast<float>(count) * 3;
        for (int i = 0; i < count; ++i) {
            const Collider* hit = found[static_cast<std::size_t>(i)].Get();
            const auto* limb = hit ? hit->Owner().GetComponent<BodyPartBehaviour>() : nullptr;
            // A skipped collider's share is lost, not dealt out among the others.
            if (!limb || limb->isAndroid || !limb->liquidFlowBehaviour) continue;
            for (const LiquidType id : liquids) {
                if (Liquid* each = Liquid::GetLiquid(id)) limb->liquidFlowBehaviour->AddLiquid(*each, dose);
            }
        }
    }
    // Plays even when nothing was in reach, and only after startColor is set, so the particles
    // come out in the liquid's colour.
    if (particles) particles->Play();
}

} // namespace yard
