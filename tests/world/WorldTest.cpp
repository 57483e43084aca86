/*
 * Tests the World's chunk grid and the near queries on it, its pause and slow motion switches, and
 * its lookup from a transform to the physical object it belongs to. Objects come from the spawning
 * helpers of the fixture. Where a test spawns or destroys something and then queries, it runs
 * frames in between, so that the World can take up the change.
 */
#include <gmock/gmock.h>

#include "world/PhysicalTestFixture.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

using WorldTest = PhysicalTest;

TEST_F(WorldTest, ChunkKeysRoundHalvesToTheEvenNeighbour) {
    // These are 0.5, 1.5 and 2.5 chunks of 1.5 units. Ties go to the even key, so 2.25 and 3.75
    // both land on 2, and negative positions mirror this.
    const std::vector<std::pair<float, int>> cases{{0.75f, 0}, {2.25f, 2}, {3.75f, 2}, {-0.75f, 0}, {-2.25f, -2}};
    for (const auto& [x, key] : cases) {
        EXPECT_EQ(World::GetChunkNear({x, x}, 0), Vec2i(key, key)) << x;
    }
}

std::vector<PhysicalBeh*> Near(const PhysicalBeh& me) {
    std::vector<PhysicalBeh*> found;
    World::main->GetPhysicsObjectsNear(me, [&](PhysicalBeh& other) { found.push_back(&other); });
    return found;
}

TEST_F(WorldTest, NearQueriesSkipTheAskerAndDisintegratedObjects) {
    // All three stand at the same spot, so distance cannot be what keeps one of them out of the
    // result.
    PhysicalBeh& me = SpawnFloating({0, 3});
    PhysicalBeh& neighbour = SpawnFloating({0, 3});
    PhysicalBeh& gone = SpawnFloating({0, 3});
    gone.Disintegrate();
    RunFrames(2);

    EXPECT_THAT(Near(me), ::testing::ElementsAre(&neighbour));
    // Disintegrated objects stay registered.
    EXPECT_THAT(World::main->PhysicalObjectsInWorld(), ::testing::Contains(Ref<PhysicalBeh>(gone)));
}

TEST_F(WorldTest, AFullChunkDropsFurtherObjects) {
    // Two more than a chunk holds, all at one position and so in one chunk. The surplus objects
    // exist but the near query does not visit them.
    constexpr int kCount = World::kMaxChunkCapacity + 2;
    for (int i = 0; i < kCount; ++i) SpawnFloating({0, 3});
    RunFrames(2);
    int visited = 0;
    World::main->GetPhysicsObjectsNearPosition({0, 3}, 0, [&](PhysicalBeh&) { ++visited; });
    EXPECT_EQ(visited, World::kMaxChunkCapacity);
}

TEST_F(WorldTest, PausingSwitchesTheInterpolationOfEveryBody) {
    PhysicalBeh& a = SpawnBox({-2, 1});
    PhysicalBeh& b = SpawnBox({2, 1});
    World& world = *World::main;

    // The bodies are changed during the call itself; no frame runs before the checks.
    world.SetPaused(true);
    EXPECT_FALSE(a.rigidbody->Interpolated());
    EXPECT_FALSE(b.rigidbody->Interpolated());
    world.SetPaused(false);
    EXPECT_TRUE(a.rigidbody->Interpolated());
    EXPECT_TRUE(b.rigidbody->Interpolated());
}

TEST_F(WorldTest, SlowMotionChangesOnlyWhenAskedForTheOtherState) {
    World& world = *World::main;
    world.SetSlowMotion(false);
    EXPECT_FALSE(world.SlowMotion());
    world.SetSlowMotion(true);
    // Asking twice for the same state must not act as a toggle and switch it off again.
    world.SetSlowMotion(true);
    EXPECT_TRUE(world.SlowMotion());
    world.ToggleSlowMotion();
    EXPECT_FALSE(world.SlowMotion());
}

TEST_F(WorldTest, ObjectsAreFoundByTheirOwnAndTheirChildrensTransformsUntilTheyGo) {
    PhysicalBeh& crate = PlaceItem("Crate", {0, 1});
    RunFrames();
    // A child inside the crate without a lookup of its own to rely on: it has to lead to the
    // crate's physical object.
    Transform& sliding = Required(crate.GetTransform().Find("Sliding"));
    EXPECT_EQ(World::FindPhysical(&crate.GetTransform()), &crate);
    EXPECT_EQ(World::FindPhysical(&sliding), &crate);

    // Without its physical object the crate is no longer a part of the world.
    const Ref<PhysicalBeh> kept = crate;
    // Destroys the component and not its scene object, so the child's transform is still there to
    // be asked about afterwards.
    Destroy(crate);
    RunFrames();
    EXPECT_EQ(World::FindPhysical(&sliding), nullptr);
    EXPECT_THAT(World::main->PhysicalObjectsInWorld(), ::testing::Not(::testing::Contains(kept)));
}

} // namespace
} // namespace yard
