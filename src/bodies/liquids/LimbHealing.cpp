/*
 * Restores a limb's condition at once in one function, and fades its marks over many frames in
 * four coroutines. Each coroutine asks its Lasting before it lowers the mark by the frame's share,
 * then waits for the end of the frame. Lasting is taken by value, so the coroutine keeps its own
 * copy, while the limb is held by reference and must outlive the run.
 */
#include "bodies/liquids/LimbHealing.h"

#include <algorithm>

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "world/physical/PhysicalBeh.h"

namespace yard::LimbHealing {

namespace {

constexpr float kFaintMark = 0.1f;
// From 1 down to the faint mark of 0.1, a burn takes 0.9 / 0.16, about 5.6 s; acid and rot take
// 0.9 / 0.8, about 1.1 s.
constexpr float kBurnFadePerSecond = 0.16f;
constexpr float kFleshFadePerSecond = 0.8f;
constexpr float kWoundFadePerSecond = 0.5f;
constexpr float kHealedBloodFlow = 5;

} // namespace

void HealGenerally(BodyPartBehaviour& limb) {
    limb.HealBone();
    limb.health = limb.initialHealth;
    limb.bruiseCount = 0;
    if (LiquidFlowBehaviour* blood = limb.liquidFlowBehaviour.Get()) {
        blood->HealBleeding();
        blood->bloodFlow = kHealedBloodFlow;
        blood->isPump = blood->wasInitiallyPumping;
        blood->stabWoundCount = 0;
        blood->gunshotWoundCount = 0;
    }
    if (limb.roughClassification == BodyPartBehaviour::BodyPart::Head && limb.character) {
        Character& character = *limb.character;
        character.consciousness = 1;
        character.shockLevel = 0;
        character.painLevel = 0;
        character.oxygenLevel = 1;
    }
}

Routine FadeBurn(BodyPartBehaviour& limb, Lasting lasting) {
    PhysicalBeh* physical = limb.physicalBeh.Get();
    if (!physical) co_return;
    // Set once, before lasting is first asked, so even a fading that is stopped at once has reset
    // the temperature.
    physical->temperature = limb.bodyTemperature;
    while (physical->burnProgress > kFaintMark) {
        if (!lasting()) co_return;
        physical->burnProgress -= Time::Delta() * kBurnFadePerSecond;
        co_await Wait::EndOfFrame();
    }
    physical->burnProgress = 0;
}

Routine FadeAcid(BodyPartBehaviour& limb, Lasting lasting) {
    BodyPartVisualBeh* skin = limb.bodyPartVisualBeh.Get();
    if (!skin) co_return;
    while (skin->AcidProgress() > kFaintMark) {
        if (!lasting()) co_return;
        skin->SetAcidProgress(skin->AcidProgress() - Time::Delta() * kFleshFadePerSecond);
        co_await Wait::EndOfFrame();
    }
    skin->SetAcidProgress(0);
}

Routine FadeRot(BodyPartBehaviour& limb, Lasting lasting) {
    BodyPartVisualBeh* skin = limb.bodyPartVisualBeh.Get();
    if (!skin) co_return;
    while (skin->RottenProgress() > kFaintMark) {
        if (!lasting()) co_return;
        skin->SetRottenProgress(skin->RottenProgress() - Time::Delta() * kFleshFadePerSecond);
        co_await Wait::EndOfFrame();
    }
    skin->SetRottenProgress(0);
}

Routine FadeWounds(BodyPartBehaviour& limb, Lasting lasting) {
    BodyPartVisualBeh* skin = limb.bodyPartVisualBeh.Get();
    if (!skin) co_return;
    // Starts from 0, so a limb without damage points ends the loop at once. It is worked out anew
    // each frame, so points added meanwhile are faded too.
    const auto deepest = [&] {
        float most = 0;
        for (const DamagePoint& point : skin->damagePoints) most = std::max(most, point.intensity);
        return most;
    };
    // There is no faint limit here: with points of 0.3 and 1.0 the loop runs for about 2 s, and
    // the first ends near -0.7.
    while (deepest() > 0) {
        if (!lasting()) co_return;
        // Points already at or below nothing go further below.
        for (DamagePoint& point : skin->damagePoints) point.intensity -= Time::Delta() * kWoundFadePerSecond;
        co_await Wait::EndOfFrame();
    }
}

} // namespace yard::LimbHealing
