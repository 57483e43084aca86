#pragma once

#include <span>

#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"

namespace yard {

class Batch;
struct Paint;

/// How a picture lies along a line: once, once per unit of length, or once per segment. u runs along it, v across.
enum class LineTextureMode { Stretch, Tile, PerSegment };

/// The look of a band along a row of points. Curve and gradient run from the first point (0) to the last (1).
struct StripStyle {
    float width = 0.1f;
    /// Multiplies the width; an empty curve counts as 1.
    Curve widthCurve;
    Gradient gradient;
    /// Above 0, the ends are rounded in that many steps.
    int capVertices = 0;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    /// Multiplies u.
    float textureScale = 1;

    Color StartColor() const { return gradient.Evaluate(0); }
    Color EndColor() const { return gradient.Evaluate(1); }
    /// These leave a gradient of two colours.
    void SetStartColor(Color color) { gradient = {color, EndColor()}; }
    void SetEndColor(Color color) { gradient = {StartColor(), color}; }
    void SetColor(Color color) { gradient = {color, color}; }
    /// Half of its greatest width.
    float Reach() const;
};

/// Draws the band with smooth edges. One thinner than a pixel gets fainter instead.
void DrawStrip(Batch& batch, const Paint& paint, std::span<const Vec2> points, const StripStyle& style,
               bool closed = false);

} // namespace yard
