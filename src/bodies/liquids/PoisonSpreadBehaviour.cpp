/*
 * Runs limb effects that age, travel once along the blood vessels and then remove themselves. The
 * base class does the ageing and the travelling; a subclass supplies its own component type
 * through AddTo and FindOn and its effect through Activate. Each copy has its own clock and its
 * own single spread, so the effect moves on limb by limb, and a limb that already has it gets no
 * second component.
 */
#include "bodies/liquids/PoisonSpreadBehaviour.h"

#include <algorithm>

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/liquids/LimbHealing.h"
#include "bodies/liquids/Liquid.h"
#include "bodies/liquids/Serums.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

constexpr float kHealingBlood = 5;

// A missing vessel or limb counts as not whole, so callers may dereference bodyPart once this
// returns true. A limb without a physicalBeh still passes.
bool IsWhole(const LiquidFlowBehaviour* blood) {
    const BodyPartBehaviour* limb = blood ? blood->bodyPart.Get() : nullptr;
    return limb && !blood->isDisconnected && !(limb->physicalBeh && limb->physicalBeh->isDisintegrated);
}

} // namespace

void PoisonSpreadBehaviour::Describe(TypeBuilder<PoisonSpreadBehaviour>& type) {
    type.Field("spreads", &PoisonSpreadBehaviour::spreads);
    type.Field("bodyPart", &PoisonSpreadBehaviour::bodyPart);
    type.Field("fingerprint", &PoisonSpreadBehaviour::fingerprint);
}

// Spreading comes before expiry, so one long frame cannot swallow the spread: a jump from 0 to 6
// seconds still copies the effect and then destroys it.
void PoisonSpreadBehaviour::OnFrame() {
    lifeTime += Time::Delta();
    Spread();
    DestroyIfExpired();
}

void PoisonSpreadBehaviour::Spread() {
    // The wait is the inverse of the speed: 1 second at speed 1, about 0.71 at 1.4. The floor
    // avoids a division by zero and turns a zero speed into a wait of 10,000 seconds, far past the
    // default lifespan.
    if (hasSpread || !spreads || lifeTime <= 1 / std::max(SpreadSpeed(), 0.0001f)) return;
    LiquidFlowBehaviour* blood = bodyPart ? bodyPart->liquidFlowBehaviour.Get() : nullptr;
    if (blood && !blood->isDisconnected && IsWhole(blood->source.Get())) Poison(*blood->source->bodyPart);
    if (blood) {
        // Works on a copy of the list, so the loop stays valid if an effect started by Poison
        // changes the vessels.
        for (const Ref<LiquidFlowBehaviour>& downstream : std::vector(blood->pushesTo.begin(), blood->pushesTo.end())) {
            if (IsWhole(downstream.Get())) Poison(*downstream->bodyPart);
        }
    }
    // Set even when there was no limb to reach: a limb joined later gets nothing from this
    // component.
    hasSpread = true;
}

void PoisonSpreadBehaviour::Poison(BodyPartBehaviour& limb) {
    // Acting again renews neither lifeTime nor hasSpread. When limb A infects B, B's own spread
    // comes back to A and activates it a second time, but A does not spread again, so the exchange
    // ends.
    if (PoisonSpreadBehaviour* there = FindOn(limb.Owner())) {
        if (AllowMultipleActivations()) there->Activate();
        return;
    }
    PoisonSpreadBehaviour& copy = AddTo(limb.Owner());
    // Activate reads bodyPart when the copy starts, so it has to be set here first. The
    // fingerprint is copied by value and the copy reads it from the beginning; spreads is not
    // passed on and keeps its default.
    copy.bodyPart = &limb;
    copy.fingerprint = fingerprint;
    OnPoisonOther(copy);
}

void PoisonSpreadBehaviour::DestroyIfExpired() {
    if (lifeTime > Lifespan()) Destroy(this);
}

// Reads the values in a ring: with three of them the positions go 0, 1, 2, 0. The position wraps
// after the read, so the list must not shrink between calls.
float PoisonSpreadBehaviour::GetFingerprintValue() {
    if (fingerprint.empty()) return 0;
    const float value = fingerprint[static_cast<std::size_t>(_fingerprintReadPos)];
    _fingerprintReadPos = (_fingerprintReadPos + 1) % static_cast<int>(fingerprint.size());
    return value;
}

void LifePoison::Describe(TypeBuilder<LifePoison>& type) {
    type.Base<PoisonSpreadBehaviour>();
}

// AddTo and FindOn must name the same type. Since each poison looks for its own type only, both
// kinds can sit on one limb.
PoisonSpreadBehaviour& LifePoison::AddTo(SceneObject& limb) const {
    return limb.AddComponent<LifePoison>();
}

PoisonSpreadBehaviour* LifePoison::FindOn(SceneObject& limb) const {
    return limb.GetComponent<LifePoison>();
}

void LifePoison::Activate() {
    // A second activation replaces the running fades; without this, two sets would fade the same
    // marks at once.
    StopAllRoutines();
    if (!bodyPart) return;
    BodyPartBehaviour& limb = *bodyPart;
    LimbHealing::HealGenerally(limb);
    if (LiquidFlowBehaviour* blood = limb.liquidFlowBehaviour.Get()) {
        if (Liquid* own = Liquid::GetLiquid(limb.bloodLiquidType)) blood->AddLiquid(*own, kHealingBlood);
    }
    // They run on this component and end with it.
    const auto always = [] { return true; };
    StartRoutine(LimbHealing::FadeBurn(limb, always));
    StartRoutine(LimbHealing::FadeAcid(limb, always));
    StartRoutine(LimbHealing::FadeRot(limb, always));
    StartRoutine(LimbHealing::FadeWounds(limb, always));
}

void UltraStrengthPoison::Describe(TypeBuilder<UltraStrengthPoison>& type) {
    type.Base<PoisonSpreadBehaviour>();
}

PoisonSpreadBehaviour& UltraStrengthPoison::AddTo(SceneObject& limb) const {
    return limb.AddComponent<UltraStrengthPoison>();
}

PoisonSpreadBehaviour* UltraStrengthPoison::FindOn(SceneObject& limb) const {
    return limb.GetComponent<UltraStrengthPoison>();
}

void UltraStrengthPoison::Activate() {
    if (!bodyPart) return;
    // Doses add up: a limb with an initial health of 100 has 250 after one activation and 400
    // after two, while its vitality shrinks to a tenth each time.
    Strengthen(*bodyPart, {.health = 150, .breakingThreshold = 10, .regenerationSpeed = 5});
}

} // namespace yard
