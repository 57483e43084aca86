/*
 * Turns a line of points into a band of triangles with soft edges. DrawStrip cleans the points,
 * Sections cuts the band at each point and wherever colour or width bends, AddCap rounds open
 * ends, and Emit makes vertices of the cuts. The sections must stay in order along the band,
 * because Emit joins each one to the one before it.
 */
#include "engine/render/Strip.h"

#include <vector>

#include "engine/render/Batch.h"

namespace yard {
namespace {

/// A corner reaches out at most this many half widths.
constexpr float kMiterLimit = 2;
// Keeping only longer segments means that the divisions by segment length do not meet zero.
constexpr float kShortestSegment = 1e-5f;
/// A curved width is followed in this many steps.
constexpr int kWidthSteps = 8;

/// A cut across the band.
struct Section {
    Vec2 center;
    /// To the left edge, for a half width of 1.
    Vec2 side;
    float halfWidth = 0;
    float u = 0;
    Color color;
};

/// The points without repeats and without ones that are not finite.
std::vector<Vec2> Cleaned(std::span<const Vec2> points, bool closed) {
    std::vector<Vec2> path;
    path.reserve(points.size() + 1);
    const auto add = [&](Vec2 point) {
        if (IsFinite(point) && (path.empty() || Distance(point, path.back()) > kShortestSegment)) path.push_back(point);
    };
    for (const Vec2& point : points) add(point);
    // Repeating the first point gives a closed path its last segment; it is skipped when the
    // points already end there.
    if (closed && path.size() > 2) add(path.front());
    return path;
}

// Perpendicular to the mean direction and lengthened so that the band keeps its width round the
// corner: a turn of 90 degrees gives about 1.41. The limit of 2 is reached at 120 degrees.
Vec2 Miter(Vec2 arriving, Vec2 leaving) {
    const Vec2 middle = Normalized(arriving + leaving);
    // A path that turns straight back has no mean direction.
    if (middle == Vec2(0)) return Perpendicular(leaving);
    return Perpendicular(middle) / std::max(Dot(middle, leaving), 1 / kMiterLimit);
}

/// Where between the ends the colour or the width bends, in order.
std::vector<float> Bends(const StripStyle& style) {
    std::vector<float> bends;
    for (const GradientKey& key : style.gradient.Keys()) {
        // Keys at 0 and 1 are left out, since the ends of the path get sections anyway.
        if (key.time > 0 && key.time < 1) bends.push_back(key.time);
    }
    // A curve with a single key is constant and needs no extra cuts.
    if (style.widthCurve.Keys().size() > 1) {
        for (int i = 1; i < kWidthSteps; ++i) bends.push_back(static_cast<float>(i) / kWidthSteps);
    }
    // Sections walks through the bends once, alongside the path, and so needs them ascending.
    std::ranges::sort(bends);
    return bends;
}

std::vector<Section> Sections(const std::vector<Vec2>& path, const StripStyle& style, bool closed) {
    const std::size_t segments = path.size() - 1;
    const auto direction = [&](std::size_t segment) {
        return (path[segment + 1] - path[segment]) / Distance(path[segment], path[segment + 1]);
    };
    float length = 0;
    for (std::size_t i = 0; i < segments; ++i) length += Distance(path[i], path[i + 1]);

    std::vector<Section> sections;
    const auto add = [&](Vec2 center, Vec2 side, float distance, float segment) {
        const float along = distance / length;
        // The number of `textureMode` picks one of these: fraction of the length, distance or
        // count of segments.
        const float coordinates[] = {along, distance, segment};
        const float widthFactor = style.widthCurve.Empty() ? 1 : style.widthCurve.Evaluate(along);
        sections.push_back({center, side, std::abs(style.width * widthFactor) / 2,
                            coordinates[static_cast<int>(style.textureMode)] * style.textureScale,
                            style.gradient.Evaluate(along)});
    };

    const std::vector<float> bends = Bends(style);
    auto bend = bends.begin();
    float distance = 0;
    // On a closed path the first cut is mitred against the last segment, so that it meets the
    // final cut exactly.
    add(path[0], Miter(direction(closed ? segments - 1 : 0), direction(0)), 0, 0);
    for (std::size_t i = 0; i < segments; ++i) {
        const float step = Distance(path[i], path[i + 1]);
        for (; bend != bends.end() && *bend * length < distance + step; ++bend) {
            // With segments of 4 and 6, a bend at 0.5 lies at distance 5: (5 - 4) / 6 is a sixth
            // of the way along the second.
            const float part = (*bend * length - distance) / step;
            add(Lerp(path[i], path[i + 1], part), Perpendicular(direction(i)), *bend * length, i + part);
        }
        distance += step;
        const std::size_t next = i + 1 < segments ? i + 1 : closed ? 0 : i;
        add(path[i + 1], Miter(direction(i), direction(next)), distance, i + 1.0f);
    }
    return sections;
}

/// Narrows the band to a half circle beyond its last section; `forward` is 1 if it runs the way it was laid.
void AddCap(std::vector<Section>& sections, int steps, float forward) {
    // A copy, because emplace_back may move the elements that a reference points to.
    const Section end = sections.back();
    for (int i = 1; i <= steps; ++i) {
        const Vec2 onCircle = DirectionOf(90.0f * i / steps);
        Section& section = sections.emplace_back(end);
        // `side` is already perpendicular to the band, so turning it again points backwards, hence
        // the minus. With two steps the first cut moves out by 0.71 half widths and narrows to
        // 0.71.
        section.center -= Perpendicular(end.side) * (forward * end.halfWidth * onCircle.y);
        section.halfWidth *= onCircle.x;
    }
}

/// Four vertices a section: the band fades out over one pixel on either side.
void Emit(Batch& batch, const Paint& paint, const std::vector<Section>& sections) {
    const float halfPixel = 0.5f / batch.PixelsPerUnit();
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(4 * sections.size());
    indices.reserve(18 * sections.size());
    for (const auto& [center, side, halfWidth, u, color] : sections) {
        // The fade straddles the true edge: a half width of 5 pixels is solid to 4.5 and gone at
        // 5.5.
        const float solid = std::max(halfWidth - halfPixel, 0.0f);
        const float outer = solid + 2 * halfPixel;
        const float v = 0.5f * solid / outer;
        // A band thinner than a pixel keeps its faded sides and becomes fainter instead: a half
        // width of a quarter pixel halves the alpha.
        const Color inner = color.WithAlpha(color.a * std::min(halfWidth / halfPixel, 1.0f));
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({center - side * outer, {u, 0}, color.WithAlpha(0)});
        vertices.push_back({center - side * solid, {u, 0.5f - v}, inner});
        vertices.push_back({center + side * solid, {u, 0.5f + v}, inner});
        vertices.push_back({center + side * outer, {u, 1}, color.WithAlpha(0)});
        // Three quads, 18 indices, link this section to the previous one, whose matching vertex is
        // at i - 4. The first section has nothing before it.
        for (std::uint32_t i = first; first > 0 && i < first + 3; ++i) {
            indices.insert(indices.end(), {i - 4, i, i + 1, i - 4, i + 1, i - 3});
        }
    }
    batch.DrawTriangles(paint, vertices, indices);
}

} // namespace

float StripStyle::Reach() const {
    // An empty curve counts as a factor of 1, as in Sections; otherwise the keys alone decide.
    float widest = widthCurve.Empty() ? 1 : 0;
    for (const CurveKey& key : widthCurve.Keys()) widest = std::max(widest, std::abs(key.value));
    return std::abs(width) * widest / 2;
}

void DrawStrip(Batch& batch, const Paint& paint, std::span<const Vec2> points, const StripStyle& style, bool closed) {
    const std::vector<Vec2> path = Cleaned(points, closed);
    if (path.size() < 2 || style.width == 0) return;
    // Three corners and the repeated first make four points; anything shorter is drawn as an open
    // line.
    closed = closed && path.size() > 3;

    std::vector<Section> sections = Sections(path, style, closed);
    if (style.capVertices > 0 && !closed) {
        AddCap(sections, style.capVertices, 1);
        // Brings the start of the band to the back of the list, where AddCap appends. The sections
        // now run against the way they were laid, hence the -1.
        std::ranges::reverse(sections);
        AddCap(sections, style.capVertices, -1);
    }
    Emit(batch, paint, sections);
}

} // namespace yard
