#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace yard {
namespace {

struct Watcher final : TransformObserver {
    int changes = 0;
    void OnTransformChanged() override { ++changes; }
};

using TransformTest = EngineTest;

// Out-of-date subtrees are not walked again unless someone below watches them: observers must still hear every
// move, and transforms moved under an out-of-date parent must still follow it.
TEST_F(TransformTest, EveryMoveReachesObserversAndMovedSubtreesFollowTheirNewParent) {
    Transform& root = SceneObject::Create("Root").GetTransform();
    Transform& middle = SceneObject::Create("Middle", &root).GetTransform();
    Transform& leaf = SceneObject::Create("Leaf", &middle).GetTransform();
    Watcher watcher;
    leaf.AddObserver(watcher);

    root.SetPosition(Vec2(1, 0));
    root.SetPosition(Vec2(2, 0));
    EXPECT_EQ(watcher.changes, 2);
    EXPECT_EQ(Vec2(leaf.Position()), Vec2(2, 0));

    // Once the observer leaves, its ancestors no longer count it; a new one further up is heard again.
    leaf.RemoveObserver(watcher);
    root.SetPosition(Vec2(3, 0));
    EXPECT_EQ(watcher.changes, 2);
    middle.AddObserver(watcher);
    root.SetPosition(Vec2(4, 0));
    EXPECT_EQ(watcher.changes, 3);
    middle.RemoveObserver(watcher);

    // A subtree that was up to date, moved under a parent that is not, follows the parent's next move.
    Transform& other = SceneObject::Create("Other").GetTransform();
    EXPECT_EQ(Vec2(leaf.Position()), Vec2(4, 0));
    other.SetPosition(Vec2(0, 5));
    leaf.SetParent(&other, false);
    other.SetPosition(Vec2(0, 7));
    EXPECT_EQ(Vec2(leaf.Position()), Vec2(0, 7));

    // An observer moved along with its subtree is counted under its new parent and no longer under the old one.
    leaf.AddObserver(watcher);
    leaf.SetParent(&middle, false);
    const int before = watcher.changes;
    other.SetPosition(Vec2(0, 9));
    EXPECT_EQ(watcher.changes, before);
    root.SetPosition(Vec2(5, 0));
    EXPECT_EQ(watcher.changes, before + 1);
    EXPECT_EQ(Vec2(leaf.Position()), Vec2(5, 0));
    leaf.RemoveObserver(watcher);
}

// A moving parent whose children no one reads or watches does not visit them; they still follow once read again, and
// one that comes to be watched hears the next move.
TEST_F(TransformTest, ChildrenLeftOutOfDateFollowWhenReadAndAreHeardWhenWatched) {
    Transform& limb = SceneObject::Create("Limb").GetTransform();
    Transform& idle = SceneObject::Create("Idle", &limb).GetTransform();
    Transform& below = SceneObject::Create("Below", &idle).GetTransform();
    below.SetLocalPosition(Vec2(0, 1));
    Watcher body;
    limb.AddObserver(body);

    for (int step = 1; step <= 4; ++step) {
        limb.SetPosition(Vec2(static_cast<float>(step), 0));
        if (step == 2) {
            EXPECT_EQ(Vec2(below.Position()), Vec2(2, 1));
        }
    }
    EXPECT_EQ(Vec2(idle.Position()), Vec2(4, 0));
    EXPECT_EQ(Vec2(below.Position()), Vec2(4, 1));

    limb.SetPosition(Vec2(5, 0));
    Watcher late;
    below.AddObserver(late);
    limb.SetPosition(Vec2(6, 0));
    EXPECT_EQ(late.changes, 1);
    EXPECT_EQ(body.changes, 6);
    below.RemoveObserver(late);
    limb.RemoveObserver(body);
}

// The inverse that a transform keeps must follow every change of its world pose, also one made by an ancestor.
TEST_F(TransformTest, KeptInverseFollowsMovesOfTheTransformAndItsAncestors) {
    Transform& root = SceneObject::Create("Root").GetTransform();
    Transform& middle = SceneObject::Create("Middle", &root).GetTransform();
    Transform& limb = SceneObject::Create("Limb", &middle).GetTransform();
    middle.SetLocalPosition(Vec2(1, 0));
    EXPECT_EQ(middle.InverseTransformPoint(Vec2(1, 2)), Vec2(0, 2));

    root.SetLocalScale(Vec2(2, 2));
    EXPECT_EQ(middle.InverseTransformPoint(Vec2(2, 2)), Vec2(0, 1));
    middle.SetLocalAngle(90);
    EXPECT_NEAR(middle.InverseTransformPoint(Vec2(2, 2)).x, 1, 1e-5f);

    // A child placed in the world is placed through its parent's inverse, which must be the moved one.
    root.SetLocalPosition(Vec2(10, 0));
    limb.SetPositionAndAngle(Vec2(10, 4), 0);
    EXPECT_NEAR(limb.Position().x, 10, 1e-5f);
    EXPECT_NEAR(limb.Position().y, 4, 1e-5f);
}

// A pose followed from elsewhere tells the transforms below, but not the observers of the transform itself.
TEST_F(TransformTest, FollowedPoseTellsOnlyWhatLiesBelow) {
    Transform& limb = SceneObject::Create("Limb").GetTransform();
    Transform& held = SceneObject::Create("Held", &limb).GetTransform();
    held.SetLocalPosition(Vec2(0, 1));
    Watcher own, below;
    limb.AddObserver(own);
    held.AddObserver(below);

    limb.FollowPose(Vec2(3, 0), 90);
    EXPECT_EQ(own.changes, 0);
    EXPECT_EQ(below.changes, 1);
    EXPECT_NEAR(held.Position().x, 2, 1e-5f);
    EXPECT_NEAR(held.Position().y, 0, 1e-5f);

    limb.FollowPose(Vec2(3, 0), 90);
    EXPECT_EQ(below.changes, 1);
    limb.SetPosition(Vec2(4, 0));
    EXPECT_EQ(own.changes, 1);
    held.RemoveObserver(below);
    limb.RemoveObserver(own);
}

} // namespace
} // namespace yard
