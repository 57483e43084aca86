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
    struct LimbPose {
        std::string name;
        Ref<BodyPartBehaviour> bodyPart;
        /// Swings between the start and the end angle, instead of holding `angle`.
        bool animated = false;
        /// The gain is multiplied by 1 + this; below 0 it also weakens the muscle.
        float poseRigidityModifier = 0;
        float angle = 0;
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

        void ChangeAngle(float newAngle) { angle = newAngle; }
        /// The target now.
        float EvaluateAngle(float speedMultiplier = 1) const;
        float EvaluateAngleAt(float time) const;
        float GetPerlinNoise(float time) const;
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
    /// The identity of each entry's limb, in the order of `angles`: a short flat list is searched faster than the
    /// entries themselves or a hash table, which each limb asks every step.
    std::vector<std::uint32_t> angleDictionary;

    static void Describe(TypeBuilder<RagdollPose>& type);

    /// Throws if a limb is listed twice.
    void ConstructDictionary();
    /// Null if the pose does not drive the limb.
    LimbPose* Find(Ref<BodyPartBehaviour> limb);
    /// The same, trying the place in `hint` first and leaving there the place where the limb was found. A limb that
    /// asks each step keeps its hint: the poses of a character list their limbs in one order, so it is nearly always
    /// right.
    LimbPose* Find(Ref<BodyPartBehaviour> limb, std::uint32_t& hint);
};

} // namespace yard
