/*
 * Writes the GLSL of one shader variant by joining fixed text with lines generated from the
 * declared values. Both stages pass those values in the same numbered vectors, vValues0 upwards:
 * first the shader's own, then the mask's two when masked. VertexSource copies them through, and
 * FragmentSource gives each name a macro that picks its part of a vector, followed by the prelude,
 * the body and a main that calls Shade. The macros have to come before the prelude, which tests
 * for some of them with #ifdef.
 */
#include "engine/render/ShaderSource.h"

#include <fmt/format.h>

#include "engine/render/Shader.h"

namespace yard {
namespace {

// The three inputs take locations 0 to 2, and kBaseVertexVectors must match their number because
// the shader's values start right after them.
constexpr std::string_view kVertexStart = R"(#version 300 es
uniform vec4 uToClip[2];
layout(location = 0) in vec4 aPlace;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aLocal;
out vec2 vUv;
out vec2 vLocal;
out vec2 vWorld;
out vec2 vMask;
out vec4 vColor;
)";

// Left without its closing brace, which VertexSource adds after the copies. `uToClip` holds two
// rows of a 2D transform: clip x is x * uToClip[0].x + y * uToClip[0].y + uToClip[0].z.
constexpr std::string_view kVertexMain = R"(
void main() {
    vec3 position = vec3(aPlace.xy, 1.0);
    gl_Position = vec4(dot(uToClip[0].xyz, position), dot(uToClip[1].xyz, position), 0.0, 1.0);
    vWorld = aPlace.xy;
    vUv = aPlace.zw;
    vColor = aColor;
    vLocal = aLocal.xy;
    vMask = aLocal.zw;
)";

// `vMask` is missing here because only masked variants read it; kMaskCoverage declares it.
constexpr std::string_view kFragmentStart = R"(#version 300 es
precision highp float;
precision highp sampler2D;
uniform sampler2D _MainTex;
in vec2 vUv;
in vec2 vLocal;
in vec2 vWorld;
in vec4 vColor;
out vec4 fragmentColor;
)";

/// What every shader can call; docs/rendering.md lists it.
constexpr std::string_view kPrelude = R"(
vec4 Sample(sampler2D picture, vec2 uv) {
    vec4 texel = texture(picture, uv);
    return vec4(texel.rgb / max(texel.a, 0.0001), texel.a);
}
vec4 SampleMain() { return Sample(_MainTex, vUv); }
float Inside01(vec2 point) {
    vec2 inside = step(vec2(0.0), point) * step(point, vec2(1.0));
    return inside.x * inside.y;
}
#ifdef _AtlasRect
vec4 SampleSprite(vec2 at) {
    return Sample(_MainTex, _AtlasRect.xy + clamp(at, 0.0, 1.0) * _AtlasRect.zw) * Inside01(at);
}
#endif
#ifdef _SheetRect
vec2 SheetUv() { return _SheetRect.xy + vLocal * _SheetRect.zw; }
#endif
#ifdef _SpriteRect
vec2 LocalPosition() { return _SpriteRect.xy + vLocal * _SpriteRect.zw; }
#endif
vec4 Over(vec4 top, vec4 bottom) {
    float alpha = top.a + bottom.a * (1.0 - top.a);
    return vec4(mix(bottom.rgb * bottom.a, top.rgb, top.a) / max(alpha, 0.0001), alpha);
}
float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
float Hash(vec2 point) {
    vec2 mixed = fract(point * vec2(0.3183, 0.3679) + 0.71) * 47.0;
    return fract(mixed.x * mixed.y * (mixed.x + mixed.y));
}
float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 t = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), t.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + 1.0), t.x), t.y);
}
)";

// An alpha equal to the cutoff gives 0.5, zero alpha gives 0 and twice the cutoff or more gives 1;
// `settings.x` = 1 reverses that. Beyond the mask's quad Inside01 makes the alpha 0. Must follow
// the prelude, which defines Inside01.
constexpr std::string_view kMaskCoverage = R"(
uniform sampler2D uMask;
in vec2 vMask;
float MaskCoverage(vec4 rect, vec4 settings) {
    float alpha = texture(uMask, rect.xy + clamp(vMask, 0.0, 1.0) * rect.zw).a * Inside01(vMask);
    return abs(settings.x - smoothstep(0.0, 1.0, 0.5 * alpha / settings.y));
}
)";

// Both stages loop up to this number, so that each fragment input has its vertex output.
int ValueVectors(const Shader& shader, ShaderVariant variant) {
    return shader.VertexVectors() + (variant.masked ? kMaskVertexVectors : 0);
}

std::string Declarations(const Shader& shader) {
    std::string text;
    for (const ShaderProperty& property : shader.VertexProperties()) {
        // A vec2 at float 5 becomes `vec2(vValues1.yz)`: 5 / 4 = 1 picks the vector and 5 % 4 = 1
        // the first letter. The type around it also converts the float back for an int property.
        const auto swizzle = std::string_view("xyzw").substr(property.vertexOffset % 4, property.Components());
        text += fmt::format("#define {} {}(vValues{}.{})\n", property.id.Name(), property.TypeName(),
                            property.vertexOffset / 4, swizzle);
    }
    for (const ShaderProperty& uniform : shader.Uniforms()) {
        const std::string length = uniform.arrayLength > 0 ? fmt::format("[{}]", uniform.arrayLength) : "";
        text += fmt::format("uniform {} {}{};\n", uniform.TypeName(), uniform.id.Name(), length);
    }
    return text;
}

} // namespace

std::string VertexSource(const Shader& shader, ShaderVariant variant) {
    std::string declarations, copies;
    for (int i = 0; i < ValueVectors(shader, variant); ++i) {
        // `flat` hands on one vertex's value without interpolation, so the vertices of a triangle
        // have to agree on it.
        declarations += fmt::format("layout(location = {1}) in vec4 aValues{0};\nflat out vec4 vValues{0};\n", i,
                                    kBaseVertexVectors + i);
        copies += fmt::format("    vValues{0} = aValues{0};\n", i);
    }
    return fmt::format("{}{}{}{}}}\n", kVertexStart, declarations, kVertexMain, copies);
}

std::string FragmentSource(const Shader& shader, std::string_view body, ShaderVariant variant) {
    std::string text(kFragmentStart);
    for (int i = 0; i < ValueVectors(shader, variant); ++i) text += fmt::format("flat in vec4 vValues{};\n", i);
    text += Declarations(shader);
    text += kPrelude;
    if (variant.masked) text += kMaskCoverage;
    // Restarts the line count at the body, so that errors are numbered without the generated text
    // above it.
    text += fmt::format("#line 1\n{}\nvoid main() {{\n    vec4 color = Shade();\n", body);
    // (1, 0.5, 0) with alpha 0.5 becomes (0.5, 0.25, 0, 0.5). The clamp keeps an alpha outside 0
    // to 1 from over-weighting or negating the colour.
    if (variant.premultiply) text += "    color = vec4(color.rgb, 1.0) * clamp(color.a, 0.0, 1.0);\n";
    if (variant.masked) {
        // With two vectors of the shader's own, the rectangle is in vValues2 and the settings are
        // in vValues3. Coverage scales all four channels, so a premultiplied colour stays
        // premultiplied.
        text += fmt::format("    color *= MaskCoverage(vValues{}, vValues{});\n", shader.VertexVectors(),
                            shader.VertexVectors() + 1);
    }
    return text + "    fragmentColor = color;\n}\n";
}

} // namespace yard
