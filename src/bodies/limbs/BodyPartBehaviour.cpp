/*
 * Runs one limb of a character: it gathers the components beside it, links itself to them, and
 * then updates health, bleeding and attachment on each managed update. OnCreate caches those
 * components and the starting values, and OnStart enters the limb in the shared list and finds its
 * neighbour towards the brain. The state queries combine the limb's health, its blood, its place
 * in the node graph and the character's condition, and the update relies on them to decide about
 * regeneration, brain death and dropping a held object. The healing methods reset these same
 * values, and OnDestroy undoes the registrations.
 */
#include "bodies/limbs/BodyPartBehaviour.h"

#include <stdexcept>

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviourManager.h"
#include "bodies/limbs/BodyPartStatusBehaviour.h"
#include "bodies/limbs/ConnectedNode.h"
#include "bodies/liquids/Liquid.h"
#include "bodies/liquids/Serums.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "catalogue/GameContentNames.h"
#include "devices/melee/GripBehaviour.h"
#include "devices/weapons/Shot.h"
#include "engine/assets/Resources.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "interaction/preferences/PreferencesManager.h"
#include "interaction/tools/SelectionTool.h"
#include "interaction/tools/ToolManager.h"
#include "world/GameLayers.h"
#include "world/World.h"
#include "world/decals/DecalData.h"
#include "world/physical/PhysicalBeh.h"
#include "world/physical/Stabbing.h"

namespace yard {

namespace {

constexpr std::string_view kDisappearEffect = GameTemplates::ObjectDisappearingEffect;
// A detached limb loses its initial health evenly over this time: one that began with 100 loses 5
// a second.
constexpr float kDetachedLifeSeconds = 20;
constexpr float kStabberBleedsAbove = 0.05f;

} // namespace

void Describe(EnumBuilder<BodyPartBehaviour::BodyPart>& type) {
    type.Names({"Head", "Torso", "Legs", "Arms"});
}

void BodyPartBehaviour::Describe(TypeBuilder<BodyPartBehaviour>& type) {
    type.Field("roughClassification", &BodyPartBehaviour::roughClassification);
    type.Field("connectedParts", &BodyPartBehaviour::connectedParts);
    type.Field("hasBrain", &BodyPartBehaviour::hasBrain);
    type.Field("distanceToBrain", &BodyPartBehaviour::distanceToBrain);
    type.Field("nearestBodyPartToBrain", &BodyPartBehaviour::nearestBodyPartToBrain);
    type.Field("vitalParts", &BodyPartBehaviour::vitalParts);
    type.Field("isAndroid", &BodyPartBehaviour::isAndroid);
    type.Field("isZombie", &BodyPartBehaviour::isZombie);
    type.Field("bloodLiquidType", &BodyPartBehaviour::bloodLiquidType);
    type.Field("bloodDecal", &BodyPartBehaviour::bloodDecal);
    type.Field("killShotParticles", &BodyPartBehaviour::killShotParticles);
    type.Field("limbStatus", &BodyPartBehaviour::limbStatus);
    type.Field("health", &BodyPartBehaviour::health);
    type.Field("regenerationSpeed", &BodyPartBehaviour::regenerationSpeed);
    type.Field("vitality", &BodyPartBehaviour::vitality);
    type.Field("immuneToDamage", &BodyPartBehaviour::immuneToDamage);
    type.Field("hematomaMinImpulse", &BodyPartBehaviour::hematomaMinImpulse);
    type.Field("minImpulseForDamage", &BodyPartBehaviour::minImpulseForDamage);
    type.Field("minImpulseForInternalBleeding", &BodyPartBehaviour::minImpulseForInternalBleeding);
    type.Field("impactPainMultiplier", &BodyPartBehaviour::impactPainMultiplier);
    type.Field("shotDamageMultiplier", &BodyPartBehaviour::shotDamageMultiplier);
    type.Field("crushFromDamageMultiplier", &BodyPartBehaviour::crushFromDamageMultiplier);
    type.Field("gForcePassoutThreshold", &BodyPartBehaviour::gForcePassoutThreshold);
    type.Field("gForceDamageThreshold", &BodyPartBehaviour::gForceDamageThreshold);
    type.Field("frictionBurnWoundMinSpeedSqrd", &BodyPartBehaviour::frictionBurnWoundMinSpeedSqrd);
    type.Field("regenerateBurnProgressSpeed", &BodyPartBehaviour::regenerateBurnProgressSpeed);
    type.Field("breakingThreshold", &BodyPartBehaviour::breakingThreshold);
    type.Field("breakBoneModifier", &BodyPartBehaviour::breakBoneModifier);
    type.Field("isLethalToBreak", &BodyPartBehaviour::isLethalToBreak);
    type.Field("distanceTresholdToDisconnectJoint", &BodyPartBehaviour::distanceTresholdToDisconnectJoint);
    type.Field("bodyTemperature", &BodyPartBehaviour::bodyTemperature);
    type.Field("freezingTemperature", &BodyPartBehaviour::freezingTemperature);
    type.Field("discomfortingHeatTemperature", &BodyPartBehaviour::discomfortingHeatTemperature);
    type.Field("internalExternalTemperatureTransferRate", &BodyPartBehaviour::internalExternalTemperatureTransferRate);
    type.Field("baseStrength", &BodyPartBehaviour::baseStrength);
    type.Field("fakeUprightForce", &BodyPartBehaviour::fakeUprightForce);
    type.Field("bloodMuscleStrengthRatio", &BodyPartBehaviour::bloodMuscleStrengthRatio);
    type.Field("doStumble", &BodyPartBehaviour::doStumble);
    type.Field("doBalanceJerk", &BodyPartBehaviour::doBalanceJerk);
    type.Field("balanceMuscleMovement", &BodyPartBehaviour::balanceMuscleMovement);
    type.Field("isMovableWhenSingleGripped", &BodyPartBehaviour::isMovableWhenSingleGripped);
    type.Field("isMovableWhenDoubleGripped", &BodyPartBehaviour::isMovableWhenDoubleGripped);
    type.Field("broken", &BodyPartBehaviour::broken);
    type.Field("frozen", &BodyPartBehaviour::frozen);
    type.Field("isDismembered", &BodyPartBehaviour::isDismembered);
    type.Property("IsConsideredAlive", &BodyPartBehaviour::IsConsideredAlive);
    type.Property("IsCapable", &BodyPartBehaviour::IsCapable);
    type.Property("IsOnFloor", &BodyPartBehaviour::IsOnFloor);
    type.Property("JointStress", &BodyPartBehaviour::JointStress);
    // These bindings tie a message name to its handler, so a message sent to the object can reach
    // the limb without the sender knowing its type.
    type.Method(Messages::kShot, &BodyPartBehaviour::OnShot);
    type.Method(Messages::kExitShot, &BodyPartBehaviour::ExitShot);
    type.Method(Messages::kSlice, &BodyPartBehaviour::Slice);
    type.Method(Messages::kDamage, &BodyPartBehaviour::Damage);
    type.Method(Messages::kWaterImpact, &BodyPartBehaviour::WaterImpact);
    type.Method(Messages::kStabbed, &BodyPartBehaviour::Stabbed);
    type.Method(Messages::kStunImpact, &BodyPartBehaviour::StunImpact);
    type.Inject(&BodyPartBehaviour::Construct);
}

void BodyPartBehaviour::OnCreate() {
    // The visual is not cached yet at this point, so SetColor looks the component up by itself.
    SetColor(Color::White());
    bodyPartVisualBeh = GetComponent<BodyPartVisualBeh>();
    physicalBeh = GetComponent<PhysicalBeh>();
    liquidFlowBehaviour = GetComponent<LiquidFlowBehaviour>();
    node = GetComponent<ConnectedNode>();
    gripBehaviour = GetComponent<GripBehaviour>();
    CreateStatusBar();
    if (bodyPartVisualBeh) {
        bodyPartVisualBeh->bodyPart = this;
        // Must follow the assignment of bodyPartVisualBeh, because SkinChanged ignores a skin
        // other than the cached one. The call takes over whatever acid and rot the skin already
        // shows.
        SkinChanged(*bodyPartVisualBeh, bodyPartVisualBeh->AcidProgress(), bodyPartVisualBeh->RottenProgress());
    }
    if (liquidFlowBehaviour) liquidFlowBehaviour->bodyPart = this;
    collider = GetComponent<Collider>();
    joint = GetComponent<HingeJoint>();
    _body = GetComponent<Rigidbody>();
    // The health that the limb is created with counts as full: regeneration stops there, healing
    // returns to it, and the drain of a detached limb is a share of it.
    initialHealth = health;
    hasJoint = joint;
    randomOffset = static_cast<float>(Random::RangeInt(-10000, 10000));
    // The match is by name and case: "LowerLeg" counts as a leg and "leg" does not, so renaming an
    // object can change how its limb is treated.
    _isLeg = ObjectName().find("Leg") != std::string::npos;
    if (joint) SetupJoint();
    internalTemperature = bodyTemperature;
    if (physicalBeh) physicalBeh->temperature = bodyTemperature;
}

// The bar becomes a sibling of the limb, under the same parent, so it would outlive a limb that is
// destroyed alone; _myStatus is kept for OnDestroy to remove it. Without a template or a parent
// there is no bar.
void BodyPartBehaviour::CreateStatusBar() {
    if (!limbStatus || !GetTransform().Parent()) return;
    SceneObject& status = Instantiate(*limbStatus, GetTransform().Parent());
    _myStatus = &status;
    // The bar gets its limb before the object is activated, so code that runs on activation can
    // already use it.
    if (auto* bar = status.GetComponent<BodyPartStatusBehaviour>()) bar->bodyPart = this;
    status.SetActive(true);
}

void BodyPartBehaviour::OnStart() {
    BodyPartBehaviourManager::Limbs().emplace_back(this);
    if (physicalBeh) physicalBeh->onDisintegration += {this, &BodyPartBehaviour::PhysicalBehOnDisintegration};
    _isOnFloor = false;
    // A limb that arrives with its broken flag set has the break applied at the start, since the
    // flag by itself is just a stored value.
    if (broken) BreakBoneInternal();
    SynchroniseDismemberment();
    if (joint) {
        _originalJointLimits = joint->Limits();
        _originalJointConnectedAnchor = joint->ConnectedAnchor();
    }
    FindWayToBrain();
}

// Picks the neighbour with the smallest distance to the brain, among those strictly nearer than
// this limb. At distance 3 with neighbours at 4, 2 and 1, the one at 1 is chosen; on a tie the
// earlier one stays. A limb with no nearer neighbour, such as one at distance 0, gets no link
// here, and a link set beforehand is replaced just by a nearer one.
void BodyPartBehaviour::FindWayToBrain() {
    for (const Ref<BodyPartBehaviour>& adjacent : connectedParts) {
        if (!adjacent || adjacent->distanceToBrain >= distanceToBrain) continue;
        if (!nearestBodyPartToBrain || nearestBodyPartToBrain->distanceToBrain > adjacent->distanceToBrain) {
            nearestBodyPartToBrain = adjacent;
        }
    }
}

void BodyPartBehaviour::OnDestroy() {
    // Undoes what OnStart did: the shared list and the disintegration event would otherwise go on
    // referring to a limb that is gone.
    std::erase(BodyPartBehaviourManager::Limbs(), Ref<BodyPartBehaviour>(this));
    if (physicalBeh) physicalBeh->onDisintegration -= {this, &BodyPartBehaviour::PhysicalBehOnDisintegration};
    if (SelectionTool* selection = SelectionTool::main.Get();
        selection && physicalBeh && selection->IsSelected(physicalBeh.Get())) {
        // Clears the whole selection, not just this limb's part of it.
        selection->ClearSelection();
    }
    Destroy(_myStatus.Get());
    // The effect is tied to the root node, so a body that vanishes with all its limbs shows it
    // once and not once for each limb.
    if (Owner().Layer() == GameLayers::kBounds || !node || !node->isRoot) return;
    // Nothing is shown while the scene itself goes.
    if (!World::main || !World::main->debris || World::main->debris->IsPendingDestroy()) return;
    const SceneObject& effect = Resources::LoadTemplate(kDisappearEffect);
    // The effect is placed under the debris object and not under the limb, whose own hierarchy may
    // be going away.
    SceneObject& shown = Instantiate(effect, Vec2(GetTransform().Position()), 0, &World::main->debris->GetTransform());
    if (auto* particles = shown.GetComponentInChildren<ParticleSystem>()) particles->Play();
}

// A limb without a physical object still passes; being disabled or disintegrated is what stops it.
bool BodyPartBehaviour::ShouldUpdate() const {
    return Enabled() && !(physicalBeh && physicalBeh->isDisintegrated);
}

// Prefetching is a hint to the processor and changes no state. When the step starts to read other
// members, this list should follow, or the gain is lost while results stay the same.
void BodyPartBehaviour::PrefetchPartners() const {
    // Of the physical object the limb reads what the late walk reads and the template's mass, which shares its last
    // line; of the blood its totals and first liquids, and its flow and bleeding.
    if (const PhysicalBeh* physical = physicalBeh.Get()) {
        const char* start = reinterpret_cast<const char*>(physical);
        Prefetch(start, static_cast<std::size_t>(static_cast<const char*>(physical->LateReadsEnd()) - start));
    }
    Prefetch(_body.Address(), sizeof(Rigidbody));
    if (const LiquidFlowBehaviour* blood = liquidFlowBehaviour.Get()) {
        Prefetch(&blood->measuredPressure);
        Prefetch(&blood->bloodFlow);
    }
    Prefetch(node.Address(), sizeof(ConnectedNode));
    Prefetch(joint.Address(), sizeof(HingeJoint));
    Prefetch(connectedParts.data());
    // The step's write-back leaves the transform's world pose out of date, and the upright assist brings it up to date.
    const Transform& transform = GetTransform();
    const char* pose = static_cast<const char*>(transform.PoseReads());
    Prefetch(pose, static_cast<std::size_t>(static_cast<const char*>(transform.WorldPoseEnd()) - pose));
}

void BodyPartBehaviour::PrefetchFramePartners() const {
    if (const auto* physical = static_cast<const PhysicalBeh*>(physicalBeh.Address())) {
        const auto* from = reinterpret_cast<const char*>(&physical->rigidbody);
        const auto* to = reinterpret_cast<const char*>(&physical->victimPenetrations + 1);
        // The range runs from rigidbody to just past victimPenetrations, so rigidbody has to be
        // declared first. In the other order the difference would be negative and turn into a huge
        // size.
        Prefetch(from, static_cast<std::size_t>(to - from));
    }
    Prefetch(joint.Address(), sizeof(HingeJoint));
}

void BodyPartBehaviour::ManagedUpdate() {
    const float seconds = Time::Delta();
    SetJointFragility();
    // Read once, before the brain update can set health to 0, so the brain and the regeneration
    // below judge the limb by the same state.
    const bool alive = IsConsideredAlive();
    UpdateBrain(alive);
    if (alive && health < initialHealth) health += seconds * regenerationSpeed;
    HandleDrowning();
    // A detached limb is not considered alive, so regeneration does not work against this drain.
    if (!IsAttached() && health > 0) health -= seconds / kDetachedLifeSeconds * initialHealth;
    GripBehaviour* grip = gripBehaviour.Get();
    // Life is asked again here, not taken from the value above, because the brain update, drowning
    // and the drain may have changed it since. A limb that dies in this update lets go in the same
    // update.
    if (grip && grip->IsHolding() && PreferencesManager::Current().dropOnDeath && !IsConsideredAlive()) {
        grip->DropObject();
    }
    if (const PhysicalBeh* physical = physicalBeh.Get(); physical && physical->isDisintegrated) {
        // With the speed at 0 as well, a later update cannot bring the health back up.
        regenerationSpeed = 0;
        health = 0;
    }
    BloodyStabbers();
    // Arms the kill-shot particles again when health climbs from nothing: with 0 before and 5 now
    // the flag is cleared, and on the next update, with 5 before, it is left alone. The previous
    // value must be stored after this test, or the rise would never be seen.
    if (health > kEpsilon && !(_previousHealth > kEpsilon)) killShotParticlesEmitted = false;
    _previousHealth = health;
    CheckSeveredLimb();
}

// Brain death takes two updates: the first finds the limb with the brain dead and sets the flag,
// and the next one empties consciousness, shock, pain and health. Once set, the flag is not
// cleared here, as the branch that writes it is no longer reached. Limbs without a brain leave the
// character alone.
void BodyPartBehaviour::UpdateBrain(bool alive) {
    if (!hasBrain || !character) return;
    if (character->braindead) {
        character->consciousness = 0;
        character->shockLevel = 0;
        character->painLevel = 0;
        health = 0;
    } else {
        character->braindead = !alive;
    }
}

void BodyPartBehaviour::BloodyStabbers() {
    if (!physicalBeh || !physicalBeh->IsBeingStabbed()) return;
    for (const Ref<PhysicalBeh>& stabber : physicalBeh->beingStabbedBy) {
        if (!stabber || !stabber->stabCausesWound) continue;
        // A stabber that rests in the wound gets no new blood; it has to move faster than the
        // threshold relative to the body. The decal goes on the stabber, at the point where it
        // enters.
        if (stabber->GetRelativeStabSpeed(*physicalBeh) <= kStabberBleedsAbove) continue;
        SendBloodDecal(&stabber->Owner(), stabber->GetGlobalStabPoint(*physicalBeh));
    }
}

std::vector<ContextCommand> BodyPartBehaviour::GetCommands(bool isMultiSelect) {
    Character* owner = GetComponentInParent<Character>();
    return owner ? owner->GetCommands(isMultiSelect) : std::vector<ContextCommand>();
}

// All four conditions must hold, and the limits are strict: a flow of exactly 0.25 counts as dead.
// A limb without a blood component is never alive by this test.
bool BodyPartBehaviour::IsConsideredAlive() const {
    return IsAttached() && liquidFlowBehaviour && liquidFlowBehaviour->bloodFlow > 0.25f && health > 0.01f;
}

// Stricter than being alive. An attached limb with a health of 0.5 and a flow of 0.3 is alive, yet
// it cannot act because health must be above 1. The character's condition counts too, so pain or
// shock of 0.5 disables all its limbs at once.
bool BodyPartBehaviour::IsCapable() const {
    if (frozen || !physicalBeh || physicalBeh->temperature <= freezingTemperature || !IsAttached()) return false;
    if (health <= 1 || !character) return false;
    if (character->consciousness <= 0.8f || character->shockLevel >= 0.5f || character->painLevel >= 0.5f) return false;
    const LiquidFlowBehaviour* blood = liquidFlowBehaviour.Get();
    if (!blood || blood->internalBleedingIntensity >= 0.5f || !blood->HasCirculation()) return false;
    return !broken && blood->bloodFlow > 0.25f;
}

// Walks from the limb towards the brain and looks for a broken torso part on the way. With a path
// of foot, leg, lower torso, upper torso, head, a broken lower torso paralyses foot and leg, but
// not the parts nearer to the brain. The limb's own break is not tested. A zombie part or a
// detached part on the path ends the walk with false, as does reaching a part with no nearer
// neighbour.
bool BodyPartBehaviour::IsParalysed() const {
    const BodyPartBehaviour* current = this;
    while (true) {
        if (current->isZombie || !current->nearestBodyPartToBrain) return false;
        const BodyPartBehaviour* nearer = current->nearestBodyPartToBrain.Get();
        if (!nearer->IsAttached()) return false;
        if (nearer->broken && nearer->roughClassification == BodyPart::Torso) return true;
        // A part linked to itself would otherwise keep the walk going for ever.
        if (nearer == current) return false;
        current = nearer;
    }
}

bool BodyPartBehaviour::LookUpAttached() const {
    const ConnectedNode* own = node.Get();
    // Without a node there is no graph to be cut from, so the limb counts as attached.
    if (!own) return true;
    // Whether a node reaches a root changes only when the controller walks the graph again, which moves the version.
    const std::uint64_t version = ConnectedNodesController::Version();
    if (_attachedVersion != version) {
        _attached = own->IsConnectedToRoot();
        _attachedVersion = version;
    }
    return _attached;
}

float BodyPartBehaviour::GetMassStrengthRatio() const {
    const PhysicalBeh* physical = physicalBeh.Get();
    // A ratio of 1 leaves the strength unscaled, and the test on the initial mass also keeps the
    // division below from dividing by zero. A body of 4 that is down to 3 gives 0.75.
    if (!physical || !physical->rigidbody || physical->trueInitialMass <= 0) return 1;
    return physical->BodyMass() / physical->trueInitialMass;
}

void BodyPartBehaviour::SkinChanged(const BodyPartVisualBeh& skin, float acid, float rot) {
    if (bodyPartVisualBeh != &skin) return;
    _skinAcid = acid;
    _skinRot = rot;
}

// A missing liquid is an error here because the caller needs a real one to refill; SendBloodDecal
// tolerates the same case and falls back to white.
Liquid& BodyPartBehaviour::GetOriginalBloodType() const {
    Liquid* blood = Liquid::GetLiquid(bloodLiquidType);
    if (!blood) throw std::runtime_error("No liquid is registered for the blood of " + ObjectName());
    return *blood;
}

// Falls back to a lookup while the visual is not cached, and to white when there is nothing to
// draw. SetColor does nothing in that last case.
Color BodyPartBehaviour::GetColor() const {
    const BodyPartVisualBeh* visual = bodyPartVisualBeh ? bodyPartVisualBeh.Get() : GetComponent<BodyPartVisualBeh>();
    return visual && visual->renderer ? visual->renderer->color : Color::White();
}

void BodyPartBehaviour::SetColor(Color color) {
    BodyPartVisualBeh* visual = bodyPartVisualBeh ? bodyPartVisualBeh.Get() : GetComponent<BodyPartVisualBeh>();
    if (visual && visual->renderer) visual->renderer->color = color;
}

// Covers this limb alone: the character's pain, shock, consciousness and brain death are not reset
// here.
void BodyPartBehaviour::FullHeal() {
    HealBone();
    bruiseCount = 0;
    health = initialHealth;
    internalTemperature = bodyTemperature;
    HealBlood();
    HealBurn();
    HealAcidFlesh();
    HealRottenFlesh();
}

// The narrow form of FullHeal: broken bones, bleeding, burns, acid and rot stay as they are.
void BodyPartBehaviour::GeneralHealing() {
    bruiseCount = 0;
    health = initialHealth;
    internalTemperature = bodyTemperature;
}

void BodyPartBehaviour::HealBlood() {
    LiquidFlowBehaviour* blood = liquidFlowBehaviour.Get();
    if (!blood) return;
    blood->HealBleeding();
    blood->isPump = blood->wasInitiallyPumping;
    blood->bloodFlow = 1;
    StopDissolving(*this);
    // The acid goes before the refill below, so the limb's own blood is measured on what remains.
    // Other foreign liquids are not removed here.
    if (Liquid* acid = Liquid::GetLiquid(LiquidType::Acid)) blood->RemoveLiquid(*acid, blood->GetAmount(*acid));
    Liquid& own = GetOriginalBloodType();
    // Tops the blood up to 1 and never drains it: an amount of 0.7 gets 0.3 more, while 1.2 gets
    // nothing.
    blood->AddLiquid(own, std::max(0.0f, 1 - blood->GetAmount(own)));
    blood->stabWoundCount = 0;
    blood->gunshotWoundCount = 0;
}

void BodyPartBehaviour::HealBurn() {
    if (!physicalBeh) return;
    physicalBeh->Extinguish();
    physicalBeh->burnProgress = 0;
    // This is the outer temperature, held by the physical object; the internal one is the limb's
    // own field and is reset by FullHeal.
    physicalBeh->temperature = bodyTemperature;
}

void BodyPartBehaviour::HealAcidFlesh() {
    if (bodyPartVisualBeh) bodyPartVisualBeh->SetAcidProgress(0);
}

void BodyPartBehaviour::HealRottenFlesh() {
    if (bodyPartVisualBeh) bodyPartVisualBeh->SetRottenProgress(0);
}

void BodyPartBehaviour::SendBloodDecal(SceneObject* target, Vec2 worldPoint) const {
    if (!target) return;
    Color colour = Color::White();
    if (const Liquid* blood = Liquid::GetLiquid(bloodLiquidType); blood && liquidFlowBehaviour) {
        // The colour is worked out from what flows in the limb, with the registered blood colour
        // as input, so a mixture can leave a different stain from pure blood.
        colour = liquidFlowBehaviour->GetComputedColor(blood->color);
    }
    target->Send(Messages::kDecal, DecalAdditionalData(bloodDecal, worldPoint, colour, 1));
}

void BodyPartBehaviour::PlayOneOf(const std::vector<std::shared_ptr<AudioClip>>& clips) const {
    if (clips.empty() || !physicalBeh) return;
    // The upper bound must be exclusive, as the size itself is no valid index: three clips need 0,
    // 1 or 2. An empty list has returned already, since it has no index to draw.
    physicalBeh->PlayClipOnce(clips[static_cast<std::size_t>(Random::RangeInt(0, static_cast<int>(clips.size())))]);
}

// The method is const because the limb stays the same; the change is made to the character, and
// just when the preference asks for it.
void BodyPartBehaviour::ClearPoseOverride() const {
    if (character && PreferencesManager::Current().stopAnimationOnDamage) {
        character->overridePoseIndex = Character::kNoPoseOverride;
    }
}

} // namespace yard
