#pragma once

#include <string>
#include <string_view>

namespace yard {

class Shader;

/// A vertex starts with (position, texture coordinates), the colour, and (sprite coordinates, mask coordinates).
/// The shader's own values follow.
constexpr int kBaseVertexVectors = 3;
/// A masked vertex ends with the mask's rectangle in its texture and (1 when shown outside, the cutoff).
constexpr int kMaskVertexVectors = 2;
/// OpenGL ES 3.0 promises 16 attributes.
constexpr int kMaxValueVectors = 16 - kBaseVertexVectors - kMaskVertexVectors;

enum EngineUniform { kToClipUniform, kMainTextureUniform, kMaskTextureUniform };
constexpr const char* kEngineUniforms[] = {"uToClip", "_MainTex", "uMask"};

struct ShaderVariant {
    bool masked = false;
    /// The result of `Shade` has to be multiplied by its alpha.
    bool premultiply = false;
};

std::string VertexSource(const Shader& shader, ShaderVariant variant);
/// The prelude, the shader's declarations, its `body` and a main function.
std::string FragmentSource(const Shader& shader, std::string_view body, ShaderVariant variant);

} // namespace yard
