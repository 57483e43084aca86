#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

/// Owners of OpenGL objects. Assets can outlive the display, so each object knows the context it was made in
/// and is left alone once that is gone.
namespace yard::gl {

/// Called by the display around the life of its context.
void ContextCreated();
void ContextDestroyed();
bool HasContext();

/// A rectangle of whole pixels from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False once its context is gone.
    bool IsLive() const;

protected:
    ~Object() = default;

    unsigned _name = 0;

private:
    int _context;
};

struct Sampling {
    bool smooth = true;
    bool repeatU = false;
    bool repeatV = false;

    bool operator==(const Sampling&) const = default;
};

class Texture final : public Object {
public:
    /// The contents are undefined.
    Texture(int width, int height, bool halfFloat = false);
    ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    void Write(int x, int y, const Bitmap& pixels);
    void BuildMipmaps();
    void Bind(int unit, Sampling sampling);

private:
    friend class Framebuffer;

    int _width;
    int _height;
    bool _hasMipmaps = false;
    bool _samplingIsSet = false;
    Sampling _sampling;
};

class Framebuffer final : public Object {
public:
    /// Clears the texture. Throws when the card cannot draw into it.
    explicit Framebuffer(const Texture& texture);
    ~Framebuffer();

    /// Null is the window.
    static void Bind(const Framebuffer* framebuffer);
    Bitmap Read(int width, int height, bool halfFloat) const;
};

class Program final : public Object {
public:
    /// Throws with the compiler's messages.
    Program(const std::string& vertexSource, const std::string& fragmentSource, std::span<const std::string> uniforms);
    ~Program();

    void Use() const;
    /// Of the name at that index in `uniforms`; -1 when the program does not use it.
    int Location(std::size_t index) const { return _locations[index]; }

private:
    std::vector<int> _locations;
};

/// The buffers that triangles are streamed through.
class TriangleStream final : public Object {
public:
    TriangleStream();
    ~TriangleStream();

    /// A vertex is `vectors` four-vectors, which become the attributes from 0 on.
    void Draw(std::span<const float> vertices, int vectors, std::span<const std::uint32_t> indices);

private:
    /// Writes over the start of the bound buffer, which only grows: making a buffer anew for each call costs the
    /// driver an allocation, and the memory's first touch, every time.
    static void Fill(unsigned target, std::span<const std::byte> data, std::size_t& capacity);

    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::size_t _vertexBytes = 0;
    std::size_t _indexBytes = 0;
    int _enabledAttributes = 0;
};

} // namespace yard::gl
