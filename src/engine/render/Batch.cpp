/*
 * Cuts a rectangle into strips along each axis, so that a sprite's borders keep their size while
 * its middle is stretched or repeated. Each axis is worked out on its own; a grid then crosses
 * columns with rows into quads, which go to `DrawQuads` in a single call. Tiling first asks for
 * the visible local rectangle, so it depends on the transform that is set at the time of the call.
 */
#include "engine/render/Batch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Sprite.h"

namespace yard {
namespace {

/// Tiles so small that more would be in view are drawn as one stretched piece.
constexpr float kMostTilesAlongAnAxis = 256;

/// A stretch of one axis and the part of the sprite that it shows.
struct Strip {
    float from;
    float to;
    float uvFrom;
    float uvTo;
    bool isMiddle = false;
};

/// One axis of a sprite with borders, laid over a stretch.
struct SlicedAxis {
    /// The last three are in texture pixels.
    SlicedAxis(float start, float length, float unitsPerPixel, float size, float lowBorder, float highBorder)
        : tile((size - lowBorder - highBorder) * unitsPerPixel) {
        const float borders = (lowBorder + highBorder) * unitsPerPixel;
        // Borders that do not fit shrink by one factor: 30 and 10 units on a length of 20 get 0.5,
        // so they become 15 and 5 and leave no middle. The sign of the length carries over, so a
        // negative one runs the strips backwards and mirrors the sprite.
        const float shrink = borders > std::abs(length) ? std::abs(length) / borders : 1;
        const float scale = std::copysign(unitsPerPixel * shrink, length);
        low = {start, start + lowBorder * scale, 0, lowBorder / size};
        high = {start + length - highBorder * scale, start + length, 1 - highBorder / size, 1};
        middle = {low.to, high.from, low.uvTo, high.uvFrom, true};
    }

    std::vector<Strip> Stretched() const { return {low, middle, high}; }

    /// Only tiles that reach into the visible stretch are listed.
    std::vector<Strip> Tiled(float visibleFrom, float visibleLength) const {
        // A mirrored stretch has its middle running backwards, which the tile count below cannot
        // handle.
        if (tile <= 0 || middle.to < middle.from) return Stretched();
        // With a middle from 10 to 100, tiles of 20 and a view from 35 to 75, `first` is 1 and
        // `end` is 4: tiles start at 30, 50 and 70.
        const float first = std::floor((std::max(middle.from, visibleFrom) - middle.from) / tile);
        const float end = std::ceil((std::min(middle.to, visibleFrom + visibleLength) - middle.from) / tile);
        // The negated test also catches a count that is not a number.
        if (!(end - first <= kMostTilesAlongAnAxis)) return Stretched();

        std::vector<Strip> strips{low, high};
        for (int i = 0; i < end - first; ++i) {
            const float from = middle.from + (first + i) * tile;
            const float to = std::min(middle.from + (first + i + 1) * tile, middle.to);
            strips.push_back(
                {from, to, middle.uvFrom, std::lerp(middle.uvFrom, middle.uvTo, (to - from) / tile), true});
        }
        return strips;
    }

    float tile;
    Strip low{};
    Strip middle{};
    Strip high{};
};

Paint WithScale(Paint paint) {
    // Needs a sprite. The scale goes back into the paint because the raster is chosen by it too.
    if (paint.unitsPerPixel <= 0) paint.unitsPerPixel = 1 / paint.sprite->PixelsPerUnit();
    return paint;
}

std::pair<SlicedAxis, SlicedAxis> Slice(const Paint& paint, const Rect& rect) {
    const Rect& source = paint.sprite->TextureRect();
    const SpriteBorder& border = paint.sprite->Border();
    return {{rect.x, rect.width, paint.unitsPerPixel, source.width, border.left, border.right},
            {rect.y, rect.height, paint.unitsPerPixel, source.height, border.bottom, border.top}};
}

std::vector<Vertex> Grid(const std::vector<Strip>& columns, const std::vector<Strip>& rows, Color color,
                         bool fillCenter) {
    std::vector<Vertex> vertices;
    vertices.reserve(4 * columns.size() * rows.size());
    for (const Strip& y : rows) {
        for (const Strip& x : columns) {
            if (x.from == x.to || y.from == y.to || (x.isMiddle && y.isMiddle && !fillCenter)) continue;
            vertices.push_back({{x.from, y.from}, {x.uvFrom, y.uvFrom}, color});
            vertices.push_back({{x.to, y.from}, {x.uvTo, y.uvFrom}, color});
            vertices.push_back({{x.to, y.to}, {x.uvTo, y.uvTo}, color});
            vertices.push_back({{x.from, y.to}, {x.uvFrom, y.uvTo}, color});
        }
    }
    return vertices;
}

} // namespace

void Batch::DrawSliced(const Paint& paint, const Rect& rect, Color color, bool fillCenter) {
    // Without borders there is nothing to keep unstretched, so one rectangle does and `fillCenter`
    // plays no part.
    if (!paint.sprite || paint.sprite->Border().IsEmpty()) return DrawRect(paint, rect, color);
    const Paint scaled = WithScale(paint);
    const auto [x, y] = Slice(scaled, rect);
    DrawQuads(scaled, Grid(x.Stretched(), y.Stretched(), color, fillCenter));
}

void Batch::DrawTiled(const Paint& paint, const Rect& rect, Color color) {
    if (!paint.sprite) return DrawRect(paint, rect, color);
    const Paint scaled = WithScale(paint);
    const auto [x, y] = Slice(scaled, rect);
    const Rect visible = VisibleLocalRect();
    DrawQuads(scaled, Grid(x.Tiled(visible.x, visible.width), y.Tiled(visible.y, visible.height), color, true));
}

} // namespace yard
