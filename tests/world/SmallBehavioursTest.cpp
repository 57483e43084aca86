/*
 * Tests small scene behaviours by spawning them from JSON, letting time or frames pass and looking
 * at what is left. A Ref to a spawned object reads as false once the object is destroyed, and that
 * is how the tests see destruction.
 */
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "world/WorldSupportTypes.h"
#include "world/behaviours/SmallBehaviours.h"
#include "world/environment/MapBoundsBehaviour.h"

namespace yard {
namespace {

class SmallBehavioursTest : public EngineTest {
protected:
    SmallBehavioursTest() { RegisterWorldSupportTypes(TypeRegistry::Global()); }
};

TEST_F(SmallBehavioursTest, TimedDestructionFollowsGameTime) {
    const Ref<SceneObject> timed = Spawn(R"({"components": {"DestroyByTime": {}}})");
    // 4.9 and then 0.2 seconds close in on a default timer of five seconds from both sides.
    RunSeconds(4.9f);
    EXPECT_TRUE(timed);
    RunSeconds(0.2f);
    EXPECT_FALSE(timed);

    const Ref<SceneObject> frozen = Spawn(R"({"components": {"DestroyByTime": {"autoDestroyTimer": 0.1}}})");
    // Game time stands still, so even a timer of 0.1 seconds does not run out. The scale is shared
    // by everything that reads Time, hence the reset at the end.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_TRUE(frozen);
    Time::SetScale(1);
}

TEST_F(SmallBehavioursTest, FollowersOutliveNoParent) {
    // With no parent to follow, the object destroys itself within the first frame.
    const Ref<SceneObject> orphan = Spawn(R"({"components": {"IgnoreParentSize": {}}})");
    RunFrames();
    EXPECT_FALSE(orphan);

    SceneObject& parent = Spawn(R"({"scale": [3, 3], "children": [{"name": "Zone",
        "components": {"IgnoreParentSize": {"desiredSize": [2, 2]}}}]})");
    // Taken before a frame runs, because the zone then leaves its parent and can no longer be
    // reached as a child.
    const Ref<SceneObject> zone = &parent.GetTransform().Child(0).Owner();
    RunFrames();
    EXPECT_EQ(zone->GetTransform().Parent(), nullptr);
    // The desired size is a world size: 2, not 2 times the parent's 3.
    EXPECT_EQ(zone->GetTransform().WorldScale().x, 2);
    parent.GetTransform().SetPosition(Vec2(4, 1));
    RunFrames();
    EXPECT_EQ(Vec2(zone->GetTransform().Position()), Vec2(4, 1));
    // The zone is no longer a child, so it does not go down with the parent. Its behaviour has to
    // end it.
    Destroy(parent);
    RunFrames(2);
    EXPECT_FALSE(zone);
}

TEST_F(SmallBehavioursTest, NamesAndMapBounds) {
    // The clone suffix is dropped and a space goes before the inner capital.
    EXPECT_EQ(Follower::Transform("RedBarrel(Clone)"), "Red Barrel");
    SceneObject& map = Spawn(R"({"components": {"MapBoundsBehaviour": {"background": "@Extent", "extend": 10}},
        "children": [{"name": "Extent", "position": [0, 17], "components": {"SpriteRenderer": {
            "sprite": "Sprites/Maps/Square", "drawMode": "Tiled", "size": [40, 20]}}}]})");
    const Box bounds = map.RequireComponent<MapBoundsBehaviour>().GetBounds();
    // The extension is added once to each whole side, 40 + 10 by 20 + 10, so the map grows by 5 at
    // each edge and its centre stays on the background.
    EXPECT_EQ(bounds.Size(), Vec2(50, 30));
    EXPECT_EQ(bounds.center, Vec2(0, 17));
}

} // namespace
} // namespace yard
