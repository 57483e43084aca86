/*
 * Keeps a picture as one contiguous block of RGBA bytes and converts it to and from float colours,
 * top-down rows and compressed files. Rows run from the bottom up here but from the top down in
 * SDL surfaces, so both FromTopDown and EncodePng reverse their order. Encoding goes through an
 * SDL stream whose write callback appends to a string.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/render/Surface.h"

namespace yard {
namespace {

std::uint8_t ToByte(float channel) {
    // Adding 0.5 before the cast rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not bytes, and takes a smaller one as a failure.
    return count;
}

} // namespace

// Negative sizes become zero. Members initialise in declaration order, so RowOffset already sees
// the final width and height.
Bitmap::Bitmap(int width, int height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _bytes(RowOffset(_height)) {}

Bitmap::Bitmap(int width, int height, Color fill) : Bitmap(width, height) {
    if (_bytes.empty()) return;
    for (int x = 0; x < _width; ++x) SetPixel(x, 0, fill);
    for (int y = 1; y < _height; ++y) std::memcpy(Row(y), Row(0), RowOffset(1));
}

Bitmap Bitmap::FromTopDown(int width, int height, const std::uint8_t* rgba, int bytesPerRow) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y, rgba += bytesPerRow) {
        // With a height of 3, the first source row lands in row 2.
        std::memcpy(bitmap.Row(height - 1 - y), rgba, bitmap.RowOffset(1));
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    // The 0 leaves the stream open, so it is closed exactly once, below.
    const Surface surface(IMG_isPNG(stream) || IMG_isJPG(stream) ? IMG_Load_RW(stream, 0) : nullptr);
    SDL_RWclose(stream);
    return ToBitmap(surface);
}

std::string Bitmap::EncodePng() const {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface) {
        auto* topRow = static_cast<std::uint8_t*>(surface->pixels);
        for (int y = 0; y < _height; ++y) std::memcpy(topRow + y * surface->pitch, Row(_height - 1 - y), RowOffset(1));
        // A failed conversion leaves a null surface, which the check below turns into the
        // exception.
        if (IsOpaque()) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    }

    std::string png;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &png;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw std::runtime_error(std::string("Cannot encode a PNG: ") + SDL_GetError());
    }
    return png;
}

// An empty picture counts as opaque.
bool Bitmap::IsOpaque() const {
    const std::uint8_t* bytes = _bytes.data();
    for (std::size_t alpha = 3, size = _bytes.size(); alpha < size; alpha += kBytesPerPixel) {
        if (bytes[alpha] != 255) return false;
    }
    return true;
}

Color Bitmap::Pixel(int x, int y) const {
    // An empty picture has no nearest pixel, and clamping to an upper bound of -1 would be
    // undefined.
    if (_bytes.empty()) return {0, 0, 0, 0};
    const std::uint8_t* pixel = Row(std::clamp(y, 0, _height - 1)) + std::clamp(x, 0, _width - 1) * kBytesPerPixel;
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    const std::uint8_t pixel[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::memcpy(Row(y) + x * kBytesPerPixel, pixel, sizeof pixel);
}

} // namespace yard
