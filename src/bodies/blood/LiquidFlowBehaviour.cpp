#include "bodies/blood/LiquidFlowBehaviour.h"

#include "bodies/blood/BloodParticles.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/limbs/ConnectedNode.h"
#include "bodies/liquids/Liquid.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "devices/weapons/Shot.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "sound/SoundManagerWrapper.h"
#include "world/physical/PhysicalBeh.h"
#include "world/physical/Stabbing.h"

namespace yard {

namespace {

constexpr float kFadeSeconds = 20;
constexpr float kClotPerSecond = 0.05f;
constexpr float kBleedsAbove = 0.05f;
constexpr float kInternalFadePerSecond = 0.1f;
constexpr float kDiffusionPerSecond = 1.5f;
constexpr float kRuinedAbove = 0.7f;
constexpr float kRuinedLossPerStep = 0.1f;
constexpr float kRegenerateBelow = 0.8f;

/// A heart beats while its limb is attached to a character that is not braindead; one without a limb always does.
bool HeartCanBeat(const BodyPartBehaviour* limb) {
    if (!limb) return true;
    const Character* character = limb->character.Get();
    return limb->IsAttached() && !(character && character->braindead);
}

} // namespace

void Describe(EnumBuilder<BloodVfxTypes>& type) {
    type.Values({{"None", BloodVfxTypes::None},
                 {"Dripping", BloodVfxTypes::Dripping},
                 {"Splash", BloodVfxTypes::Splash},
                 {"Fountain", BloodVfxTypes::Fountain},
                 {"Scatter", BloodVfxTypes::Scatter}});
}

BloodVfxTypes CombineBloodVfxTypes(float damage) {
    BloodVfxTypes kinds = BloodVfxTypes::None;
    if (damage >= 0) kinds = kinds | BloodVfxTypes::Dripping;
    if (damage >= 5) kinds = kinds | BloodVfxTypes::Splash;
    if (damage >= 10) kinds = kinds | BloodVfxTypes::Fountain;
    if (damage >= 20) kinds = kinds | BloodVfxTypes::Scatter;
    return kinds;
}

void LiquidFlowBehaviour::Describe(TypeBuilder<LiquidFlowBehaviour>& type) {
    type.Base<LiquidContainer>();
    type.Field("pushesTo", &LiquidFlowBehaviour::pushesTo);
    type.Field("isPump", &LiquidFlowBehaviour::isPump);
    type.Field("bloodLossRateMultiplier", &LiquidFlowBehaviour::bloodLossRateMultiplier);
    type.Field("bloodRegenerationPerSecond", &LiquidFlowBehaviour::bloodRegenerationPerSecond);
    type.Field("immuneToDamage", &LiquidFlowBehaviour::immuneToDamage);
    type.Field("bleedingRate", &LiquidFlowBehaviour::bleedingRate);
    type.Field("internalBleedingIntensity", &LiquidFlowBehaviour::internalBleedingIntensity);
    type.Field("newlySpawned", &LiquidFlowBehaviour::newlySpawned);
    type.Field("bloodFlow", &LiquidFlowBehaviour::bloodFlow);
    type.Property("AmountOfBlood", &LiquidFlowBehaviour::GetAmountOfBlood);
    type.Method(Messages::kShot, &LiquidFlowBehaviour::OnShot);
    type.Method(Messages::kExitShot, &LiquidFlowBehaviour::ExitShot);
    type.Method(Messages::kStabbed, &LiquidFlowBehaviour::Stabbed);
    type.Method(Messages::kUnstabbed, &LiquidFlowBehaviour::Unstabbed);
    type.Method(Messages::kSlashStarted, &LiquidFlowBehaviour::SlashStarted);
    type.Method(Messages::kSlashEnded, &LiquidFlowBehaviour::SlashEnded);
    type.Method("Cut", &LiquidFlowBehaviour::Cut);
    type.Method(Messages::kOnImpactCreated, &LiquidFlowBehaviour::OnImpactCreated);
    type.Inject(&LiquidFlowBehaviour::Construct);
}

void LiquidFlowBehaviour::OnCreate() {
    newlySpawned = true;
    wasInitiallyPumping = isPump;
    bloodFlow = 1;
    for (const Ref<LiquidFlowBehaviour>& downstream : pushesTo) {
        if (downstream) downstream->source = this;
    }
}

void LiquidFlowBehaviour::OnStart() {
    if (newlySpawned && bodyPart) {
        if (Liquid* blood = Liquid::GetLiquid(bodyPart->bloodLiquidType)) AddLiquid(*blood, kActualBloodLimit);
        newlySpawned = false;
    }
    if (bodyPart && bodyPart->physicalBeh && !bodyPart->physicalBeh->isDisintegrated) MarkStump();
}

void LiquidFlowBehaviour::OnDestroy() {
    // The stump then asks after a limb that is gone, as it would after one that has come off.
    if (BloodParticles* spray = _stumpSpray.Get()) spray->LimbCameOff();
}

bool LiquidFlowBehaviour::IsConnectedToMainBody() const {
    if (bodyPart && bodyPart->node) return bodyPart->node->IsConnectedToRoot();
    return bloodFlow > kBleedsAbove;
}

float LiquidFlowBehaviour::GetAmountOfBlood() const {
    if (!bodyPart) return TotalLiquidAmount();
    const Liquid* blood = Liquid::GetLiquid(bodyPart->bloodLiquidType);
    return blood ? GetAmount(*blood) : 0;
}

Color LiquidFlowBehaviour::BloodColor() const {
    const Liquid* blood = bodyPart ? Liquid::GetLiquid(bodyPart->bloodLiquidType) : nullptr;
    return GetComputedColor(blood ? blood->color : Color{0.65f, 0, 0, 1});
}

void LiquidFlowBehaviour::HealBleeding() {
    for (const Ref<SceneObject>& emitter : bleedingParticles) Destroy(emitter.Get());
    bleedingRate = 0;
    bleedingParticles.clear();
    bleedingPointCount = 0;
    internalBleedingIntensity = 0;
}

void LiquidFlowBehaviour::SkinChanged(const BodyPartVisualBeh& skin, float acid) {
    _skinSerial = skin.Identity().serial;
    _skinAcid = acid;
}

void LiquidFlowBehaviour::OnLiquidEnter(Liquid& liquid) {
    LiquidContainer::OnLiquidEnter(liquid);
    if (bodyPart) liquid.OnEnterLimb(*bodyPart);
}

void LiquidFlowBehaviour::AskAheadForStep(StepAhead stage) const {
    switch (stage) {
        case StepAhead::Itself: {
            // The step reads the blood's first lines, up to the joins that the diffusion keeps.
            const auto* start = reinterpret_cast<const char*>(this);
            Prefetch(start, static_cast<std::size_t>(reinterpret_cast<const char*>(&_joined + 1) - start));
            return;
        }
        case StepAhead::Partners:
            // Of the limb it reads from the start up to the kind of its blood, on the limb's sixth line.
            if (const auto* limb = static_cast<const BodyPartBehaviour*>(bodyPart.Address())) {
                const auto* start = reinterpret_cast<const char*>(limb);
                const auto* end = reinterpret_cast<const char*>(&limb->bloodLiquidType + 1);
                Prefetch(start, static_cast<std::size_t>(end - start));
            }
            return;
        case StepAhead::TheirPartners: {
            // The limb has arrived: what its physical object tells the step, and what the diffusion asks of each limb
            // beside it.
            const BodyPartBehaviour* limb = bodyPart.Get();
            if (!limb) return;
            if (const auto* physical = static_cast<const PhysicalBeh*>(limb->physicalBeh.Address())) {
                const auto* from = reinterpret_cast<const char*>(&physical->temperature);
                const auto* to = reinterpret_cast<const char*>(&physical->victimPenetrations + 1);
                Prefetch(from, static_cast<std::size_t>(to - from));
            }
            for (const Ref<BodyPartBehaviour>& part : limb->connectedParts) {
                // Its physical object and node lie on one line, its blood on the next.
                if (const auto* other = static_cast<const BodyPartBehaviour*>(part.Address())) {
                    Prefetch(&other->physicalBeh);
                    Prefetch(&other->liquidFlowBehaviour);
                }
            }
            return;
        }
    }
}

// The parts of a step are inlined into it: each is called from here alone, every step of every limb.
void LiquidFlowBehaviour::OnStep() {
    const float seconds = Time::Delta();
    const BodyPartBehaviour* limb = bodyPart.Get();
    const PhysicalBeh* physical = limb ? limb->physicalBeh.Get() : nullptr;
    const float temperature = physical ? physical->temperature : 37;
    // Only a beating heart stops in the cold, so the rest pass over the limb's far line of temperatures.
    if (isPump && limb && temperature <= limb->freezingTemperature) isPump = false;
    Pump(seconds, limb, physical);
    BleedOut(seconds, physical);
    BleedAroundBlades(physical);
    const float burn = physical ? physical->burnProgress : 0;
    const float acid = limb ? SkinAcid(*limb) : 0;
    if (std::max(burn, acid) > kRuinedAbove && temperature > 0) Drain(kRuinedLossPerStep);
    bloodFlow = Clamp01(bloodFlow);
    internalBleedingIntensity = std::max(0.0f, internalBleedingIntensity - kInternalFadePerSecond * seconds);
    if (limb) Diffuse(seconds, *limb);
    Flow(limb);
    if (limb) Regenerate(seconds, *limb);
}

inline void LiquidFlowBehaviour::Pump(float seconds, const BodyPartBehaviour* limb, const PhysicalBeh* physical) {
    const float charge = physical ? physical->Charge() : 0;
    if (isPump && charge > 0.5f && 0.995f - charge / 500 < Random::Value()) isPump = false;
    if (isPump && HeartCanBeat(limb)) {
        bloodFlow = TotalLiquidAmount();
    } else {
        bloodFlow -= seconds / kFadeSeconds;
        // An electric jolt may start a stopped heart again.
        if (wasInitiallyPumping && Random::Value() > 0.999f && charge > 0.001f && bloodFlow < 0.1f) isPump = true;
    }
    bloodFlow = std::max(0.0f, std::min(bloodFlow, TotalLiquidAmount()));
}

inline void LiquidFlowBehaviour::BleedOut(float seconds, const PhysicalBeh* physical) {
    if (bleedingRate <= kBleedsAbove || (physical && physical->temperature <= 0)) return;
    if (bleedingRate < 1) bleedingRate -= kClotPerSecond * seconds;
    const float lossSeconds = 60 - 40 * Clamp01(bloodFlow);
    Drain(seconds / lossSeconds * bleedingRate * 0.15f);
}

inline void LiquidFlowBehaviour::BleedAroundBlades(const PhysicalBeh* physical) {
    if (!physical) return;
    for (const auto& penetration : physical->victimPenetrations) {
        if (!penetration || !penetration->active || !penetration->stabber || !penetration->stabber->stabCausesWound) {
            continue;
        }
        bleedingRate = std::max(bleedingRate, 4 * penetration->GetCurrentDepth());
    }
}

inline bool LiquidFlowBehaviour::IsJoinedTo(const Ref<ConnectedNode>& node, const BodyPartBehaviour* theirs,
                                            std::size_t index) {
    if (!theirs) return false;
    const std::uint32_t serial = theirs->node.Identity().serial;
    const std::uint32_t ownSerial = node.Identity().serial;
    const bool known = _joinsVersion == ConnectedNodesController::Version() && _joinsOwnNode == ownSerial;
    // A node that was alive when its answer was kept still is: one that goes moves the version.
    if (known && serial != 0) {
        if (index < kKeptJoins && _joinedNodes[index] == serial) return (_joined & (1u << index)) != 0;
        if (index >= kKeptJoins) {
            // The flow asks of the limbs downstream, which the diffusion has asked of as neighbours.
            for (std::size_t kept = 0; kept < kKeptJoins; ++kept) {
                if (_joinedNodes[kept] == serial) return (_joined & (1u << kept)) != 0;
            }
        }
    }
    return FindJoin(node, *theirs, index, known);
}

// Out of the way of the kept answers, which a settled body nearly always finds.
[[gnu::noinline]] bool LiquidFlowBehaviour::FindJoin(const Ref<ConnectedNode>& node, const BodyPartBehaviour& theirs,
                                                     std::size_t index, bool known) {
    const ConnectedNode* theirNode = theirs.node.Get();
    if (!theirNode) return false;
    // Both nodes are alive, so only a cut edge could change the answer, and a cut moves the version.
    if (!known) {
        _joinedNodes.fill(0);
        _joinsVersion = ConnectedNodesController::Version();
        _joinsOwnNode = node.Identity().serial;
    }
    const bool joined = node->IsConnectedTo(theirNode);
    if (index >= kKeptJoins) return joined;
    const auto bit = static_cast<std::uint8_t>(1u << index);
    _joinedNodes[index] = theirs.node.Identity().serial;
    _joined = joined ? _joined | bit : _joined & static_cast<std::uint8_t>(~bit);
    return joined;
}

inline void LiquidFlowBehaviour::Diffuse(float seconds, const BodyPartBehaviour& limb) {
    // A limb without a node is joined to nothing, and pours into none of its neighbours.
    if (limb.node) {
        const float amount = kDiffusionPerSecond * seconds;
        // Every limb's blood is of this class, which fixes the bounds.
        const Bounds bounds = GetBounds();
        const auto& parts = limb.connectedParts;
        const std::size_t count = parts.size();
        for (std::size_t step = 0; step < count; ++step) {
            const std::size_t i = _diffuseOscillator ? count - 1 - step : step;
            const BodyPartBehaviour* other = parts[i].Get();
            if (!other || other == &limb) continue;
            LiquidFlowBehaviour* target = other->liquidFlowBehaviour.Get();
            // Blood runs only downhill: a fuller neighbour is passed over before its body and its joint are looked at.
            if (!target || target->TotalLiquidAmount() > TotalLiquidAmount()) continue;
            if (const PhysicalBeh* physical = other->physicalBeh.Get(); physical && physical->isDisintegrated) continue;
            // The blood of a limb is nearly always that limb's, which is then known to be alive.
            const BodyPartBehaviour* theirs = target->bodyPart == parts[i] ? other : target->bodyPart.Get();
            if (!IsJoinedTo(limb.node, theirs, i)) continue;
            TransferTo(amount, *target, bounds, bounds);
        }
    }
    _diffuseOscillator = !_diffuseOscillator;
}

[[gnu::always_inline]] inline void LiquidFlowBehaviour::Flow(const BodyPartBehaviour* limb) {
    if (!limb || !limb->node) return;
    for (const Ref<LiquidFlowBehaviour>& ref : pushesTo) {
        LiquidFlowBehaviour* downstream = ref.Get();
        if (!downstream || downstream->isDisconnected) continue;
        const BodyPartBehaviour* theirs = downstream->bodyPart.Get();
        if (!IsJoinedTo(limb->node, theirs)) continue;
        const PhysicalBeh* physical = theirs ? theirs->physicalBeh.Get() : nullptr;
        if (physical && physical->isDisintegrated) continue;
        if (downstream->bloodFlow < bloodFlow) downstream->bloodFlow += (bloodFlow - downstream->bloodFlow) * 0.5f;
    }
}

inline float LiquidFlowBehaviour::SkinAcid(const BodyPartBehaviour& limb) {
    const BodyPartVisualBeh* skin = limb.bodyPartVisualBeh.Get();
    if (!skin) return 0;
    if (limb.bodyPartVisualBeh.Identity().serial == _skinSerial) return _skinAcid;
    // A skin tells its changes to the blood of its limb: only then does a copy of it stay true.
    if (skin->bodyPart == &limb && limb.liquidFlowBehaviour == this) SkinChanged(*skin, skin->AcidProgress());
    return skin->AcidProgress();
}

inline void LiquidFlowBehaviour::Regenerate(float seconds, const BodyPartBehaviour& limb) {
    if (bloodRegenerationPerSecond <= 0 || limb.health <= 0.1f) return;
    Liquid* blood = Liquid::GetLiquid(limb.bloodLiquidType);
    if (blood && GetAmount(*blood) < kRegenerateBelow) AddLiquid(*blood, seconds * bloodRegenerationPerSecond);
}

} // namespace yard
