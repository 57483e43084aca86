/*
 * Turns a pose's entries into target angles for the joint drive, either held or swinging along a
 * curve. ConstructDictionary copies the values that the drive needs into a packed list, in the
 * same order as the entries, so that one index serves both. Find and Drive depend on that shared
 * order, and the setters write both copies to keep them equal. After entries are added, removed or
 * reordered, the dictionary has to be built again.
 */
#include "bodies/character/RagdollPose.h"

#include <algorithm>
#include <stdexcept>

#include "bodies/limbs/BodyPartBehaviour.h"
#include "engine/core/Noise.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {

void Describe(EnumBuilder<PoseState>& type) {
    type.Names({"Rest", "Protective", "Flailing", "Stumbling", "Swimming", "WrithingInPain", "Walking", "Sitting",
                "Flat", "WeaponAssaultRifle", "WeaponPistol"});
}

// Start and end both take the held angle, so an entry that is switched to animated stays still
// until one of them is changed.
RagdollPose::LimbPose::LimbPose(BodyPartBehaviour& limb, float heldAngle)
    : name(limb.ObjectName()), bodyPart(&limb), startAngle(heldAngle), endAngle(heldAngle), _angle(heldAngle) {}

void RagdollPose::LimbPose::Describe(TypeBuilder<LimbPose>& type) {
    type.Field("name", &LimbPose::name);
    type.Field("bodyPart", &LimbPose::bodyPart);
    // A write through this field, the modifier or the angle below reaches the entry alone; a
    // dictionary already built keeps its old copy until it is constructed again.
    type.Field("animated", &LimbPose::_animated);
    type.Field("poseRigidityModifier", &LimbPose::_poseRigidityModifier);
    type.Field("angle", &LimbPose::_angle);
    type.Field("startAngle", &LimbPose::startAngle);
    type.Field("endAngle", &LimbPose::endAngle);
    type.Field("animationDuration", &LimbPose::animationDuration);
    type.Field("randomInfluence", &LimbPose::randomInfluence);
    type.Field("randomSpeed", &LimbPose::randomSpeed);
    type.Field("timeOffset", &LimbPose::timeOffset);
    type.Field("animationCurve", &LimbPose::animationCurve);
}

float RagdollPose::LimbPose::EvaluateAngle(float speedMultiplier) const {
    if (!_animated) return _angle;
    const float time = Time::Now() * speedMultiplier;
    // With an offset of 0, a duration of 2 and a scaled time of 5, this is 2.5 curve units. If the
    // curve gives 0.5 there, a swing from 10 to 30 degrees yields 20.
    float t = timeOffset + time / animationDuration;
    if (randomInfluence > 0.01f) t = Lerp(t, GetPerlinNoise(time), randomInfluence);
    return Lerp(startAngle, endAngle, animationCurve.Evaluate(t));
}

// Leaves out the noise and the speed multiplier, so the same time gives the same angle while the
// entry is unchanged.
float RagdollPose::LimbPose::EvaluateAngleAt(float time) const {
    if (!_animated) return _angle;
    return Lerp(startAngle, endAngle, animationCurve.Evaluate(timeOffset + time / animationDuration));
}

float RagdollPose::LimbPose::GetPerlinNoise(float time) const {
    // The limb's own offset picks its strip of noise, which keeps limbs with equal timing from
    // moving in unison.
    const float seed = bodyPart ? bodyPart->randomOffset : 0.0f;
    return PerlinNoise(seed, time);
}

void RagdollPose::Describe(TypeBuilder<RagdollPose>& type) {
    type.Field("name", &RagdollPose::name);
    type.Field("rigidity", &RagdollPose::rigidity);
    type.Field("shouldStandUpright", &RagdollPose::shouldStandUpright);
    type.Field("dragInfluence", &RagdollPose::dragInfluence);
    type.Field("uprightForceMultiplier", &RagdollPose::uprightForceMultiplier);
    type.Field("shouldStumble", &RagdollPose::shouldStumble);
    type.Field("state", &RagdollPose::state);
    type.Field("animationSpeedMultiplier", &RagdollPose::animationSpeedMultiplier);
    type.Field("isContextable", &RagdollPose::isContextable);
    type.Field("angles", &RagdollPose::angles);
}

void RagdollPose::ConstructDictionary() {
    _dictionary.clear();
    for (const LimbPose& entry : angles) {
        const std::uint32_t limb = entry.bodyPart.Identity().serial;
        if (std::ranges::find(_dictionary, limb, &LimbDrive::limb) != _dictionary.end()) {
            throw std::runtime_error("The pose " + name + " lists " + entry.name + " twice");
        }
        _dictionary.push_back({limb, entry._animated, entry._poseRigidityModifier, entry._angle});
    }
}

RagdollPose::LimbPose* RagdollPose::Find(Ref<BodyPartBehaviour> limb) {
    std::uint32_t unused = 0;
    return Find(limb, unused);
}

RagdollPose::LimbPose* RagdollPose::Find(Ref<BodyPartBehaviour> limb, std::uint32_t& hint) {
    if (_dictionary.empty()) {
        // Not yet indexed: the character has not started.
        for (LimbPose& entry : angles) {
            if (entry.bodyPart == limb) return &entry;
        }
        return nullptr;
    }
    const std::uint32_t serial = limb.Identity().serial;
    // The smaller size bounds the search, so an index is valid in both lists even if their lengths
    // differ.
    const std::size_t count = std::min(_dictionary.size(), angles.size());
    // The dictionary lists each limb once, so the hint's entry, when it matches, is the one a search would find.
    if (hint < count && _dictionary[hint].limb == serial) return &angles[hint];
    for (std::size_t i = 0; i < count; ++i) {
        if (_dictionary[i].limb != serial) continue;
        // If the hint was 3 and the limb is found at 5, the next call succeeds on its first
        // comparison. A miss leaves the hint as it was.
        hint = static_cast<std::uint32_t>(i);
        return &angles[i];
    }
    return nullptr;
}

RagdollPose::LimbDrive RagdollPose::DriveOfUnlisted(const LimbPose& entry) {
    return {entry.bodyPart.Identity().serial, entry._animated, entry._poseRigidityModifier, entry._angle};
}

void RagdollPose::ChangeAngle(LimbPose& entry, float angle) {
    entry._angle = angle;
    // Before the dictionary is built its size is 0, so no place passes the test and the entry
    // alone changes; construction copies the new angle later.
    if (const std::size_t place = PlaceOf(entry); place < _dictionary.size()) _dictionary[place].angle = angle;
}

void RagdollPose::SetPoseRigidityModifier(LimbPose& entry, float modifier) {
    entry._poseRigidityModifier = modifier;
    if (const std::size_t place = PlaceOf(entry); place < _dictionary.size()) {
        _dictionary[place].poseRigidityModifier = modifier;
    }
}

} // namespace yard
