/*
 * Owns textures, framebuffers, shader programs and streamed triangle buffers on the graphics card.
 * Each object records the number of the context it was made in, and its destructor calls OpenGL
 * only while that context is current. ContextCreated must therefore come before the first object
 * is made. Framebuffers draw into and read back textures, while TriangleStream feeds vertices and
 * indices to the program in use.
 */
#include "engine/render/gl/Objects.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace yard::gl {
namespace {

// Contexts are numbered from 1 and numbers are not reused, so an object from the first context
// does not count as live in the second. Zero means that there is none.
int contextsCreated = 0;
int currentContext = 0;

/// Binds a framebuffer for a scope, so that making or reading one does not disturb a pass under way.
class ScopedFramebuffer {
public:
    explicit ScopedFramebuffer(GLuint name) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previous);
        glBindFramebuffer(GL_FRAMEBUFFER, name);
    }
    ~ScopedFramebuffer() { glBindFramebuffer(GL_FRAMEBUFFER, _previous); }

private:
    GLint _previous = 0;
};

constexpr GLsizei kMessageLength = 2048;

/// Returns the compiler's messages when it fails.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char messages[kMessageLength] = "";
    // On success the text stays empty, which lets Program join the messages of both stages and
    // test them for emptiness.
    if (!compiled) glGetShaderInfoLog(shader, kMessageLength, nullptr, messages);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on for as long as it is attached to the
    // program.
    glDeleteShader(shader);
    return messages;
}

} // namespace

void ContextCreated() {
    currentContext = ++contextsCreated;
}

void ContextDestroyed() {
    currentContext = 0;
}

bool HasContext() {
    return currentContext != 0;
}

Object::Object() : _context(currentContext) {
    // This base constructor runs before the derived ones, so without a context none of their
    // OpenGL calls are reached.
    if (!HasContext()) throw std::logic_error("The display does not draw");
}

bool Object::IsLive() const {
    return _context == currentContext;
}

Texture::Texture(int width, int height, bool halfFloat) : _width(width), _height(height) {
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexImage2D(GL_TEXTURE_2D, 0, halfFloat ? GL_RGBA16F : GL_RGBA8, width, height, 0, GL_RGBA,
                 halfFloat ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
}

Texture::~Texture() {
    // The name died with its context, and the same number may by now belong to another texture in
    // a newer one.
    if (IsLive()) glDeleteTextures(1, &_name);
}

// Writes the full-size level only. Mipmaps built earlier keep their old contents until
// BuildMipmaps runs again.
void Texture::Write(int x, int y, const Bitmap& pixels) {
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Row(0));
}

void Texture::BuildMipmaps() {
    glBindTexture(GL_TEXTURE_2D, _name);
    glGenerateMipmap(GL_TEXTURE_2D);
    _hasMipmaps = true;
    // The minification filter depends on whether there are mipmaps, so the next Bind must set it
    // even when the sampling is unchanged.
    _samplingIsSet = false;
}

void Texture::Bind(int unit, Sampling sampling) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _name);
    // OpenGL keeps these parameters with the texture, so they still hold from the last time. The
    // texture itself must be bound before this return.
    if (_samplingIsSet && sampling == _sampling) return;
    _samplingIsSet = true;
    _sampling = sampling;

    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling.smooth && _hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, sampling.repeatU ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, sampling.repeatV ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Framebuffer::Framebuffer(const Texture& texture) {
    glGenFramebuffers(1, &_name);
    const ScopedFramebuffer bound(_name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture._name, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // A constructor that throws gets no destructor call, so the name has to be freed here.
        glDeleteFramebuffers(1, &_name);
        throw std::runtime_error("The graphics driver cannot draw into a texture of this size and format");
    }
    constexpr GLfloat kTransparent[4] = {};
    // The scissor limits clears too; left on, it could leave undefined pixels outside its
    // rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, kTransparent);
}

Framebuffer::~Framebuffer() {
    if (IsLive()) glDeleteFramebuffers(1, &_name);
}

void Framebuffer::Bind(const Framebuffer* framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer ? framebuffer->_name : 0);
}

Bitmap Framebuffer::Read(int width, int height, bool halfFloat) const {
    const ScopedFramebuffer bound(_name);
    Bitmap pixels(width, height);
    if (!halfFloat) {
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Row(0));
        return pixels;
    }
    // Bytes per pixel equals channels per pixel here, as an 8-bit channel takes one byte. The
    // floats are read in full and then brought down to bytes.
    std::vector<float> channels(static_cast<std::size_t>(width) * height * Bitmap::kBytesPerPixel);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_FLOAT, channels.data());
    std::ranges::transform(channels, pixels.Row(0), [](float channel) {
        // Values outside 0 to 1 are cut off, and adding a half rounds to nearest: 0.5 gives 128,
        // and 1.7 gives 255.
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
    });
    return pixels;
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource,
                 std::span<const std::string> uniforms) {
    _name = glCreateProgram();
    // Compile failures are not thrown at once, since a stage that did not compile also makes the
    // link fail below. Its messages then take precedence over the linker's.
    const std::string compileErrors =
        AttachStage(_name, GL_VERTEX_SHADER, vertexSource) + AttachStage(_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char linkErrors[kMessageLength] = "";
        glGetProgramInfoLog(_name, kMessageLength, nullptr, linkErrors);
        glDeleteProgram(_name);
        throw std::runtime_error(compileErrors.empty() ? linkErrors : compileErrors);
    }
    // Unused names are stored as -1 rather than skipped, so that the indices keep matching those
    // of the uniforms.
    for (const std::string& uniform : uniforms) _locations.push_back(glGetUniformLocation(_name, uniform.c_str()));
}

Program::~Program() {
    if (IsLive()) glDeleteProgram(_name);
}

void Program::Use() const {
    glUseProgram(_name);
}

TriangleStream::TriangleStream() {
    glGenVertexArrays(1, &_name);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
}

void TriangleStream::Fill(unsigned target, std::span<const std::byte> data, std::size_t& capacity) {
    if (data.size() > capacity) {
        // Doubling keeps reallocations rare: from 1000 bytes, a request for 1200 makes 2000, while
        // one for 5000 makes exactly 5000. The old contents are dropped, which is fine because the
        // caller's data is written right after.
        capacity = std::max(data.size(), 2 * capacity);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(data.size()), data.data());
}

TriangleStream::~TriangleStream() {
    if (!IsLive()) return;
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_name);
}

void TriangleStream::Draw(std::span<const float> vertices, int vectors, std::span<const std::uint32_t> indices) {
    constexpr GLsizei kVectorBytes = 4 * sizeof(float);
    // The vertex array comes first because it remembers the index buffer binding and the attribute
    // layout; bound later, those would land in another one.
    glBindVertexArray(_name);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    Fill(GL_ARRAY_BUFFER, {reinterpret_cast<const std::byte*>(vertices.data()), vertices.size_bytes()}, _vertexBytes);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    Fill(GL_ELEMENT_ARRAY_BUFFER, {reinterpret_cast<const std::byte*>(indices.data()), indices.size_bytes()},
         _indexBytes);

    // The layout refers to the buffer by name, which survives Fill's reallocations, so it changes
    // only with the vector count. Three vectors give a stride of 48 bytes and offsets 0, 16 and
    // 32; going from five to three switches off attributes 3 and 4.
    if (vectors != _enabledAttributes) {
        for (int i = vectors; i < _enabledAttributes; ++i) glDisableVertexAttribArray(i);
        for (int i = 0; i < vectors; ++i) {
            glEnableVertexAttribArray(i);
            glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, vectors * kVectorBytes,
                                  reinterpret_cast<const void*>(static_cast<std::uintptr_t>(i) * kVectorBytes));
        }
        _enabledAttributes = vectors;
    }
    // With an index buffer bound, the null pointer means offset 0 in it.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

} // namespace yard::gl
