/*
 * Checks two shared tallies of requests, one for pairs of colliders that ignore each other and one
 * for frozen bodies, and the behaviour that turns hinge limits round on mirrored items. In both
 * tallies an effect lasts until the last request is released, so requests and releases have to
 * balance. Forcing or clearing drops the tally at once.
 */
#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"
#include "world/WorldSupportTypes.h"
#include "world/WorldTypes.h"
#include "world/physical/Freezer.h"
#include "world/physical/HingeJointLimitAutofixBehaviour.h"
#include "world/physical/IgnoreCollisionStackController.h"

namespace yard {
namespace {

class FreezingTest : public EngineTest {
protected:
    FreezingTest() {
        RegisterWorldTypes(TypeRegistry::Global());
        RegisterWorldSupportTypes(TypeRegistry::Global());
    }

    Collider& Box(Vec2 position) {
        return Spawn(R"({"components": {"Rigidbody": {}, "BoxCollider": {}}})", {.position = Vec3(position, 0)})
            .RequireComponent<Collider>();
    }
};

TEST_F(FreezingTest, IgnoredPairsCountRequestsInEitherOrder) {
    Collider& a = Box({0, 0});
    Collider& b = Box({3, 0});
    IgnoreCollisionStackController::RequestIgnoreCollision(&a, &b);
    // With true this is one more request, and the swapped order must reach the same pair. The
    // tally is now 2, so the first release leaves the pair ignored.
    IgnoreCollisionStackController::IgnoreCollisionSubstituteMethod(&b, &a, true);
    IgnoreCollisionStackController::RequestDontIgnoreCollision(&a, &b);
    EXPECT_TRUE(Physics::IsIgnored(a, b));
    IgnoreCollisionStackController::RequestDontIgnoreCollision(&b, &a);
    EXPECT_FALSE(Physics::IsIgnored(a, b));

    for (int i = 0; i < 3; ++i) IgnoreCollisionStackController::RequestIgnoreCollision(&a, &b);
    // A single forced call outweighs all three requests.
    IgnoreCollisionStackController::ForceDontIgnoreCollision(&b, &a);
    EXPECT_FALSE(Physics::IsIgnored(a, b));
    // Nothing is left to release, so a stray release must not touch a setting made elsewhere.
    Physics::SetIgnored(a, b, true);
    IgnoreCollisionStackController::RequestDontIgnoreCollision(&a, &b);
    EXPECT_TRUE(Physics::IsIgnored(a, b));
    // A missing collider must be tolerated; no check follows.
    IgnoreCollisionStackController::IgnoreCollisionSubstituteMethod(&a, nullptr, true);
}

TEST_F(FreezingTest, TheLastUnfreezeThawsAnyBodyDynamic) {
    Rigidbody& body = Box({0, 0}).RequireComponent<Rigidbody>();
    // Chosen to show that the earlier type is not restored: a thawed body ends up dynamic even if
    // it was kinematic before.
    body.SetType(BodyType::Kinematic);
    Freezer::RequestFreeze(&body);
    Freezer::RequestFreeze(&body);
    EXPECT_EQ(body.Type(), BodyType::Static);
    Freezer::RequestUnfreeze(&body);
    // Two requests were made, so one release is not enough to thaw it.
    EXPECT_EQ(body.Type(), BodyType::Static);
    Freezer::RequestUnfreeze(&body);
    EXPECT_EQ(body.Type(), BodyType::Dynamic);
    Freezer::RequestUnfreeze(nullptr);

    // Forgotten requests are not released: the body stays as it is until it is asked for again.
    Freezer::RequestFreeze(&body);
    Freezer::Clear();
    EXPECT_EQ(body.Type(), BodyType::Static);
    // The tally is empty after the clear, so this release has nothing to count down and the body
    // stays static.
    Freezer::RequestUnfreeze(&body);
    EXPECT_EQ(body.Type(), BodyType::Static);
    Freezer::RequestFreeze(&body);
    Freezer::RequestUnfreeze(&body);
    EXPECT_EQ(body.Type(), BodyType::Dynamic);
}

TEST_F(FreezingTest, MirroredItemsBendTheOtherWay) {
    for (const float scaleX : {-1.0f, 0.0f, 1.0f}) {
        SceneObject& item = Spawn(R"({"components": {"HingeJointLimitAutofixBehaviour": {}}, "children": [
            {"name": "Arm", "components": {"Rigidbody": {}, "BoxCollider": {},
             "HingeJoint": {"useLimits": true, "limits": [-30, 90]}}}]})",
                                  {.position = Vec3(0, 5, 0)});
        // Set before the first frame, so that the behaviour finds the scale in place when it
        // starts.
        item.GetTransform().SetLocalScale(Vec2(scaleX, 1));
        RunFrames();
        const JointLimits limits = item.GetComponentInChildren<HingeJoint>()->Limits();
        // A scale of exactly 0 counts as mirrored too.
        const bool flipped = scaleX <= 0;
        EXPECT_EQ(item.RequireComponent<HingeJointLimitAutofixBehaviour>().IsFlipped(), flipped);
        // Mirroring negates both limits and swaps them so that the lower stays first: -30 to 90
        // becomes -90 to 30.
        EXPECT_EQ(limits, (flipped ? JointLimits{-90, 30} : JointLimits{-30, 90})) << scaleX;
    }
}

} // namespace
} // namespace yard
