/*
 * Turns a limb's condition into the strength and the speed of its hinge motor. Strength comes from
 * blood, health, consciousness, burns, acid and charge, and is then cut down by the active pose.
 * Speed is blended: each influence pulls the current motor speed part of the way to its own
 * target, so the order of the calls in a step matters and later ones weigh more. DriveJoint sets
 * that order, and the StepState handed to it keeps values that are costly to work out, so it must
 * be new for each step.
 */
#include <bit>
#include <cmath>

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/wounds/BodyPartVisualBeh.h"
#include "devices/melee/GripBehaviour.h"
#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/tools/ToolBase.h"
#include "interaction/tools/ToolManager.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

// A limb in full condition pulls with 1.5 times massRatio * baseStrength.
constexpr float kMotorStrengthScale = 1.5f;
constexpr float kFaintBelow = 0.8f;
/// An electrified limb pulls, broken or not.
constexpr float kChargeKeepsStrength = 0.05f;
constexpr float kMaxWinceSpeed = 450;
constexpr float kUprightDrag = 0.92f;
constexpr float kUprightAngularDrag = 0.94f;
constexpr float kUprightBoost = 1.05f;
constexpr float kFrozenStrength = 10;
constexpr float kShiverBelowBody = 32;
constexpr float kConvulsionSpeed = -50;

} // namespace

// Starts the motor at rest with the strength the muscles have now. The joint is used unchecked, so
// the caller must have one.
void BodyPartBehaviour::SetupJoint() {
    joint->SetUseMotor(true);
    joint->SetMotorSpeed(0);
    joint->SetMotorStrength(MotorStrength());
}

// Keeps the last two powers, because std::pow is costly and the inputs often stay the same between
// calls. Inputs are compared by their bits, so a NaN matches itself and is not worked out again on
// each call. The result refers to the one stored pair, which the next call may overwrite.
const BodyPartBehaviour::BloodPowers& BodyPartBehaviour::PowersOfBlood(float amount, float flow, float exponent) {
    BloodPowers& powers = _bloodPowers;
    const auto exponentBits = std::bit_cast<std::uint32_t>(exponent);
    const auto amountBits = std::bit_cast<std::uint32_t>(amount);
    const auto flowBits = std::bit_cast<std::uint32_t>(flow);
    // Both powers depend on the exponent, so a new one renews both; a new amount or flow renews
    // only its own.
    const bool sameExponent = exponentBits == powers.exponent;
    if (!sameExponent || amountBits != powers.amount) powers.amountPower = std::pow(amount, exponent);
    if (!sameExponent || flowBits != powers.flow) powers.flowPower = std::pow(flow, exponent);
    powers.exponent = exponentBits;
    powers.amount = amountBits;
    powers.flow = flowBits;
    return powers;
}

float BodyPartBehaviour::MotorStrength() {
    return MotorStrength(GetMassStrengthRatio());
}

// Multiplies the conditions, so any one of them at zero stops the muscle. With full blood and
// consciousness, half health and burnProgress 0.2, a is 0.5 * 0.8 = 0.4, and the result is 0.6 *
// massRatio * baseStrength. A missing blood or physical companion counts as unharmed, but a
// missing character gives 0.
float BodyPartBehaviour::MotorStrength(float massRatio) {
    // Each companion is looked up once: nothing here can end one.
    const Character* owner = character.Get();
    if (!owner || owner->consciousness < kFaintBelow) return 0;
    // This changes the field itself: asking for the strength lifts negative health to 0, which
    // keeps the product below from turning negative.
    if (health < 0) health = 0;
    const LiquidFlowBehaviour* blood = liquidFlowBehaviour.Get();
    const float exponent = 3 * bloodMuscleStrengthRatio;
    // A negative flow is raised to 0 first, since std::pow gives NaN for a negative base with a
    // fractional exponent.
    const BloodPowers* powers =
        blood ? &PowersOfBlood(blood->GetAmountOfBlood(), std::max(blood->bloodFlow, 0.0f), exponent) : nullptr;
    const float b = powers ? powers->amountPower : 1;
    const float f = powers ? powers->flowPower : 1;
    const PhysicalBeh* physical = physicalBeh.Get();
    const float charge = physical ? physical->Charge() : 0;
    // Paralysis is overridden by charge as a break is. Fainting is not, because that test has
    // already returned.
    if ((broken || IsParalysed()) && charge < kChargeKeepsStrength) return 0;
    const float burn = physical ? physical->burnProgress : 0;
    const float acid = bodyPartVisualBeh ? _skinAcid : 0;
    float a = f * b * (health / initialHealth) * Clamp01(owner->consciousness) * Clamp01(1 - burn) * Clamp01(1 - acid);
    // Charge sets a floor and does not add to the muscle: a charge of 0.6 lifts a weak limb to 0.3
    // but leaves one at 0.4 alone. The clamp below means that charge above 2 gains nothing more.
    a = std::max(a, charge * 0.5f);
    return massRatio * baseStrength * kMotorStrengthScale * Clamp01(a);
}

// Tells whether the limb should go slack because the player drags an object it helps to hold. With
// a single grip the limb's own hand must hold the dragged object; with a double grip the hand of a
// directly connected limb must.
bool BodyPartBehaviour::YieldsToDrag() const {
    // Most limbs never give way, and need not ask the tools.
    if (!isMovableWhenSingleGripped && !isMovableWhenDoubleGripped) return false;
    if (!character) return false;
    // And only while its character is held the way the limb gives way to: the tools are asked after that.
    const bool singly = isMovableWhenSingleGripped && character->isSingleGrip;
    const bool doubly = isMovableWhenDoubleGripped && character->isSubjectGriped && !character->isSingleGrip;
    if ((!singly && !doubly) || !_toolManager) return false;
    const ToolBase* tool = _toolManager->CurrentTool().Get();
    const PhysicalBeh* dragged = tool ? tool->activeSingleSelected.Get() : nullptr;
    if (!dragged) return false;
    if (singly) return gripBehaviour && gripBehaviour->IsHolding() && gripBehaviour->CurrentlyHolding() == dragged;
    for (const Ref<BodyPartBehaviour>& adjacent : connectedParts) {
        if (adjacent && adjacent->gripBehaviour && adjacent->gripBehaviour->IsHolding() &&
            adjacent->gripBehaviour->CurrentlyHolding() == dragged)
            return true;
    }
    return false;
}

// Returns an empty pair without a pose or when the limb takes no part in it. The pose can be set
// while the entry is null, so callers test the entry.
BodyPartBehaviour::PoseEntry BodyPartBehaviour::ActivePoseEntry() {
    RagdollPose* pose = character ? character->ActivePose() : nullptr;
    if (!pose || !isActiveInCurrentPose) return {};
    return {pose, pose->Find(this, _poseEntryHint)};
}

void BodyPartBehaviour::SetMotorStrength(float strength) {
    if (!joint) return;
    SetMotorStrength(strength, ActivePoseEntry());
}

void BodyPartBehaviour::SetMotorStrength(float strength, PoseEntry found) {
    HingeJoint* hinge = joint.Get();
    if (!hinge) return;
    if (found.entry && YieldsToDrag()) {
        // The hand goes where the player drags what it holds, and the pose follows it there.
        found.pose->ChangeAngle(*found.entry, hinge->JointAngle());
        strength = 0;
    }
    const float multiplier = found.entry ? Clamp(1 + found.pose->Drive(*found.entry).poseRigidityModifier, 0, 1) : 1.0f;
    hinge->SetMotorStrength(strength * multiplier);
}

void BodyPartBehaviour::SetMotorStrengthToMuscleStrength() {
    const float muscle = MotorStrength();
    SetMotorStrengthToMuscleStrength(muscle, joint ? ActivePoseEntry() : PoseEntry{});
}

// Rot stiffens a limb whose muscles have failed: _skinRot 1 gives at least 0.8, whatever the mass
// ratio and baseStrength. The pose and a drag can still lower that.
void BodyPartBehaviour::SetMotorStrengthToMuscleStrength(float muscle, PoseEntry found) {
    const float rot = bodyPartVisualBeh ? _skinRot : 0;
    SetMotorStrength(std::max(muscle, rot * 0.8f), found);
}

// Moves the speed by a share of the gap: from 0 towards 100 with influence 0.5 gives 50, and a
// second call gives 75. An influence of 1 replaces the speed.
void BodyPartBehaviour::InfluenceMotorSpeed(float speed, float influence) {
    HingeJoint* hinge = joint.Get();
    if (!hinge) return;
    hinge->SetMotorSpeed(Lerp(hinge->MotorSpeed(), speed, influence));
}

void BodyPartBehaviour::Wince(float intensity) {
    if (!joint || !IsAttached() || health < 0.1f) return;
    // Maps noise from 0..1 to -1..1, so the limb jerks both ways. randomOffset picks the strip of
    // noise, so limbs with different offsets do not move in step.
    const float noise = 2 * PerlinNoise(Time::Now() * 8, randomOffset) - 1;
    InfluenceMotorSpeed(Clamp(intensity * 60 * noise, -kMaxWinceSpeed, kMaxWinceSpeed), 0.5f);
}

// The speed is proportional to the angle still to go, so it fades as the limb arrives. With
// reference angle 10, pose angle 30 and angleOffset -1 the target is -20; a joint at 0 with
// rigidity 5 and no modifier then gets -100. The joint must exist.
float BodyPartBehaviour::SpeedTowards(const RagdollPose& pose, float poseRigidityModifier, float angle) const {
    const HingeJoint& hinge = *joint;
    const Character* owner = character.Get();
    const float target = hinge.ReferenceAngle() + angle * (owner ? owner->angleOffset : 1.0f);
    const float error = DeltaAngle(hinge.JointAngle(), target);
    return (1 + poseRigidityModifier) * pose.rigidity * error;
}

void BodyPartBehaviour::MoveIntoPose(RagdollPose& pose, float speedModifier, float rigidityMultiplier) {
    if (!joint) return;
    if (const RagdollPose::LimbPose* entry = pose.Find(this, _poseEntryHint)) {
        MoveIntoPose(pose, *entry, speedModifier, rigidityMultiplier);
    }
}

void BodyPartBehaviour::MoveIntoPose(const RagdollPose& pose, const RagdollPose::LimbPose& entry, float speedModifier,
                                     float rigidityMultiplier) {
    const PhysicalBeh* physical = physicalBeh.Get();
    const Character* owner = character.Get();
    const float surface = physical ? physical->temperature : bodyTemperature;
    // A limb within 10 degrees of freezing, or too hot, plays its animation at half pace. The pace
    // only reaches animated entries; a held angle ignores it.
    float pace = surface <= freezingTemperature + 10 || surface >= discomfortingHeatTemperature ? 0.5f : 1.0f;
    const bool walking = pose.state == PoseState::Walking;
    // A negative time scale runs the walking cycle backwards, so one animation serves both
    // directions.
    if (walking && owner && owner->desiredWalkingDirection < 0) pace = -pace;
    // A held angle comes from the dictionary: only an animated entry is read itself.
    const RagdollPose::LimbDrive drive = pose.Drive(entry);
    const float timeScale = pace * pose.animationSpeedMultiplier * speedModifier;
    const float angle = drive.animated ? entry.EvaluateAngle(timeScale) : drive.angle;
    const float speed = SpeedTowards(pose, drive.poseRigidityModifier, angle) * rigidityMultiplier;
    Rigidbody* body = walking && _isLeg && owner && physical ? physical->rigidbody.Get() : nullptr;
    if (body) {
        // A leg that swings back pushes on the floor; one that swings forward glides over it.
        const bool pushes = speed * (owner->isMirrored ? -1.0f : 1.0f) > 0;
        body->SetSurfaceMaterial(pushes ? owner->frictionMaterial : owner->nonFrictionMaterial);
    }
    InfluenceMotorSpeed(speed, 0.5f);
}

// Takes the time from the caller instead of a time scale, and leaves out the effects of
// temperature, walking direction and floor friction.
void BodyPartBehaviour::MoveIntoPoseAt(RagdollPose& pose, float time, float rigidityMultiplier) {
    if (!joint) return;
    const RagdollPose::LimbPose* entry = pose.Find(this, _poseEntryHint);
    if (!entry) return;
    const float angle = entry->EvaluateAngleAt(time);
    InfluenceMotorSpeed(SpeedTowards(pose, entry->PoseRigidityModifier(), angle) * rigidityMultiplier, 0.5f);
}

// Worked out at the first request and then kept, so a change of health later in the same step does
// not show in it.
float BodyPartBehaviour::StepState::Muscle(BodyPartBehaviour& limb) {
    if (!muscle) muscle = limb.MotorStrength(MassRatio(limb));
    return *muscle;
}

float BodyPartBehaviour::StepState::MassRatio(const BodyPartBehaviour& limb) {
    if (!massRatio) massRatio = limb.GetMassStrengthRatio();
    return *massRatio;
}

bool BodyPartBehaviour::StepState::Capable(const BodyPartBehaviour& limb) {
    if (!capable) capable = limb.IsCapable();
    return *capable;
}

// Returns true only when the stumbling pose has taken over, which makes DriveJoint skip the active
// pose. A balance jerk alone returns false, so the active pose is still blended on top of it. The
// joint must exist.
bool BodyPartBehaviour::ApplyPoseOverrides(StepState& step) {
    Character* owner = character.Get();
    if (!owner || !step.Capable(*this) || !owner->IsTouchingFloor()) return false;
    RagdollPose* pose = owner->ActivePose();
    if (!pose || !pose->shouldStumble) return false;
    const float balance = std::abs(owner->BalanceOffset());
    // Correction grows with the imbalance: at balance 0.2 a muscle of 3 is cut to 0.4, which makes
    // the influence of the jerk 0.2.
    const float strength = Clamp(step.Muscle(*this), 0, 2 * balance);
    if (doBalanceJerk) {
        const float toUpright = DeltaAngle(GetTransform().Angle(), 0);
        const float error = DeltaAngle(joint->JointAngle(), -toUpright);
        InfluenceMotorSpeed(balanceMuscleMovement * error, strength * 0.5f);
    }
    if (!isActiveInCurrentPose || owner->shockLevel >= 0.5f || balance <= 0.3f || balance >= 1 || !doStumble) {
        return false;
    }
    // The sign of the offset sets the direction of the stumble: -0.5 moves its time on by 0.05 in
    // a step, and 0.5 moves it back by as much.
    _stumbleTime += Clamp(-0.1f * owner->BalanceOffset(), -1.7f, 1.7f);
    MoveIntoPoseAt(owner->LinkedPose(PoseState::Stumbling), _stumbleTime, std::pow(balance, 1.5f) * 1.3f * strength);
    return true;
}

void BodyPartBehaviour::FakeStandUpright(StepState& step) {
    const PhysicalBeh* physical = physicalBeh.Get();
    Rigidbody* body = physical ? physical->rigidbody.Get() : nullptr;
    Character* owner = character.Get();
    if (!body || !body->IsDynamic() || !IsAttached() || !owner) return;
    // A limb tipped more than about 96 degrees from upright gets no torque, so a fallen body is
    // not pulled up by it.
    if (Dot(GetTransform().Up(), Vec2(0, -1)) > 0.1f) return;
    const float toUpright = DeltaAngle(GetTransform().Angle(), 0);
    const float ratio = step.MassRatio(*this);
    // Softens the effect of the mass ratio: 0.5 becomes 0.9.
    const float r = ratio + (1 - ratio) * 0.8f;
    const float torque = r * step.Muscle(*this) * fakeUprightForce * toUpright;
    const RagdollPose* pose = owner->ActivePose();
    // A NaN torque would spread into the motion of the body, so it is dropped.
    if (std::isnan(torque) || !pose) return;
    body->ApplyTorque(torque * kUprightBoost * pose->uprightForceMultiplier);
}

void BodyPartBehaviour::AssistUpright(StepState& step) {
    Character* owner = character.Get();
    const LiquidFlowBehaviour* blood = liquidFlowBehaviour.Get();
    if (!owner || !blood || blood->bloodFlow <= 0.9f) return;
    const RagdollPose* pose = owner->ActivePose();
    if (!pose || !pose->shouldStandUpright || !step.Capable(*this)) return;
    if (fakeUprightForce > 0.001f) FakeStandUpright(step);
    const PhysicalBeh* physical = physicalBeh.Get();
    Rigidbody* body = physical ? physical->rigidbody.Get() : nullptr;
    if (!body || !body->IsDynamic()) return;
    // An influence of 0 leaves the motion as it is, and 1 damps it in full on every step.
    const float drag = Clamp01(pose->dragInfluence);
    body->SetAngularVelocity(body->AngularVelocity() * Lerp(1, kUprightDrag, drag));
    body->SetVelocity(body->Velocity() * Lerp(1, kUprightAngularDrag, drag));
}

void BodyPartBehaviour::DriveJoint(StepState& step) {
    if (!joint) return;
    const PhysicalBeh* physical = physicalBeh.Get();
    Character* owner = character.Get();
    const float surface = physical ? physical->temperature : bodyTemperature;
    if (frozen || surface <= freezingTemperature) {
        // A fixed strength with a target speed of 0 makes the hinge stiff, without asking the
        // muscles.
        SetMotorStrength(kFrozenStrength);
        InfluenceMotorSpeed(0, 1);
        partIsDamaged = true;
    } else {
        const bool alive = IsConsideredAlive();
        if (alive && surface <= bodyTemperature - kShiverBelowBody) {
            // Shivering comes before the pose, whose own blend of 0.5 then halves it, so the limb
            // trembles around its pose.
            InfluenceMotorSpeed(static_cast<float>(Random::RangeInt(-45, 45)), 0.5f);
        }
        // The entry is looked up once for the strength and the pose: overriding the pose leaves the active pose, and
        // its list of entries, as they were.
        const PoseEntry found = ActivePoseEntry();
        SetMotorStrengthToMuscleStrength(step.Muscle(*this), found);
        if (!ApplyPoseOverrides(step) && found.entry && alive) MoveIntoPose(*found.pose, *found.entry, 1, 1);
        const float charge = physical ? physical->Charge() : 0;
        if (alive && charge > kEpsilon && owner) {
            // Convulsions follow the pose so that they are not blended away by it. The sign of the
            // character's x scale turns them round with it.
            InfluenceMotorSpeed(kConvulsionSpeed * owner->GetTransform().LocalScale().x, charge * 0.5f);
        }
    }
    if (bodyPartVisualBeh && (!isZombie || !IsConsideredAlive())) {
        // Comes last so that rot slows whatever was set above, the convulsions included; at
        // _skinRot 1 the joint stops. A zombie is spared while it counts as alive.
        InfluenceMotorSpeed(0, _skinRot);
    }
}

} // namespace yard
