#pragma once

#include <optional>
#include <span>

#include "engine/render/Shader.h"
#include "engine/render/gl/Objects.h"

/// The few pieces of OpenGL's global state that drawing changes.
namespace yard::gl {

void SetViewport(const PixelRect& viewport);
void SetScissor(const std::optional<PixelRect>& scissor);
void SetBlend(BlendMode mode);
/// Clears what the scissor lets through.
void Clear(Vec4 color);
/// Waits until everything has been drawn.
void Finish();

/// Each value takes one four-vector, a matrix four. A texture's value is its unit.
void SetUniform(int location, ShaderProperty::Type type, std::span<const Vec4> values);

} // namespace yard::gl
