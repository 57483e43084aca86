#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace yard {

class SvgDocument;
namespace gl {
class Texture;
class Framebuffer;
} // namespace gl

enum class TextureFilter { Bilinear, Point };
enum class TextureWrap { Clamp, Repeat };

/// A picture to draw with: pixels, or a drawing (`assets/<path>.svg`) whose "pixels" are its SVG units.
/// Nothing is rasterised or uploaded before the first draw. Texture coordinates start at the bottom left.
class Texture : public Asset {
public:
    /// Opaque white pixels, to be filled with `SetPixel`.
    Texture(int width, int height);
    explicit Texture(Bitmap pixels);
    explicit Texture(std::shared_ptr<const SvgDocument> drawing);
    ~Texture() override;

    static void Describe(TypeBuilder<Texture>& type);

    /// The one shared white texture.
    static const std::shared_ptr<Texture>& White();

    int Width() const;
    int Height() const;
    Vec2 Size() const { return _size; }

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;

    /// A copy of the picture. A drawing is rasterised at one pixel per SVG unit.
    virtual Bitmap ReadPixels() const;
    /// Replaces the picture and takes its size.
    virtual void SetPixels(Bitmap pixels);
    Color Pixel(int x, int y) const;
    /// Shows from the next draw on. Not for render textures.
    void SetPixel(int x, int y, Color color);
    std::string EncodePng() const { return ReadPixels().EncodePng(); }

    /// Null unless the texture is a drawing.
    const std::shared_ptr<const SvgDocument>& Drawing() const { return _drawing; }
    /// The whole picture on the graphics card, premultiplied. Only while the display draws.
    virtual gl::Texture& Uploaded() const;

protected:
    explicit Texture(Vec2 size);

    Vec2 _size;
    mutable std::unique_ptr<gl::Texture> _uploaded;

private:
    Bitmap _pixels;
    std::shared_ptr<const SvgDocument> _drawing;
    mutable bool _uploadIsStale = false;
};

enum class TextureFormat { Rgba8, RgbaHalf };
void Describe(EnumBuilder<TextureFormat>& type);

/// A texture that cameras and `Painter` draw into. It starts transparent, and stays so when the display does not draw.
/// As an asset: `{"width": 640, "height": 360, "format": "Rgba8"}`.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, TextureFormat format = TextureFormat::Rgba8);
    ~RenderTexture() override;

    static void Describe(TypeBuilder<RenderTexture>& type);

    TextureFormat Format() const { return _format; }
    /// Frees the contents. The texture stays usable and reads as transparent again.
    void Release();

    Bitmap ReadPixels() const override;
    /// Replaces the contents and takes the picture's size and 8-bit format.
    void SetPixels(Bitmap pixels) override;

    gl::Texture& Uploaded() const override;
    gl::Framebuffer& Target() const;

private:
    TextureFormat _format;
    mutable std::unique_ptr<gl::Framebuffer> _target;
};

} // namespace yard
