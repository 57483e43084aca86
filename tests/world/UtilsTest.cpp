/*
 * Checks helpers for maths, contacts, text, time formats, layers and random picks by plain calls,
 * without spawning objects or running frames. The inputs lie mostly on edges: segments without
 * length, ties in rounding, impulses that are NaN or infinite, empty lists and the last second
 * before an hour or a day. The expected values therefore record what callers get in cases that are
 * easy to change by accident.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/physics/Collision.h"
#include "support/EngineTest.h"
#include "world/utils/Extensions.h"
#include "world/utils/TextUtils.h"
#include "world/utils/TimeFormatsUtil.h"
#include "world/utils/UtilsData.h"
#include "world/utils/UtilsMath.h"
#include "world/utils/UtilsObjects.h"
#include "world/utils/UtilsPhysics.h"

namespace yard {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kMaxFloat = std::numeric_limits<float>::max();

TEST(UtilsMath, SegmentsSnapsAndFolds) {
    // A segment without length counts as a point, which must not lead to a division by its zero
    // length: 3² + 4² = 25.
    EXPECT_FLOAT_EQ(Utils::SqrdDistanceFromPointToLineSegment({3, 4}, {0, 0}, {0, 0}), 25);
    EXPECT_FLOAT_EQ(Utils::DistanceFromPointToLineSegment({3, 4}, {0, 0}, {0, 0}), 5);
    // (5, 1) lies beyond the end (2, 0), so the distance is taken to that end: 3² + 1² = 10. (1,
    // 2) lies above the segment itself, which gives 2² = 4.
    EXPECT_FLOAT_EQ(Utils::SqrdDistanceFromPointToLineSegment({5, 1}, {0, 0}, {2, 0}), 10);
    EXPECT_FLOAT_EQ(Utils::SqrdDistanceFromPointToLineSegment({1, 2}, {0, 0}, {2, 0}), 4);

    // A step of 0 leaves the value alone. Ties go to the even multiple, so 2.5 becomes 2 but 3.5
    // becomes 4. Otherwise the nearest multiple wins: 1.3 / 0.25 = 5.2, so 5 steps or 1.25.
    const struct {
        float value, step, snapped;
    } snaps[] = {{7.3f, 0, 7.3f}, {2.5f, 1, 2},        {3.5f, 1, 4},
                 {-2.5f, 1, -2},  {0.74f, 0.5f, 0.5f}, {1.3f, 0.25f, 1.25f}};
    for (const auto& snap : snaps) EXPECT_FLOAT_EQ(Utils::Snap(snap.value, snap.step), snap.snapped) << snap.value;
    EXPECT_EQ(Utils::Snap(Vec3(2.5f, 3.5f, -0.2f), 1), Vec3(2, 4, 0));

    // The result takes the sign of the divisor, unlike std::fmod, which would give -1.
    EXPECT_FLOAT_EQ(Utils::Mod(-1, 3), 2);
    EXPECT_FLOAT_EQ(Utils::NormaliseAngle(-90), 270);
    const Vec2 turned = Utils::Rotate({1, 0}, 90, {0, 0});
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
    // Peaks and dips where a sine does, at a quarter and three quarters of 2π.
    EXPECT_NEAR(Utils::Triangle(kPi / 2), 1, 1e-5f);
    EXPECT_NEAR(Utils::Triangle(3 * kPi / 2), -1, 1e-5f);
    // The input is not clamped: 15 is one and a half times the range of 0 to 10, so the result
    // runs past 200 to 100 + 1.5 · 100.
    EXPECT_FLOAT_EQ(Utils::MapRange(0, 10, 100, 200, 15), 250);
    // With a factor of 0.75, a quarter of the way is left after one second and 0.25² = 0.0625
    // after two. This makes smoothing independent of the frame rate.
    EXPECT_FLOAT_EQ(Utils::GetLerpFactorDeltaTime(0.75f, 2), 1 - 0.0625f);
    EXPECT_FLOAT_EQ(Utils::NaNFallback(kNaN, 3), 3);
    // NaN alone is replaced; infinity passes through.
    EXPECT_EQ(Utils::NaNFallback(kInfinity, 3), kInfinity);
}

TEST(UtilsMath, BoxEdgesAreOutside) {
    const Box box = Box::FromCenterSize({0, 0}, {2, 2});
    EXPECT_FALSE(Utils::IsPointInsideBounds(box, {1, 0}));
    EXPECT_TRUE(Utils::IsPointInsideBounds(box, {0.99f, 0}));
    // The margin of 0.5 moves the edge from 1 to 1.5, and the new edge is outside as well.
    EXPECT_TRUE(Utils::ContainsExpanded(box, {1.4f, 0}, 0.5f));
    EXPECT_FALSE(Utils::ContainsExpanded(box, {1.5f, 0}, 0.5f));
}

TEST(UtilsMath, ContactSummariesSkipWhatIsNotANumber) {
    const auto contacts = [](std::initializer_list<float> impulses) {
        std::vector<ContactPoint> points;
        for (const float impulse : impulses) points.push_back({.normalImpulse = impulse});
        return points;
    };
    // Without contacts the results are the extremes from which such a search starts, not 0, so a
    // caller has to expect them.
    EXPECT_EQ(Utils::GetMaxImpulse({}), std::numeric_limits<float>::lowest());
    EXPECT_EQ(Utils::GetMinImpulse({}), kMaxFloat);
    // Infinity counts for the maximum, but the average below leaves it out: (1 + 3) / 2 = 2. If no
    // finite impulse remains, the average is NaN.
    EXPECT_EQ(Utils::GetMaxImpulse(contacts({1, kNaN, kInfinity})), kInfinity);
    EXPECT_EQ(Utils::GetMinImpulse(contacts({kNaN, 3, 2})), 2);
    EXPECT_EQ(Utils::GetAverageImpulse(contacts({1, kInfinity, 3})), 2);
    EXPECT_TRUE(std::isnan(Utils::GetAverageImpulse(contacts({kNaN, kInfinity}))));
    EXPECT_EQ(Utils::GetFirstValidContact(contacts({kNaN, 4, 5})).normalImpulse, 4);
}

TEST(UtilsMath, HullsRunCounterClockwiseFromTheRightAndCloseThemselves) {
    std::vector<Vec2> square{{0, 0}, {1, 0}, {0.5f, 0}, {1, 1}, {0, 1}};
    std::vector<Vec2> hull;
    // (0.5, 0) lies on the edge between two corners and is dropped. The four corners and the
    // repeated first one make 5.
    EXPECT_EQ(Utils::ComputeConvexHull(square, hull), 5);
    EXPECT_EQ(hull.front(), hull.back());
    EXPECT_EQ(std::ranges::count(hull, Vec2(0.5f, 0)), 0);
    // The points passed in are reordered, from the largest x to the smallest. A caller that needs
    // their order has to keep a copy.
    EXPECT_TRUE(std::ranges::is_sorted(square, std::greater<>(), &Vec2::x));
    // A positive result for each three points in a row means that the outline turns left
    // throughout.
    for (std::size_t i = 0; i + 2 < hull.size(); ++i) EXPECT_GT(Utils::Ccw(hull[i], hull[i + 1], hull[i + 2]), 0);

    std::vector<Vec2> two{{0, 0}, {1, 0}};
    // Two points give a line there and back: the first, the second and the first again.
    EXPECT_EQ(Utils::ComputeConvexHull(two, hull), 3);
    std::vector<Vec2> none;
    EXPECT_EQ(Utils::ComputeConvexHull(none, hull), 0);
}

TEST(UtilsText, SnakeCaseTimesBytesAndDigests) {
    EXPECT_EQ(TextUtils::ToSnakeCase("WindowClosed"), "window_closed");
    EXPECT_EQ(TextUtils::ToSnakeCase("ABC"), "a_b_c");
    EXPECT_EQ(TextUtils::ToSnakeCase(""), "");
    EXPECT_EQ(TextUtils::ToSnakeCase("plain"), "plain");

    using namespace TimeFormatsUtil;
    // The hours appear from 3600 seconds on and are left out below that.
    EXPECT_EQ(OptHhMmSs(3599, ":", ":", ""), "59:59");
    EXPECT_EQ(OptHhMmSs(3600, ":", ":", ""), "01:00:00");
    // This format has no days, so the hours run on past 23.
    EXPECT_EQ(OptHhMmSs(86400, ":", ":", ""), "24:00:00");
    EXPECT_EQ(OptHhMmSs(3723, ":", ":", ""), "01:02:03");
    EXPECT_EQ(OptDHhMm(86399, "d ", "h ", "m"), "23h 59m");
    EXPECT_EQ(OptDHhMm(86400, "d ", "h ", "m"), "1d 00h 00m");
    // 90061 = 86400 + 3600 + 60 + 1. Calc1 splits off the day, whereas Calc leaves it in the hours
    // as 24 + 1.
    const Parts withDays = Calc1(90061), withoutDays = Calc(90061);
    EXPECT_EQ(std::tie(withDays.day, withDays.hour, withDays.min, withDays.sec), std::tuple(1, 1, 1, 1));
    EXPECT_EQ(std::tie(withoutDays.day, withoutDays.hour, withoutDays.min, withoutDays.sec), std::tuple(0, 25, 1, 1));

    EXPECT_EQ(Utils::GetFormattedByteString(999), "999 B");
    EXPECT_EQ(Utils::GetFormattedByteString(12'345'678), "12 MB");
    EXPECT_EQ(Utils::GetMD5AsString(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_THAT(Utils::GetMD5AsString("Grüße"), MatchesRegex("[0-9A-F]{32}"));
    // Each of the two letters outside ASCII is hashed as a question mark, so different texts can
    // share a digest. Keep this if digests are compared with stored ones.
    EXPECT_EQ(Utils::GetMD5AsString("Grüße"), Utils::GetMD5AsString("Gr??e"));
    EXPECT_EQ(Utils::EscapeRichText("  "), "");
    // Taking out the inner closing tag joins the pieces around it into a new one, so the removal
    // has to be repeated until none is left.
    EXPECT_EQ(Utils::EscapeRichText("a</no</noparse>parse>b"), "<noparse>ab</noparse>");
    EXPECT_THROW(Utils::FBSF("not base64!"), std::exception);
    EXPECT_EQ(Utils::FBSF("aGk="), "hi");
}

TEST(UtilsObjects, UniversesLayersAndRandomPicks) {
    using enum GeneralTypes::ActionUniverse;
    // None matches nothing, not even All. All on either side matches any other universe.
    EXPECT_FALSE(Utils::UniverseMatches(All, None));
    EXPECT_TRUE(Utils::UniverseMatches(Game, All));
    EXPECT_FALSE(Utils::UniverseMatches(Game, MapEditor));
    EXPECT_TRUE(Utils::UniverseMatches(All, MapEditor));
    // Layer numbers wrap at 32, the bits of the mask, so 33 tests the same bit as 1.
    EXPECT_TRUE(Utils::HasLayer(LayerMask::Of(1), 33));
    // An empty list gives the default value, which for integers cannot be told from a picked 0.
    EXPECT_EQ(Utils::PickRandom(std::vector<int>{}), 0);
    EXPECT_EQ(Utils::PickRandom(std::vector<int>{7}), 7);
    // The indices come out in ascending order, whichever way the mask was put together.
    EXPECT_THAT(LayerUtils::GetAllLayerMaskInspectorIndex(LayerMask::Of(9) | LayerMask::Of(4)), ElementsAre(4, 9));
    EXPECT_FLOAT_EQ(MathUtils::Remap(5, 0, 10, 0, 1), 0.5f);
}

} // namespace
} // namespace yard
