/*
 * Turns a closed outline into convex pieces the solver can take. Cleaning comes first and makes
 * the outline counter-clockwise, which the ear and convexity tests rely on. A clean outline that
 * fits one piece goes out whole; any other is cut into triangles, which are joined again across
 * shared edges while the result still fits. Until they are appended, pieces are loops of indices
 * into the clean outline, so a shared edge is found by comparing indices instead of coordinates.
 */
#include "engine/physics/Polygons.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace yard {
namespace {

/// A corner that stands out less than this from the line through its neighbours is no corner, in world units.
constexpr float kFlatness = 0.0005f;
constexpr float kMinArea = 1e-5f;
constexpr float kMaxCoordinate = 1e6f;

/// Corners of a piece, as counter-clockwise indices into the outline.
using Loop = std::vector<size_t>;

/// Twice the area of the triangle: positive when a, b, c turn left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsFlat(Vec2 before, Vec2 corner, Vec2 after) {
    // Turn is base times height, so this compares the height with kFlatness without dividing.
    // Between (0, 0) and (2, 0), the corner (1, 0.0004) gives 0.0008 against 0.001 and is flat.
    // Neighbours at the same spot give 0 against 0, so a spike that folds back on itself goes too.
    return std::abs(Turn(before, corner, after)) <= kFlatness * Distance(before, after);
}

void DropNeedlessCorners(std::vector<Vec2>& outline) {
    // Each corner dropped gives its neighbours a new line to be measured against, so passes repeat
    // until one drops nothing. Fewer than three corners may be left; those have no area.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (size_t i = 0; i < outline.size() && outline.size() >= 3;) {
            const Vec2 before = outline[(i + outline.size() - 1) % outline.size()];
            const Vec2 after = outline[(i + 1) % outline.size()];
            if (Distance(before, outline[i]) < kWeldDistance || IsFlat(before, outline[i], after)) {
                outline.erase(outline.begin() + static_cast<ptrdiff_t>(i));
                dropped = true;
            } else {
                ++i;
            }
        }
    }
}

bool CrossesItself(std::span<const Vec2> outline) {
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % count];
        // Starts past the next edge, which shares corner b. The last edge shares a corner with
        // edge 0 and is skipped for it: of four edges, only 0 with 2 and 1 with 3 are tested.
        for (size_t j = i + 2; j < (i == 0 ? count - 1 : count); ++j) {
            const Vec2 c = outline[j], d = outline[(j + 1) % count];
            if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
        }
    }
    return false;
}

// Builds the lower chain from left to right, then the upper one over the reversed points. Needs at
// least one point, since each side ends with a pop.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    std::vector<Vec2> hull;
    for (int side = 0; side < 2; ++side) {
        // Keeps the second chain from popping corners of the first.
        const size_t start = hull.size();
        for (const Vec2& point : points) {
            while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
            hull.push_back(point);
        }
        // The last point of this chain is the first of the other.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

bool IsConvex(std::span<const Vec2> outline, const Loop& loop) {
    const size_t count = loop.size();
    for (size_t i = 0; i < count; ++i) {
        // A straight corner passes, so a joined piece may hold some until AppendPiece drops them.
        if (Turn(outline[loop[i]], outline[loop[(i + 1) % count]], outline[loop[(i + 2) % count]]) < 0) return false;
    }
    return true;
}

Loop TriangleAt(const Loop& loop, size_t corner) {
    return {loop[(corner + loop.size() - 1) % loop.size()], loop[corner], loop[(corner + 1) % loop.size()]};
}

bool IsEar(std::span<const Vec2> outline, const Loop& loop, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, c) > 0 && std::ranges::none_of(loop, [&](size_t index) {
               // Compared by position, not index, so another corner at the same spot as one of the
               // triangle's does not block the ear. A corner on the triangle's edge does.
               const Vec2 p = outline[index];
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

/// Clips ears, the one with the shortest cut first, which keeps the triangles plump.
std::vector<Loop> Triangulate(std::span<const Vec2> outline, Loop rest) {
    std::vector<Loop> triangles;
    while (rest.size() >= 3) {
        const size_t count = rest.size();
        size_t best = count;
        float shortestCut = kInfinity;
        for (size_t i = 0; i < count; ++i) {
            const Vec2 before = outline[rest[(i + count - 1) % count]], after = outline[rest[(i + 1) % count]];
            const float cut = Distance(before, after);
            // The cheap comparison goes first and spares the walk over all corners for cuts that
            // could not win.
            if (cut < shortestCut && IsEar(outline, rest, before, outline[rest[i]], after)) {
                best = i;
                shortestCut = cut;
            }
        }
        if (best == count) break; // What remains has no area.
        triangles.push_back(TriangleAt(rest, best));
        rest.erase(rest.begin() + static_cast<ptrdiff_t>(best));
    }
    return triangles;
}

/// The two loops as one when they share an edge, else nothing.
Loop Join(const Loop& a, const Loop& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j) {
            // Both loops run counter-clockwise, so they pass a shared edge in opposite directions.
            // For {0, 1, 2} and {0, 2, 3} it is 2 to 0 in the first and 0 to 2 in the second; each
            // loop leaves out the corner its edge starts from, which gives {0, 1, 2, 3}.
            if (a[i] != b[(j + 1) % b.size()] || a[(i + 1) % a.size()] != b[j]) continue;
            Loop joined;
            for (size_t k = 1; k < a.size(); ++k) joined.push_back(a[(i + k) % a.size()]);
            for (size_t k = 1; k < b.size(); ++k) joined.push_back(b[(j + k) % b.size()]);
            return joined;
        }
    }
    return {};
}

bool FitsOnePiece(std::span<const Vec2> outline, const Loop& loop) {
    // Empty is Join's answer for loops without a common edge. The limit on corners also keeps
    // AppendPiece within its fixed array.
    return !loop.empty() && loop.size() <= kMaxConvexCorners && IsConvex(outline, loop);
}

void MergeNeighbours(std::span<const Vec2> outline, std::vector<Loop>& pieces) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            Loop joined = Join(pieces[i], pieces[j]);
            if (!FitsOnePiece(outline, joined)) continue;
            pieces[i] = std::move(joined);
            pieces.erase(pieces.begin() + static_cast<ptrdiff_t>(j));
            j = i; // The grown piece has new neighbours.
        }
    }
}

void AppendPiece(std::span<const Vec2> outline, const Loop& loop, std::vector<ConvexPolygon>& pieces) {
    std::vector<Vec2> corners;
    for (const size_t index : loop) corners.push_back(outline[index]);
    DropNeedlessCorners(corners);
    // Also stops loops that dropped below three corners, whose area is 0.
    if (SignedArea(corners) < kMinArea) return;

    ConvexPolygon& piece = pieces.emplace_back();
    std::ranges::copy(corners, piece.corners.begin());
    piece.count = static_cast<int>(corners.size());
}

} // namespace

float SignedArea(std::span<const Vec2> outline) {
    float doubled = 0;
    // A fan of triangles from the first corner. Those that lie outside a concave outline turn
    // right and subtract themselves.
    for (size_t i = 2; i < outline.size(); ++i) doubled += Turn(outline[0], outline[i - 1], outline[i]);
    return doubled / 2;
}

std::vector<Vec2> CleanOutline(std::span<const Vec2> outline) {
    std::vector<Vec2> clean;
    for (const Vec2& corner : outline) {
        // NaN fails both comparisons, so it is left out along with infinities and corners too far
        // away.
        if (std::abs(corner.x) <= kMaxCoordinate && std::abs(corner.y) <= kMaxCoordinate) clean.push_back(corner);
    }
    DropNeedlessCorners(clean);
    if (CrossesItself(clean)) {
        clean = ConvexHull(std::move(clean));
        DropNeedlessCorners(clean);
    }

    const float area = SignedArea(clean);
    if (std::abs(area) < kMinArea) return {};
    if (area < 0) std::ranges::reverse(clean);
    return clean;
}

std::vector<ConvexPolygon> SplitIntoConvex(std::span<const Vec2> outline) {
    const std::vector<Vec2> clean = CleanOutline(outline);
    Loop whole(clean.size());
    std::iota(whole.begin(), whole.end(), size_t{0});

    std::vector<ConvexPolygon> pieces;
    if (FitsOnePiece(clean, whole)) {
        AppendPiece(clean, whole, pieces);
        return pieces;
    }
    std::vector<Loop> loops = Triangulate(clean, std::move(whole));
    MergeNeighbours(clean, loops);
    for (const Loop& loop : loops) AppendPiece(clean, loop, pieces);
    return pieces;
}

} // namespace yard
