/*
 * Decides which of `poses` the ragdoll holds. DetermineActivePose runs in the late frame and
 * weighs death first, then a forced index, then the reflex that ChooseReflex derives from the
 * values OnFrame measured; each of them ends in SetPose, which marks the limbs that take part. The
 * active and linked poses are kept as indices, so they survive growth of the vector, but they have
 * to be taken again when the list is replaced.
 */
#include <stdexcept>

#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "engine/physics/Joints.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

namespace {

// Mean squared speeds of the attached limbs.
constexpr float kTumblingOnFloor = 25;
// Between 15 and 25 on the floor lies a band in which a startled character keeps its pose, which
// stops it flickering between Rest and Protective.
constexpr float kStillOnFloor = 15;
constexpr float kStillInAir = 10;
constexpr float kFallingFast = 80;
constexpr float kShocked = 0.5f;
constexpr float kStartled = 0.2f;
constexpr float kWet = 0.2f;
constexpr float kAgony = 0.8f;
constexpr float kTooHurtToWalk = 0.5f;
constexpr float kWalkingIntent = 0.5f;

} // namespace

std::string Character::ActivePoseName() const {
    return _activePose < 0 ? std::string() : poses[static_cast<std::size_t>(_activePose)].name;
}

RagdollPose& Character::LinkedPose(PoseState state) {
    return poses.at(_linkedPoses.at(static_cast<std::size_t>(state)));
}

void Character::SetPose(RagdollPose& pose) {
    // The index comes from the address, so the argument has to be an element of `poses` itself; a
    // copy of one will not do.
    const int index = static_cast<int>(&pose - poses.data());
    if (index < 0 || index >= static_cast<int>(poses.size()))
        throw std::invalid_argument("Not a pose of this character");
    // The limbs' marks are written only when the index changes.
    if (index == _activePose) return;
    _activePose = index;
    for (const Ref<BodyPartBehaviour>& limb : bodyParts) {
        if (limb) limb->isActiveInCurrentPose = pose.Find(limb) != nullptr;
    }
}

void Character::CreateLinkedPoseDictionary() {
    for (int state = 0; state < kPoseStateCount; ++state) {
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < poses.size(); ++i) {
            if (static_cast<int>(poses[i].state) == state) candidates.push_back(i);
        }
        if (candidates.empty()) {
            throw std::runtime_error("Missing pose for " + std::string(EnumName(static_cast<PoseState>(state))));
        }
        // Picks at random among the poses of a state: if poses 0 and 1 are both for Rest, either
        // may be linked. The choice holds until this runs again.
        _linkedPoses[static_cast<std::size_t>(state)] = Utils::PickRandom(candidates);
    }
}

void Character::DetermineActivePose() {
    if (poses.empty() || _activePose < 0) return;
    if (_dead) return SetPose(LinkedPose(PoseState::Rest));
    if (overridePoseIndex != kNoPoseOverride) {
        // Renewed every frame, because OnFrame keeps fading it.
        desiredWalkingDirection = 1;
        const auto count = static_cast<int>(poses.size());
        // Wraps any index into the list, negative ones too: with 5 poses, 7 gives 2, and -2 gives
        // (-2 + 5) % 5 = 3. An index of -1 never gets here, as it means no override.
        return SetPose(poses[static_cast<std::size_t>(((overridePoseIndex % count) + count) % count)]);
    }
    if (const std::optional<PoseState> reflex = ChooseReflex()) SetPose(LinkedPose(*reflex));
}

std::optional<PoseState> Character::ChooseReflex() const {
    // Walking outranks the other reflexes, so even a shocked character walks if it touches
    // something and its pain is below 0.5.
    if (std::abs(desiredWalkingDirection) > kWalkingIntent && _isTouchingFloor && painLevel < kTooHurtToWalk) {
        return PoseState::Walking;
    }
    if (painLevel > kAgony && !(head && head->isZombie)) return PoseState::WrithingInPain;
    const float speed = _averageSpeed;
    if (_isTouchingFloor) {
        if (speed > kTumblingOnFloor || shockLevel > kShocked) return PoseState::Protective;
        if (speed < kStillOnFloor) return PoseState::Rest;
        // At a speed of 20, a shock of 0.3 keeps the present pose and a shock of 0.1 gives Rest.
        if (shockLevel >= kStartled) return std::nullopt;
        return PoseState::Rest;
    }
    if (speed < kStillInAir && shockLevel <= kShocked) {
        return _averageWetness >= kWet ? PoseState::Swimming : PoseState::Rest;
    }
    if (speed < kFallingFast || shockLevel > kShocked) return PoseState::Protective;
    // Left here are unshocked falls at 80 or more: a wet body keeps its pose and a dry one flails.
    if (_averageWetness >= kWet) return std::nullopt;
    return PoseState::Flailing;
}

RagdollPose Character::GenerateBasePose() const {
    RagdollPose pose;
    pose.name = "Pose " + std::to_string(poses.size() + 1);
    pose.rigidity = 5;
    for (const Ref<BodyPartBehaviour>& limb : bodyParts) {
        // A limb without a joint has no angle to hold, so the pose gets no entry for it.
        if (!limb || !limb->joint) continue;
        pose.angles.emplace_back(*limb, limb->joint->JointAngle());
    }
    return pose;
}

void Character::CreatePose() {
    // Growing the vector may move its elements, so references from LinkedPose or ActivePose must
    // not be kept across this call. The new pose is not linked to a state; it is reached by its
    // index.
    poses.push_back(GenerateBasePose());
    poses.back().ConstructDictionary();
}

void Character::InitialiseAllPoses() {
    poses.clear();
    // Without this reset, SetPose would take the new pose 0 for the old one if that had been
    // active, and leave the limbs' marks stale.
    _activePose = -1;
    for (int state = 0; state < kPoseStateCount; ++state) {
        RagdollPose pose = GenerateBasePose();
        pose.state = static_cast<PoseState>(state);
        pose.name = std::string(EnumName(pose.state));
        pose.ConstructDictionary();
        poses.push_back(std::move(pose));
    }
    // The old poses' places are gone: each state and the active pose are taken again from the new ones.
    CreateLinkedPoseDictionary();
    SetPose(poses.front());
}

} // namespace yard
