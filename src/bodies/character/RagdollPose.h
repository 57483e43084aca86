#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bodies/character/PoseState.h"
#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

class BodyPartBehaviour;

/// The angles that a character's joint motors steer towards. Each character has its own copy, which grips may bend.
struct RagdollPose {
    /// Angles are degrees, clockwise against the parent limb, for a character that faces right.
    ///
    /// The held angle, the animation switch and the rigidity modifier are changed through the pose, which keeps a
    /// packed copy of them for the joint drive once it has built its dictionary.
    struct LimbPose {
        std::string name;
        Ref<BodyPartBehaviour> bodyPart;
        float startAngle = 0;
        float endAngle = 0;
        /// Seconds for one unit of the curve.
        float animationDuration = 1;
        /// 0..1: how much of the animation's time is noise.
        float randomInfluence = 0;
        float randomSpeed = 1;
        float timeOffset = 0;
        Curve animationCurve = Curve::EaseInOut(0, 0, 1, 1, CurveWrap::PingPong);

        LimbPose() = default;
        LimbPose(BodyPartBehaviour& limb, float heldAngle);
        static void Describe(TypeBuilder<LimbPose>& type);

        /// Swings between the start and the end angle, instead of holding `Angle()`.
        bool Animated() const { return _animated; }
        /// The gain is multiplied by 1 + this; below 0 it also weakens the muscle.
        float PoseRigidityModifier() const { return _poseRigidityModifier; }
        float Angle() const { return _angle; }
        /// The target now.
        float EvaluateAngle(float speedMultiplier = 1) const;
        float EvaluateAngleAt(float time) const;
        float GetPerlinNoise(float time) const;

    private:
        friend struct RagdollPose;

        bool _animated = false;
        float _poseRigidityModifier = 0;
        float _angle = 0;
    };

    /// What the joint drive reads of an entry each step. The dictionary keeps these packed in the order of `angles`,
    /// so that a character's limbs read a few lines of their pose instead of a line of each entry.
    struct LimbDrive {
        /// The identity of the entry's limb.
        std::uint32_t limb = 0;
        bool animated = false;
        float poseRigidityModifier = 0;
        float angle = 0;
    };

    /// Also the name of its context command.
    std::string name;
    /// The motors' speed for each degree that they are off.
    float rigidity = 5;
    bool shouldStandUpright = false;
    /// 0..1: how much the limbs are damped while upright.
    float dragInfluence = 1;
    float uprightForceMultiplier = 1;
    bool shouldStumble = false;
    PoseState state = PoseState::Rest;
    float animationSpeedMultiplier = 1;
    bool isContextable = false;
    std::vector<LimbPose> angles;

    static void Describe(TypeBuilder<RagdollPose>& type);

    /// Throws if a limb is listed twice.
    void ConstructDictionary();
    /// Null if the pose does not drive the limb.
    LimbPose* Find(Ref<BodyPartBehaviour> limb);
    /// The same, trying the place in `hint` first and leaving there the place where the limb was found. A limb that
    /// asks each step keeps its hint: the poses of a character list their limbs in one order, so it is nearly always
    /// right.
    LimbPose* Find(Ref<BodyPartBehaviour> limb, std::uint32_t& hint);

    // `entry` is one of this pose's `angles`.
    /// Its drive values, read from the dictionary once it is built.
    LimbDrive Drive(const LimbPose& entry) const {
        const std::size_t place = PlaceOf(entry);
        return place < _dictionary.size() ? _dictionary[place] : DriveOfUnlisted(entry);
    }
    void ChangeAngle(LimbPose& entry, float angle);
    void SetPoseRigidityModifier(LimbPose& entry, float modifier);

private:
    static LimbDrive DriveOfUnlisted(const LimbPose& entry);
    /// The entry's place in `_dictionary`, or past its end when the dictionary does not list it.
    std::size_t PlaceOf(const LimbPose& entry) const { return static_cast<std::size_t>(&entry - angles.data()); }

    /// One for each entry, in the order of `angles`: a short flat list is searched faster than the entries themselves
    /// or a hash table, which each limb asks every step. Empty until the pose is indexed.
    std::vector<LimbDrive> _dictionary;
};

} // namespace yard
