/*
 * Checks that mirroring an item by a negative x scale turns around the limits of both the hinge
 * and the slider on its child, while an unmirrored item keeps them.
 */
#include <gmock/gmock.h>

#include "engine/physics/Joints.h"
#include "world/PhysicalTestFixture.h"
#include "world/physical/HingeJointLimitAutofixBehaviour.h"

namespace yard {
namespace {

using HingeAutofixTest = PhysicalTest;

TEST_F(HingeAutofixTest, AMirroredItemTurnsItsLimitsAround) {
    struct Case {
        float scaleX;
        JointLimits limits;
    };
    for (const Case& c : {Case{-1, {-90, 30}}, Case{1, {-30, 90}}}) {
        SceneObject& item = Spawn(R"({"components": {"HingeJointLimitAutofixBehaviour": {}, "Rigidbody": {}},
            "children": [{"name": "Arm", "position": [0, -1], "components": {"Rigidbody": {}, "BoxCollider": {},
                "HingeJoint": {"connectedBody": "@", "useLimits": true, "limits": [-30, 90]},
                "SliderJoint": {"connectedBody": "@", "useLimits": true, "limits": [-30, 90]}}}]})",
                                  {&Ports().GetElement("Objects").GetTransform(), Vec3(0, 3, 0)});
        // The scale is set before the frames in which the limits are adjusted. Turning around
        // negates both limits and swaps them, so the lower one stays below the upper: [-30, 90]
        // becomes [-90, 30].
        item.GetTransform().SetLocalScale(Vec2(c.scaleX, 1));
        RunFrames();
        EXPECT_EQ(item.RequireComponent<HingeJointLimitAutofixBehaviour>().IsFlipped(), c.scaleX < 0);
        EXPECT_EQ(item.GetComponentInChildren<HingeJoint>()->Limits(), c.limits) << c.scaleX;
        EXPECT_EQ(item.GetComponentInChildren<SliderJoint>()->Limits(), c.limits) << c.scaleX;
    }
}

} // namespace
} // namespace yard
