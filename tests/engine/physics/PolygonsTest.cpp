/*
 * Checks that outlines, tidy or broken, are split into convex pieces that together cover the
 * expected area. One helper does the splitting, tests every piece, and returns the summed area for
 * the tests to compare.
 */
#include "engine/physics/Polygons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace yard {
namespace {

/// Splits the outline, checks that the solver could take every piece, and returns the area that they cover.
float CoveredArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (const ConvexPolygon& piece : SplitIntoConvex(outline)) {
        EXPECT_GE(piece.count, 3);
        for (int i = 0; i < piece.count; ++i) {
            // Three corners in a row, wrapping at the end. A positive area for each such triple
            // means a left turn everywhere, so a clockwise piece or one with a straight corner
            // fails.
            const Vec2 corner[] = {piece.corners[i], piece.corners[(i + 1) % piece.count],
                                   piece.corners[(i + 2) % piece.count]};
            EXPECT_GT(SignedArea(corner), 0);
            EXPECT_GE(glm::distance(corner[0], corner[1]), kWeldDistance);
        }
        area += SignedArea(piece.Corners());
    }
    return area;
}

TEST(Polygons, CoversAwkwardOutlinesAndRejectsEmptyOnes) {
    // The clockwise cup is 3 by 2 less a notch of 1, which is 5. The spike to x = 5 adds nothing,
    // and without its NaN corner the triangle has an area of 2. The crossing bow tie must fill its
    // whole unit square. Outlines without a usable area give 0 instead of an error.
    const struct {
        const char* name;
        std::vector<Vec2> outline;
        float area;
    } cases[] = {
        {"clockwise cup", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}}, 5},
        {"doubled and collinear", {{0, 0}, {0, 0}, {1, 1e-5f}, {2, 0}, {2, 1}, {0, 1}, {0, 0}}, 2},
        {"spike", {{0, 0}, {1, 0}, {5, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 1},
        {"invalid corner", {{0, 0}, {2, 0}, {NAN, 1}, {0, 2}}, 2},
        {"line", {{0, 0}, {1, 1}, {2, 2}}, 0},
        {"speck", {{0, 0}, {1e-4f, 0}, {0, 1e-4f}}, 0},
        {"nothing", {}, 0},
    };
    for (const auto& each : cases) EXPECT_NEAR(CoveredArea(each.outline), each.area, 1e-4f) << each.name;
}

TEST(Polygons, RandomStarsKeepTheirArea) {
    // The fixed seed repeats the same sequence of random numbers on each run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> reach(0.2f, 2.0f);
    for (int corners = 3; corners < 60; ++corners) {
        std::vector<Vec2> star;
        for (int i = 0; i < corners; ++i) {
            // The angles only grow, so the star runs counterclockwise and never crosses itself.
            // That makes its signed area the true area to compare with.
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
            star.push_back(reach(random) * Vec2(std::cos(angle), std::sin(angle)));
        }
        EXPECT_NEAR(CoveredArea(star), SignedArea(star), 5e-3f) << corners << " corners";
    }
}

} // namespace
} // namespace yard
