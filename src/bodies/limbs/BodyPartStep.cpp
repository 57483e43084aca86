/*
 * Runs one fixed step of a limb: it trades heat and charge with its neighbours, suffers from its
 * condition, recovers, and then drives its motor. Temperatures are exchanged first because the
 * later damage and motor code reads them. Damage is accounted for last, after the motor code has
 * had its chance to mark the limb as damaged.
 */
#include <algorithm>
#include <optional>

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/limbs/ConnectedNode.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/preferences/PreferencesManager.h"
#include "world/physical/PhysicalBeh.h"
#include "world/physical/PhysicalProperties.h"
#include "world/utils/UtilsExchange.h"

namespace yard {

namespace {

constexpr float kChargeShareRate = 0.89f;
constexpr float kHeatShareFactor = 0.01f;
constexpr float kAcidEatsAbove = 0.5f;
constexpr float kInternalBleedingHurtsAbove = 0.2f;
constexpr float kFeverDegrees = 3;
constexpr float kChillDegrees = 20;
constexpr float kDiscomfortPain = 20;
constexpr float kDiscomfortDamage = 0.0015f;
constexpr float kBrainFailingBelow = 0.5f;
constexpr float kSeverelyDamagedBelow = 0.85f;

} // namespace

// The order of the calls matters: partIsDamaged is cleared first, may be raised on the way, and is
// read by AccountDamage at the end.
void BodyPartBehaviour::ManagedFixedUpdate() {
    partIsDamaged = false;
    ExchangeHeatAndCharge();
    if (hasBrain && health < kBrainFailingBelow * initialHealth && character) {
        for (const Ref<BodyPartBehaviour>& limb : character->bodyParts) {
            // A brain below half health slackens the whole body: each attached limb keeps only a
            // tenth of its motor speed.
            if (limb && limb->IsAttached()) limb->InfluenceMotorSpeed(0, 0.9f);
        }
    }
    if (bodyPartVisualBeh && _skinAcid > kAcidEatsAbove) Damage(1 - _skinAcid);
    SufferInternalBleeding();
    // Made after acid and bleeding have acted, so the values it caches are read from what they
    // leave.
    StepState step;
    CalculateJointStress(step);
    SufferTemperatureAndCharge();
    Recover();
    AssistUpright(step);
    DriveJoint(step);
    AccountDamage();
}

// Asks the nodes whether they are joined and keeps the answer for IsJoinedTo. A new version of the
// node graph empties all slots at once. A serial of 0 marks an empty slot, so this relies on no
// live node having that serial.
bool BodyPartBehaviour::LookUpJoin(std::size_t index, const ConnectedNode& own, const ConnectedNode& other,
                                   std::uint32_t serial) {
    const std::uint64_t version = ConnectedNodesController::Version();
    if (_edgesVersion != version) {
        _edgeSerials.fill(0);
        _edgesVersion = version;
    }
    const bool joined = own.IsConnectedTo(&other);
    // Neighbours beyond the kept slots still get a correct answer; they are looked up each time.
    if (index < kKeptEdges) {
        const auto bit = static_cast<std::uint8_t>(1u << index);
        _edgeSerials[index] = serial;
        // Changes one bit and leaves the other neighbours' answers alone: index 2 uses the bit of
        // value 4.
        _edgeJoined = joined ? _edgeJoined | bit : _edgeJoined & static_cast<std::uint8_t>(~bit);
    }
    return joined;
}

// Inlined into the heat exchange, its one caller, which asks for each neighbour in every step.
inline bool BodyPartBehaviour::IsJoinedTo(std::size_t index, const Ref<ConnectedNode>& theirs) {
    const ConnectedNode* own = node.Get();
    const ConnectedNode* other = theirs.Get();
    if (!own || !other) return false;
    // Both nodes are alive, so only a cut edge could change the answer, and a cut moves the version.
    const std::uint32_t serial = theirs.Identity().serial;
    // The serial is compared too, because another limb may have taken this place in connectedParts
    // since the answer was kept.
    if (index < kKeptEdges && _edgesVersion == ConnectedNodesController::Version() && _edgeSerials[index] == serial) {
        return (_edgeJoined & (1u << index)) != 0;
    }
    return LookUpJoin(index, *own, *other, serial);
}

void BodyPartBehaviour::ExchangeHeatAndCharge() {
    PhysicalBeh* own = physicalBeh.Get();
    if (!own) return;
    // The heat goes as Utils::AverageTemperature sends it. What it asks of this limb's own side (whether it is going,
    // its material and its heat capacity) cannot change while it trades with its neighbours, so it is asked once.
    const bool ownTakesHeat = own->simulateTemperature && !own->IsPendingDestroy();
    const float ownSpeed = own->properties ? own->properties->heatTransferSpeedMultiplier : 1;
    std::optional<float> ownCapacity;
    for (std::size_t i = 0; i < connectedParts.size(); ++i) {
        const BodyPartBehaviour* adjacent = connectedParts[i].Get();
        if (!adjacent) continue;
        PhysicalBeh* theirs = adjacent->physicalBeh.Get();
        if (!theirs || theirs->isDisintegrated || !IsJoinedTo(i, adjacent->node)) continue;
        // Two limbs without charge have none to share: the exchange would leave both at zero.
        if (theirs->Charge() != 0 || own->Charge() != 0) {
            Utils::TransferEnergyFixedRate(*theirs, *own, kChargeShareRate);
        }
        if (!ownTakesHeat || !theirs->simulateTemperature || theirs->IsPendingDestroy()) continue;
        const float theirSpeed = theirs->properties ? theirs->properties->heatTransferSpeedMultiplier : 1;
        // The slower of the two materials sets the pace for both.
        const float speed = std::min(theirSpeed, ownSpeed) * kHeatShareFactor;
        if (!ownCapacity) ownCapacity = own->GetHeatCapacity();
        // Both temperatures are copied first, so that each side is worked out from the values
        // before the trade. At 40 and 20, with speed 0.01 and both capacities 0.1, each side moves
        // a tenth of the gap, to 38 and 22. The clamp stops either side from passing the other's
        // old temperature.
        const float ta = theirs->temperature, tb = own->temperature;
        theirs->temperature = ta + (tb - ta) * Clamp01(speed / theirs->GetHeatCapacity());
        own->temperature = tb + (ta - tb) * Clamp01(speed / *ownCapacity);
    }
    const float rate = Clamp01(internalExternalTemperatureTransferRate);
    // Skin and core trade in the same way: at rate 0.1, a surface of 20 and a core of 37 become
    // 21.7 and 35.3. This happens even when the limb has no neighbours.
    const float surface = own->temperature;
    const float core = internalTemperature;
    own->temperature = surface + (core - surface) * rate;
    internalTemperature = core + (surface - core) * rate;
}

void BodyPartBehaviour::SufferInternalBleeding() {
    const LiquidFlowBehaviour* blood = isZombie ? nullptr : liquidFlowBehaviour.Get();
    if (!blood) return;
    const float intensity = blood->internalBleedingIntensity;
    if (intensity <= kInternalBleedingHurtsAbove) return;
    switch (roughClassification) {
        case BodyPart::Legs:
        case BodyPart::Arms: Damage(intensity * 0.001f); break;
        case BodyPart::Torso: Damage(intensity * 0.0015f); break;
        case BodyPart::Head:
            Damage(intensity * 0.0015f);
            if (character) {
                character->oxygenLevel -= intensity * 0.0001f;
                character->consciousness -= intensity * 0.0001f;
            }
            break;
    }
    if (!IsAttached() || !character) return;
    // The two draws are separate: consciousness drops in about one step out of 10,000, and the
    // character winces in about one out of 100.
    if (Random::Value() > 0.9999f) character->consciousness -= intensity * 0.001f;
    if (Random::Value() > 0.99f) character->Wince(Random::Value() * intensity * 60);
}

void BodyPartBehaviour::SufferTemperatureAndCharge() {
    // Damage starts 3 degrees away from body temperature, in either direction.
    if (std::abs(internalTemperature - bodyTemperature) >= kFeverDegrees) Damage(Random::Value() * 0.005f);
    if (internalTemperature >= discomfortingHeatTemperature || internalTemperature <= bodyTemperature - kChillDegrees) {
        if (IsAttached() && !IsParalysed() && character) {
            if (internalTemperature > bodyTemperature) character->AddPain(kDiscomfortPain);
            // Small in one step but it adds up: after 1000 steps about 95% of the consciousness is
            // left.
            character->consciousness *= 0.99995f;
        }
        Damage(kDiscomfortDamage);
    }
    // Each companion is looked up once: nothing in a step ends one.
    const PhysicalBeh* physical = physicalBeh.Get();
    if (!physical) return;
    if (!isZombie && physical->Charge() > kEpsilon) Damage(physical->Charge() * 0.01f);
    // Without properties the threshold is infinite, so the limb never burns here.
    const float threshold = physical->properties ? physical->properties->burningTemperatureThreshold : kInfinity;
    if (physical->temperature > threshold) {
        AddBurningDamagePoints();
        Wince(0.1f);
        // The damage grows with the excess heat: 100 degrees over the threshold costs 0.1015 in a
        // step.
        Damage((physical->temperature - threshold) / 1000 + 0.0015f);
    }
}

// Only a limb that counts as alive recovers, and the loss of health from fire is applied here too,
// so a dead limb skips both.
void BodyPartBehaviour::Recover() {
    if (!IsConsideredAlive()) return;
    PhysicalBeh* physical = physicalBeh.Get();
    if (!physical) return;
    const float step = Time::Delta();
    // The core returns to body temperature five times faster while the surface is within 40
    // degrees of it. At that rate, a core of 30 with a body temperature of 37 rises to 30.35 in
    // one step.
    const float k = std::abs(physical->temperature - bodyTemperature) < 40 ? 0.05f : 0.01f;
    internalTemperature += (bodyTemperature - internalTemperature) * k;
    if (physical->onFire) {
        // Fire takes half a point of health per second, and a hundredth of that from a zombie. It
        // is taken straight from the field and can push it below 0.
        health -= step * 0.5f * (isZombie ? 0.01f : 1.0f);
        if (!isZombie && IsAttached() && !IsParalysed() && character) {
            ClearPoseOverride();
            character->AddPain(physical->burnIntensity * step);
        }
    }
    if (regenerateBurnProgressSpeed > kEpsilon && physical->burnProgress > 0) {
        physical->burnProgress = std::max(0.0f, physical->burnProgress - step * regenerateBurnProgressSpeed * 0.001f);
    }
}

void BodyPartBehaviour::AccountDamage() {
    partIsDamaged = partIsDamaged || health < kSeverelyDamagedBelow * initialHealth;
    // Pain follows the health lost: at 60 of 100 it adds 40 per second.
    if (partIsDamaged && character) character->AddPain((initialHealth - health) * Time::Delta());
    const PhysicalBeh* physical = physicalBeh.Get();
    const Rigidbody* body = physical ? physical->rigidbody.Get() : nullptr;
    const bool dynamic = body && body->IsDynamic();
    if (!immuneToDamage && dynamic && gForcePassoutThreshold > kEpsilon) {
        if (_instantDamage > initialHealth * crushFromDamageMultiplier) Crush();
        // Cleared once judged, so that damage already weighed does not count towards a crush
        // again.
        _instantDamage = 0;
    } else {
        // The pain above has already been added; only the flag is dropped for a limb that cannot
        // be crushed now.
        partIsDamaged = false;
    }
}

} // namespace yard
