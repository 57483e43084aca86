/*
 * Holds pictures as pixels or as an SVG drawing and copies them to the GPU when Uploaded() first
 * needs them. Changes to a Texture mark that copy as stale, and the next Uploaded() replaces it. A
 * RenderTexture instead keeps its picture on the GPU, in a texture paired with a framebuffer.
 * Pixels handed out or taken in have straight alpha, except in the half-float format, while the
 * GPU side is premultiplied. Draws still waiting in the batcher are flushed before a texture they
 * may use is altered or destroyed.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PerRun.h"
#include "engine/render/Batcher.h"
#include "engine/render/BitmapFilters.h"
#include "engine/render/SvgDocument.h"
#include "engine/render/gl/Objects.h"

namespace yard {
namespace {

/// A drawing that is bound whole is rasterised once, this much finer than its SVG units, and gets mipmaps.
constexpr float kWholeDrawingScale = 4;
constexpr float kWholeDrawingLargestSide = 2048;

int WholePixels(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

Bitmap RasterizeWhole(const SvgDocument& drawing, float scale) {
    const Vec2 size = drawing.Size();
    return drawing.Rasterize({0, 0, size.x, size.y}, WholePixels(size.x * scale), WholePixels(size.y * scale));
}

Bitmap Premultiplied(Bitmap pixels) {
    bitmap_filters::Premultiply(pixels);
    return pixels;
}

/// Triangles that wait in the batch must be drawn before a texture they may use changes.
void FlushPendingDraws() {
    if (Batcher* batcher = Batcher::Current()) batcher->Flush();
}

} // namespace

Texture::Texture(int width, int height) : Texture(Bitmap(width, height, Color::White())) {}

Texture::Texture(Bitmap pixels) : _size(pixels.Width(), pixels.Height()), _pixels(std::move(pixels)) {}

// The size must be read before the pointer is moved away. Members are initialised in the order the
// class declares them, so _size has to be declared ahead of _drawing.
Texture::Texture(std::shared_ptr<const SvgDocument> drawing) : _size(drawing->Size()), _drawing(std::move(drawing)) {}

Texture::Texture(Vec2 size) : _size(size) {}

Texture::~Texture() {
    if (_uploaded) FlushPendingDraws();
}

const std::shared_ptr<Texture>& Texture::White() {
    // Each run makes its own, as it does the default font.
    struct WhiteTexture {
        std::shared_ptr<Texture> texture = std::make_shared<Texture>(4, 4);
    };
    return PerRun<WhiteTexture>().texture;
}

int Texture::Width() const {
    return WholePixels(_size.x);
}

int Texture::Height() const {
    return WholePixels(_size.y);
}

Bitmap Texture::ReadPixels() const {
    if (!_drawing) return _pixels;
    // One pixel per SVG unit. The rasteriser's result is premultiplied, which is undone for the
    // caller.
    Bitmap pixels = RasterizeWhole(*_drawing, 1);
    bitmap_filters::Unpremultiply(pixels);
    return pixels;
}

void Texture::SetPixels(Bitmap pixels) {
    _size = Vec2(pixels.Width(), pixels.Height());
    _pixels = std::move(pixels);
    _drawing.reset();
    _uploadIsStale = true;
}

Color Texture::Pixel(int x, int y) const {
    // Without stored pixels the whole picture is produced for this one value, so reading many
    // pixels is cheaper through a single ReadPixels().
    return _pixels.Width() > 0 ? _pixels.Pixel(x, y) : ReadPixels().Pixel(x, y);
}

void Texture::SetPixel(int x, int y, Color color) {
    // A drawing is turned into pixels at one per SVG unit first, and stays that way.
    if (_drawing) SetPixels(ReadPixels());
    _pixels.SetPixel(x, y, color);
    _uploadIsStale = true;
}

gl::Texture& Texture::Uploaded() const {
    if (_uploaded && _uploaded->IsLive() && !_uploadIsStale) return *_uploaded;
    FlushPendingDraws();
    // A 100 by 50 drawing gets the full factor 4 and becomes 400 by 200. At 1024 by 512 the limit
    // gives 2048 / 1024 = 2, hence 2048 by 1024.
    const float scale = std::min(kWholeDrawingScale, kWholeDrawingLargestSide / std::max(_size.x, _size.y));
    const Bitmap pixels = _drawing ? RasterizeWhole(*_drawing, scale) : Premultiplied(_pixels);
    _uploaded = std::make_unique<gl::Texture>(pixels.Width(), pixels.Height());
    _uploaded->Write(0, 0, pixels);
    _uploaded->BuildMipmaps();
    _uploadIsStale = false;
    return *_uploaded;
}

RenderTexture::RenderTexture(int width, int height, TextureFormat format)
    : Texture(Vec2(std::max(width, 1), std::max(height, 1))), _format(format) {}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::Release() {
    if (_uploaded) FlushPendingDraws();
    // The framebuffer goes first, since it was built on the texture.
    _target.reset();
    _uploaded.reset();
}

Bitmap RenderTexture::ReadPixels() const {
    // Nothing has been drawn yet, or the GPU objects are gone, so a new bitmap is returned without
    // creating a target.
    if (!_target || !_target->IsLive()) return Bitmap(Width(), Height());
    FlushPendingDraws();
    Bitmap pixels = _target->Read(Width(), Height(), _format == TextureFormat::RgbaHalf);
    if (_format == TextureFormat::Rgba8) bitmap_filters::Unpremultiply(pixels);
    return pixels;
}

void RenderTexture::SetPixels(Bitmap pixels) {
    const Vec2 size(pixels.Width(), pixels.Height());
    // Another size or format needs new GPU objects, which Uploaded() below creates. Otherwise the
    // existing texture is overwritten in place.
    if (size != _size || _format != TextureFormat::Rgba8) Release();
    _size = size;
    _format = TextureFormat::Rgba8;
    if (!gl::HasContext()) return;
    FlushPendingDraws();
    Uploaded().Write(0, 0, Premultiplied(std::move(pixels)));
}

gl::Texture& RenderTexture::Uploaded() const {
    // Called for its effect: it makes sure that _uploaded exists.
    Target();
    return *_uploaded;
}

gl::Framebuffer& RenderTexture::Target() const {
    // Texture and framebuffer are created as a pair, so when the framebuffer is no longer live
    // both are replaced and the earlier picture is gone.
    if (!_target || !_target->IsLive()) {
        _uploaded = std::make_unique<gl::Texture>(Width(), Height(), _format == TextureFormat::RgbaHalf);
        _target = std::make_unique<gl::Framebuffer>(*_uploaded);
    }
    return *_target;
}

} // namespace yard
