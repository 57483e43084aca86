/*
 * Runs a tank whose mode decides whether it pushes, pulls, rests or pours its liquid out. A use
 * signal steps the mode, which switches the effects and the display at once; from then on each
 * frame runs the container's own work, updates the picture and, in the drain mode, pours. Pouring
 * takes liquid from the tank and shows it as a stream with droplets, or as puffs when the outlet
 * is under water. Droplets that hit another container add liquid there without taking any more
 * from the tank.
 */
#include "bodies/liquids/LiquidTankBehaviour.h"

#include <algorithm>

#include "bodies/blood/BloodSpalshParticles.h"
#include "bodies/liquids/LiquidContainerController.h"
#include "bodies/volumes/Water.h"
#include "devices/activation/UseSignal.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneObject.h"

namespace yard {

namespace {

constexpr int kModeCount = 4;
/// Below this it counts as empty.
constexpr float kDry = 0.001f;
constexpr float kStreamRate = 120;
// Speed of the stream at a fill of 1; it falls with the level, so a half full tank pours at 2.5.
constexpr float kStreamSpeed = 5;

} // namespace

void Describe(EnumBuilder<LiquidTankBehaviour::TankMode>& type) {
    type.Names({"Push", "Pull", "Idle", "Drain"});
}

void LiquidTankBehaviour::Describe(TypeBuilder<LiquidTankBehaviour>& type) {
    type.Base<LiquidContainer>();
    type.Field("bloodDrainParticles", &LiquidTankBehaviour::bloodDrainParticles);
    type.Field("waterPuffParticles", &LiquidTankBehaviour::waterPuffParticles);
    type.Field("physicalParticles", &LiquidTankBehaviour::physicalParticles);
    type.Field("modeDisplay", &LiquidTankBehaviour::modeDisplay);
    type.Field("liquidContainer", &LiquidTankBehaviour::liquidContainer);
    type.Field("drainRate", &LiquidTankBehaviour::drainRate);
    type.Field("mode", &LiquidTankBehaviour::mode);
    type.Method(Messages::kUse, &LiquidTankBehaviour::Use);
}

LiquidContainer::PressureDirection LiquidTankBehaviour::Pressure() const {
    switch (mode) {
        case TankMode::Push: return PressureDirection::Push;
        case TankMode::Pull:
        // A draining tank reports the same direction as a pulling one, so it can go on drawing
        // liquid in while it pours.
        case TankMode::Drain: return PressureDirection::Pull;
        case TankMode::Idle: break;
    }
    return PressureDirection::None;
}

void LiquidTankBehaviour::Use(const UseSignal& signal) {
    StepMode(signal.GetChannel() == UseSignal::kRed ? -1 : 1);
}

void LiquidTankBehaviour::StepMode(int steps) {
    // The modes go round in the order in which the player meets them: idle, drain, push, pull.
    static constexpr std::array<TankMode, kModeCount> kCycle{TankMode::Idle, TankMode::Drain, TankMode::Push,
                                                             TankMode::Pull};
    const auto at = std::ranges::find(kCycle, mode) - kCycle.begin();
    // The remainder of a negative number is negative in C++, hence the second round: from idle, at
    // 0, a step of -1 gives -1, then 3, which is pull. The table has to hold every mode, as the
    // search result is used unchecked.
    mode = kCycle[static_cast<std::size_t>(((at + steps) % kModeCount + kModeCount) % kModeCount)];
    UpdateActivation();
}

void LiquidTankBehaviour::UpdateActivation() {
    if (mode == TankMode::Drain) {
        if (IsOutletUnderWater()) {
            if (waterPuffParticles) waterPuffParticles->Play();
        } else if (bloodDrainParticles) {
            bloodDrainParticles->Play();
        }
    } else {
        // OnFrame does not stop the effects while idle, so the change of mode has to do it here.
        StopPouring();
    }
    if (modeDisplay) {
        std::string name(EnumName(mode));
        // Taken as unsigned char because std::toupper is undefined for negative values other than
        // EOF.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        modeDisplay->text = name;
    }
}

void LiquidTankBehaviour::OnCreate() {
    if (physicalParticles) physicalParticles->onCollide += {this, &LiquidTankBehaviour::OnDropletHit};
}

void LiquidTankBehaviour::OnDestroy() {
    // Undoes the subscription made in OnCreate, so that the particles cannot call a tank that is
    // gone.
    if (physicalParticles) physicalParticles->onCollide -= {this, &LiquidTankBehaviour::OnDropletHit};
}

bool LiquidTankBehaviour::IsOutletUnderWater() const {
    // The puff emitter marks the outlet. A tank without one counts as pouring into the open.
    return waterPuffParticles && Water::IsPointUnderWater(Vec2(waterPuffParticles->GetTransform().Position()));
}

void LiquidTankBehaviour::OnFrame() {
    LiquidContainer::OnFrame();
    if (LiquidContainerController* shown = liquidContainer.Get()) {
        // The scaled amount passes 1 in a container that overflows, while the picture's sloshing
        // curve needs 0 to 1. This runs before Pour, so what is drained in this frame shows in the
        // next.
        shown->fillPercentage = Clamp01(ScaledLiquidAmount());
        shown->SetColor(GetComputedColor());
    }
    switch (mode) {
        case TankMode::Push:
        case TankMode::Pull: StopPouring(); break;
        case TankMode::Idle: break;
        case TankMode::Drain: Pour(); break;
    }
}

void LiquidTankBehaviour::Pour() {
    Drain(Time::Delta() * drainRate);
    // Read after draining. A tank that has just run empty still gives its last colour, so the
    // effects keep their tint.
    const Color colour = GetComputedColor();
    const bool flowing = TotalLiquidAmount() > kDry;
    if (IsOutletUnderWater()) {
        if (waterPuffParticles) {
            waterPuffParticles->startColor = colour;
            if (!waterPuffParticles->IsPlaying()) waterPuffParticles->Play();
        }
        // The outlet may enter or leave the water while pouring, so each branch also shuts down
        // the effects of the other.
        if (bloodDrainParticles && bloodDrainParticles->IsPlaying()) bloodDrainParticles->Stop();
        if (physicalParticles) physicalParticles->spawningChance = 0;
        if (waterPuffParticles) waterPuffParticles->SetEmission(flowing);
        return;
    }
    const float speed = ScaledLiquidAmount() * kStreamSpeed;
    if (ParticleSystem* stream = bloodDrainParticles.Get()) {
        stream->startColor = colour;
        stream->startSpeed.SetMultiplier(speed);
        // When dry the rate drops to 0 but the system keeps playing, ready for liquid that comes
        // in later.
        stream->rateOverTime = flowing ? kStreamRate : 0;
        if (!stream->IsPlaying()) stream->Play();
    }
    if (waterPuffParticles && waterPuffParticles->IsPlaying()) waterPuffParticles->Stop();
    if (BloodSpalshParticles* droplets = physicalParticles.Get()) {
        droplets->decalColourMultiplier = colour;
        droplets->ejectionForce = Vec2(0.25f, 0.35f) * speed;
        // Follows the total in liquid units, unlike the speed, which follows the fill.
        droplets->spawningChance = TotalLiquidAmount();
    }
}

void LiquidTankBehaviour::StopPouring() {
    if (bloodDrainParticles) bloodDrainParticles->Stop();
    if (waterPuffParticles) waterPuffParticles->Stop();
    if (physicalParticles) physicalParticles->spawningChance = 0;
}

void LiquidTankBehaviour::OnDropletHit(Collider& hit) {
    // A droplet carries a copy: the tank has lost its share already.
    if (auto* target = hit.Owner().GetComponent<LiquidContainer>()) CopyTo(drainRate * Time::Delta(), *target, true);
}

} // namespace yard
