#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace yard {

/// A picture in main memory: 8-bit RGBA, not premultiplied. Row 0 is the bottom one, as everywhere in the engine.
class Bitmap {
public:
    static constexpr int kBytesPerPixel = 4;

    Bitmap() = default;
    /// Fully transparent.
    Bitmap(int width, int height);
    Bitmap(int width, int height, Color fill);
    /// Copies RGBA rows that run from the top down, as decoders deliver them.
    static Bitmap FromTopDown(int width, int height, const std::uint8_t* rgba, int bytesPerRow);
    /// Reads a PNG or JPEG file's contents. Gives nothing when they are no picture.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    /// The contents of a PNG file; RGB when no pixel is translucent.
    std::string EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsOpaque() const;

    /// Coordinates outside the picture read its nearest pixel and write nothing.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    std::uint8_t* Row(int y) { return _bytes.data() + RowOffset(y); }
    const std::uint8_t* Row(int y) const { return _bytes.data() + RowOffset(y); }

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t RowOffset(int y) const { return static_cast<std::size_t>(y) * _width * kBytesPerPixel; }

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _bytes;
};

} // namespace yard
