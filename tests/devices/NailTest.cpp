/*
 * These checks load nails from saved points and let gravity show what each one holds. A nail
 * through one plank must leave it hanging from the point, and a nail through two must keep them
 * together while they fall. Gravity stays off until both nails are in.
 */
#include <gmock/gmock.h>

#include "devices/wires/Nail.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "support/sandbox/SandboxTest.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

class NailTest : public SandboxTest {
protected:
    Nail& Tool() { return Spawn(R"({"components": {"Nail": {}}})").RequireComponent<Nail>(); }
};

TEST_F(NailTest, ANailHangsOnePlankFromThePointAndHingesTwoThatOverlap) {
    PhysicalBeh& hanging = PlaceItem("Plank", {-3, 2});
    PhysicalBeh& lower = PlaceItem("Plank", {3, 2});
    PhysicalBeh& upper = PlaceItem("Plank", {3.6f, 2});
    for (PhysicalBeh* plank : {&hanging, &lower, &upper}) plank->rigidbody->SetGravityScale(0);
    RunFrames();
    Nail& nail = Tool();
    RunFrames();
    // The point lies half a unit left of this plank's centre, so the plank can swing down about
    // it.
    nail.OnToolLoadFromSave({{-3.5f, 2}});
    // The planks' centres are at 3 and 3.6, so 3.3 is midway, where they overlap.
    nail.OnToolLoadFromSave({{3.3f, 2}});
    RunFrames();
    for (PhysicalBeh* plank : {&hanging, &lower, &upper}) plank->rigidbody->SetGravityScale(1);
    RunSeconds(1.5f);

    // It swings down about the nail, which stays where it was driven in.
    EXPECT_LT(hanging.GetTransform().Position().y, 2) << "it hangs";
    EXPECT_GT(hanging.GetTransform().Position().y, 1) << "it does not fall";
    // The two planks are held together and fall as one.
    EXPECT_NEAR(Distance(Vec2(lower.GetTransform().Position()), Vec2(upper.GetTransform().Position())), 0.6f, 0.05f);
    EXPECT_LT(lower.GetTransform().Position().y, 1);
}

} // namespace
} // namespace yard
