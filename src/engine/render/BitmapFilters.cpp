/*
 * Converts pictures between straight and premultiplied alpha, halves them, frames them and
 * measures their visible part. The two alpha conversions change the given picture in place and
 * share one loop, while the others leave it alone and return a new value. Halved relies on its
 * input being premultiplied already.
 */
#include "engine/render/BitmapFilters.h"

#include <algorithm>
#include <cstring>

namespace yard::bitmap_filters {
namespace {

constexpr int kStride = Bitmap::kBytesPerPixel;
constexpr int kAlpha = 3;

template <class Change>
void ForEachTranslucentPixel(Bitmap& pixels, Change change) {
    for (std::uint8_t *pixel = pixels.Row(0), *end = pixels.Row(pixels.Height()); pixel != end; pixel += kStride) {
        // Both conversions would leave an opaque pixel as it is, so skipping it changes nothing.
        if (pixel[kAlpha] != 255) change(pixel);
    }
}

/// Repeats an edge pixel beyond the picture, unless the shape is already fading out there.
void Extrude(std::uint8_t* edge, std::ptrdiff_t outward) {
    const std::uint8_t* inner = edge - outward;
    // Beside an inner alpha of 255, an edge alpha of 224 is repeated (1792 >= 1785), but 200 is
    // not (1600), and the gutter stays transparent.
    if (8 * edge[kAlpha] >= 7 * inner[kAlpha]) std::memcpy(edge + outward, edge, kStride);
}

} // namespace

void Premultiply(Bitmap& pixels) {
    ForEachTranslucentPixel(pixels, [](std::uint8_t* pixel) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
        for (int i = 0; i < kAlpha; ++i) pixel[i] = (pixel[i] * pixel[kAlpha] + 127) / 255;
    });
}

void Unpremultiply(Bitmap& pixels) {
    ForEachTranslucentPixel(pixels, [](std::uint8_t* pixel) {
        if (pixel[kAlpha] == 0) return;
        // The way back can lose a step: 100 at alpha 128 gives (25500 + 64) / 128 = 199. The limit
        // is for channels greater than their alpha, which would overflow a byte.
        for (int i = 0; i < kAlpha; ++i) pixel[i] = std::min(255, (pixel[i] * 255 + pixel[kAlpha] / 2) / pixel[kAlpha]);
    });
}

Bitmap Halved(const Bitmap& pixels) {
    // An odd last column or row is dropped: a width of 5 gives 2, made from columns 0 to 3.
    Bitmap half(pixels.Width() / 2, pixels.Height() / 2);
    const int rowBytes = half.Width() * kStride;
    for (int y = 0; y < half.Height(); ++y) {
        const std::uint8_t* lower = pixels.Row(2 * y);
        const std::uint8_t* upper = pixels.Row(2 * y + 1);
        std::uint8_t* out = half.Row(y);
        for (int i = 0; i < rowBytes; ++i) {
            // The same channel in the left source pixel: output byte 5 is channel 1 of pixel 1,
            // and 10 - 1 = 9 is channel 1 of pixel 2.
            const int left = 2 * i - i % kStride;
            out[i] = (lower[left] + lower[left + kStride] + upper[left] + upper[left + kStride] + 2) / 4;
        }
    }
    return half;
}

Bitmap WithGutter(const Bitmap& pixels) {
    const int width = pixels.Width();
    const int height = pixels.Height();
    Bitmap framed(width + 2 * kGutterPixels, height + 2 * kGutterPixels);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = framed.Row(y + kGutterPixels) + kGutterPixels * kStride;
        std::memcpy(row, pixels.Row(y), static_cast<std::size_t>(width) * kStride);
        Extrude(row, -kStride);
        Extrude(row + (width - 1) * kStride, kStride);
    }
    // This runs after the sides and over the full framed width, so the corners get copies too.
    // Only the inner ring of the gutter is filled; the outer one stays transparent.
    const int rowBytes = framed.Width() * kStride;
    for (int offset = 0; offset < rowBytes; offset += kStride) {
        Extrude(framed.Row(kGutterPixels) + offset, -rowBytes);
        Extrude(framed.Row(kGutterPixels + height - 1) + offset, rowBytes);
    }
    return framed;
}

gl::PixelRect InkedBox(const Bitmap& pixels) {
    const int width = pixels.Width();
    // Left and bottom are inclusive, right and top exclusive. Ink in columns 3 to 6 gives left 3,
    // right 7 and a width of 4.
    int left = width, right = 0, bottom = pixels.Height(), top = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
        const std::uint8_t* alpha = pixels.Row(y) + kAlpha;
        int first = 0, end = width;
        while (first < end && alpha[first * kStride] == 0) ++first;
        if (first == end) continue;
        while (alpha[(end - 1) * kStride] == 0) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        bottom = std::min(bottom, y);
        top = y + 1;
    }
    return top == 0 ? gl::PixelRect{} : gl::PixelRect{left, bottom, right - left, top - bottom};
}

} // namespace yard::bitmap_filters
