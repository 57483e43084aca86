#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Objects.h"

/// What happens to pixels on their way to and from the graphics card, where they are premultiplied:
/// that is what keeps filtering from dragging the colour of transparent pixels into edges.
namespace yard::bitmap_filters {

void Premultiply(Bitmap& pixels);
void Unpremultiply(Bitmap& pixels);
/// Averages blocks of two by two premultiplied pixels.
Bitmap Halved(const Bitmap& pixels);

/// The width of the frame that `WithGutter` adds.
constexpr int kGutterPixels = 2;
/// Frames a picture with a copy of its edge, so that tiles meet without a seam, and that with transparency,
/// which a turned sprite fades into.
Bitmap WithGutter(const Bitmap& pixels);

/// The smallest box around all pixels that are not fully transparent.
gl::PixelRect InkedBox(const Bitmap& pixels);

} // namespace yard::bitmap_filters
