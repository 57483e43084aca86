/*
 * Sets the viewport, scissor, blending and uniforms that the following draws use. These are
 * settings of the current context and stay until changed, and SetUniform writes to the program in
 * use, so Program::Use must come first.
 */
#include "engine/render/gl/State.h"

#include <GLES3/gl3.h>

#include <vector>

namespace yard::gl {
namespace {

void Blend(GLenum equation, GLenum source, GLenum target, GLenum sourceAlpha, GLenum targetAlpha) {
    glEnable(GL_BLEND);
    glBlendEquation(equation);
    glBlendFuncSeparate(source, target, sourceAlpha, targetAlpha);
}

void BlendUnweighted(GLenum equation) {
    Blend(equation, GL_ONE, GL_ONE, GL_ONE, GL_ONE);
}

// Keeps the first components of each four-vector, closely packed: (1, 2, 3, 4) and (5, 6, 7, 8)
// with two components give 1, 2, 5, 6.
template <class Number>
std::vector<Number> Pack(std::span<const Vec4> values, int components) {
    std::vector<Number> packed;
    packed.reserve(values.size() * components);
    for (const Vec4& value : values) {
        for (int i = 0; i < components; ++i) packed.push_back(static_cast<Number>(value[i]));
    }
    return packed;
}

} // namespace

void SetViewport(const PixelRect& viewport) {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

void SetScissor(const std::optional<PixelRect>& scissor) {
    if (!scissor) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor->x, scissor->y, scissor->width, scissor->height);
}

void SetBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Alpha:
            // Colours are premultiplied, so the source is not weighted again: half-transparent red
            // (0.5, 0, 0, 0.5) over opaque white gives (1, 0.5, 0.5, 1).
            return Blend(GL_FUNC_ADD, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The alpha factors of zero and one keep the target's alpha, here and in Multiply.
        case BlendMode::Additive: return Blend(GL_FUNC_ADD, GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case BlendMode::Multiply: return Blend(GL_FUNC_ADD, GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        case BlendMode::Replace: return glDisable(GL_BLEND);
        case BlendMode::Sum: return BlendUnweighted(GL_FUNC_ADD);
        // The reversed order takes the source from the target, alpha included: 0.8 in the target
        // and 0.3 in the source leave 0.5.
        case BlendMode::Subtract: return BlendUnweighted(GL_FUNC_REVERSE_SUBTRACT);
        // OpenGL ignores the blend factors for maximum and minimum.
        case BlendMode::Max: return BlendUnweighted(GL_MAX);
        case BlendMode::Min: return BlendUnweighted(GL_MIN);
    }
}

void Clear(Vec4 color) {
    glClearBufferfv(GL_COLOR, 0, &color.x);
}

void Finish() {
    glFinish();
}

void SetUniform(int location, ShaderProperty::Type type, std::span<const Vec4> values) {
    using Type = ShaderProperty::Type;
    // A program that does not use the uniform reports -1, and packing values for it would be
    // wasted work.
    if (location < 0) return;
    const auto count = static_cast<GLsizei>(values.size());
    switch (type) {
        case Type::Int:
        case Type::Texture: return glUniform1iv(location, count, Pack<GLint>(values, 1).data());
        case Type::Float: return glUniform1fv(location, count, Pack<GLfloat>(values, 1).data());
        case Type::Vec2: return glUniform2fv(location, count, Pack<GLfloat>(values, 2).data());
        case Type::Vec3: return glUniform3fv(location, count, Pack<GLfloat>(values, 3).data());
        case Type::Vec4: return glUniform4fv(location, count, &values.front().x);
        // Four vectors make one matrix, so 8 values are 2 matrices, each vector being a column.
        // Both this case and Vec4 read the first value directly and need at least one.
        case Type::Mat4: return glUniformMatrix4fv(location, count / 4, GL_FALSE, &values.front().x);
    }
}

} // namespace yard::gl
