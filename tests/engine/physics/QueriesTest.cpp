/*
 * Tests casts, overlap searches and questions put to single colliders against one solid, concave
 * shape and one trigger. Most tests move or switch these shapes and then ask at once, without a
 * step in between, so the answers must already reflect the change.
 */
#include "PhysicsTest.h"

namespace yard {
namespace {

class Queries : public PhysicsTest {
protected:
    /// From x = 0 to 3, with its hollow between 1 and 2 above y = 0.
    Collider& cup = Spawn(R"({"layer": "Objects", "components": {"Rigidbody": {}, "PolygonCollider": {"points":
        [[0, -1], [3, -1], [3, 1], [2, 1], [2, 0], [1, 0], [1, 1], [0, 1]]}}})")
                        .RequireComponent<Collider>();
    // The circle covers x from 5 to 7 and y from -0.5 to 1.5. Its depth of -1 sets it apart from
    // the cup at 0 for the depth filter.
    Collider& pond = Spawn(R"({"layer": "Water", "position": [6, 0.5, -1],
        "components": {"CircleCollider": {"trigger": true, "radius": 1}}})")
                         .RequireComponent<Collider>();
};

TEST_F(Queries, CastsHitEachColliderOnceAndPassThroughTheOneTheyStartIn) {
    const auto hits = Physics::CastRayAll({-2, 0.5f}, {9, 0});
    // At y = 0.5 the ray passes through both walls of the cup, yet the cup may appear only once,
    // at its nearest point.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider.Get(), &cup);
    // The direction has a length of 9, but the distance is in world units: from x = -2 to the wall
    // at 0.
    EXPECT_NEAR(hits[0].distance, 2, 1e-3f);
    EXPECT_TRUE(Near(hits[0].normal, {-1, 0}));
    EXPECT_TRUE(Near(hits[1].point, {5, 0.5f}));

    const Vec2 inside(0.5f, 0.5f);
    EXPECT_EQ(Physics::CastRay(inside, {1, 0}).collider.Get(), &pond);
    // The pond begins 4.5 away from x = 0.5, so a reach of 4 falls short.
    EXPECT_FALSE(Physics::CastRay(inside, {1, 0}, 4));
    EXPECT_FALSE(Physics::CastRay(inside, {1, 0}, 99, {.triggers = false}));
    // A line without length hits nothing, even though it lies inside the cup.
    EXPECT_FALSE(Physics::CastLine(inside, inside));
    const RayHit buried = Physics::CastRay(inside, {1, 0}, 99, {.hitAtStart = true});
    EXPECT_EQ(buried.collider.Get(), &cup);
    EXPECT_EQ(buried.distance, 0);
}

TEST_F(Queries, OverlapsAreFilteredOrderedAndCapped) {
    using List = Physics::Colliders;
    EXPECT_EQ(Physics::FindInCircle({}, 20), (List{pond, cup}));
    EXPECT_EQ(Physics::FindInCircle({}, 20, {.minDepth = -0.1f}), List{cup});
    EXPECT_EQ(Physics::FindInCircle({}, 20, {.layers = LayerMask::Named({"Water"})}), List{pond});
    // The circle reaches from x = 1.1 to 1.9 and down to y = 0.2, so it fits into the hollow
    // without touching a wall.
    EXPECT_EQ(Physics::FindInCircle({1.5f, 0.6f}, 0.4f), List{});
    // The corners are given the wrong way round and still describe a box 0.2 wide and 1.1 high,
    // which fits into the hollow. Turned by 90 degrees it reaches from x = 0.95 to 2.05 and
    // touches both walls.
    EXPECT_EQ(Physics::FindInBox(Box::FromMinMax({1.6f, 1.2f}, {1.4f, 0.1f})), List{});
    EXPECT_EQ(Physics::FindInBox(Box::FromMinMax({1.6f, 1.2f}, {1.4f, 0.1f}), 90), List{cup});
    std::array<Ref<Collider>, 1> one;
    // Two colliders match, but the buffer has room for one, and the count returned is what was
    // written.
    EXPECT_EQ(Physics::FindInCircle({}, 20, {}, one), 1);

    pond.GetTransform().SetPosition(Vec2(3.5f, 0));
    Physics::SetIgnored(cup, pond, true);
    // Ignoring a pair stops its contacts but does not hide it from an overlap search.
    EXPECT_EQ(Physics::FindOverlapping(cup), List{pond});
}

TEST_F(Queries, ACarriedObjectKeepsItsGeometryAndIsFoundOnReleaseWhileTimeIsStopped) {
    // With time stopped, frames bring no physics steps, so nothing but the calls below can bring
    // the geometry up to date.
    Time::SetScale(0);
    RunFrames();
    cup.Body()->SetSimulated(false);
    EXPECT_FALSE(Physics::FirstAtPoint({0.5f, 0.5f}));
    cup.SetEnabled(false);
    cup.GetTransform().SetPosition(Vec2(-10, 0));
    // A scale of -2 maps x from 0..3 to -6..0, and the position moves that to -16..-10. The hollow
    // then spans -14 to -12.
    cup.GetTransform().SetLocalScale(Vec2(-2, 1));
    EXPECT_TRUE(Near(cup.WorldBounds().Min(), {-16, -1}));
    EXPECT_TRUE(Near(cup.WorldBounds().Max(), {-10, 1}));
    EXPECT_FALSE(cup.Contains({-13, 0.5f}));
    // From the middle of the widened hollow the walls are 1 away and the floor only 0.5, so the
    // floor is nearest.
    EXPECT_TRUE(Near(cup.ClosestPoint({-13, 0.5f}), {-13, 0}));

    cup.SetEnabled(true);
    cup.Body()->SetSimulated(true);
    EXPECT_EQ(Physics::FirstAtPoint({-15, 0.5f}), &cup);
    // Stepping directly works while time is stopped, and the fall shows that the released body is
    // simulated again.
    Physics::Step();
    EXPECT_LT(cup.GetTransform().Position().y, 0);
}

TEST_F(Queries, ALineMeetsAColliderOnlyWhereItCrossesAPiece) {
    struct Case {
        Vec2 from, to;
        bool meets;
    };
    for (const auto& [from, to, meets] :
         {Case{{1.2f, 0.5f}, {1.8f, 0.5f}, false}, // in the hollow, inside the bounds
          Case{{0.5f, 1.5f}, {2.5f, 1.5f}, false}, Case{{0.5f, 0.5f}, {1.5f, 0.5f}, false}, // as a cast, out of a piece
          Case{{1.5f, 0.5f}, {2.5f, 0.5f}, true}, Case{{-1, -0.5f}, {4, -0.5f}, true}}) {
        EXPECT_EQ(cup.MayMeetLine(from, to), meets) << from.x << "," << from.y;
    }
    // The line runs right through the circle; being a trigger does not exempt a collider here.
    EXPECT_TRUE(pond.MayMeetLine({6, -1}, {6, 3}));
    cup.SetEnabled(false);
    EXPECT_FALSE(cup.MayMeetLine({1.5f, 0.5f}, {2.5f, 0.5f}));
}

TEST_F(Queries, SeparationIsSignedAndPointsAtTheAsker) {
    constexpr float kSkin = 0.01f;
    for (const float gap : {2.0f, -0.5f, -1.2f}) {
        // The cup ends at x = 3 and the pond's radius is 1, so a centre at 4 + gap leaves exactly
        // that gap. At -1.2 the centre itself lies inside the cup, and the normal must still point
        // to the right.
        pond.GetTransform().SetPosition(Vec2(4 + gap, 0.5f));
        const Separation separation = pond.SeparationFrom(cup);
        // The reported distance is smaller than the geometric gap by a skin of 0.01, and negative
        // when the shapes overlap.
        EXPECT_NEAR(separation.distance, gap - kSkin, 1e-3f);
        EXPECT_TRUE(Near(separation.normal, {1, 0}));
        EXPECT_TRUE(Near(cup.SeparationFrom(pond).normal, {-1, 0}));
    }
    // The loop left the pond's centre at (2.8, 0.5), so its topmost point is at y = 1.5.
    EXPECT_TRUE(Near(pond.ClosestPoint({2.8f, 9}), {2.8f, 1.5f}));

    float area = 0;
    // The areas are signed, so a clockwise triangle would lower the sum below 3 * 2 - 1 = 5.
    for (const auto& [a, b, c] : cup.Triangulate()) area += Cross(b - a, c - a) / 2;
    EXPECT_NEAR(area, 5, 1e-3f);
}

} // namespace
} // namespace yard
