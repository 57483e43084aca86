#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/PropertyBlock.h"

namespace yard {

namespace gl {
class Program;
}

/// How a shader's colour meets what is already drawn. The first three weigh it by its alpha;
/// the others apply all four channels as they are, for textures that hold data.
enum class BlendMode { Alpha, Additive, Multiply, Replace, Sum, Subtract, Max, Min };
void Describe(EnumBuilder<BlendMode>& type);

/// Whether a blend mode expects the colour multiplied by its alpha.
constexpr bool IsWeighted(BlendMode mode) {
    return mode <= BlendMode::Multiply;
}

/// A value that a shader declares.
struct ShaderProperty {
    enum class Type { Float, Int, Vec2, Vec3, Vec4, Mat4, Texture };

    PropertyId id;
    Type type = Type::Float;
    /// 0 for a single value.
    int arrayLength = 0;
    /// For `property` values, which travel with the vertices: the index of the first float. -1 for uniforms.
    int vertexOffset = -1;
    Vec4 fallback{0};

    int Components() const {
        constexpr int kComponents[] = {1, 1, 2, 3, 4, 16, 0};
        return kComponents[static_cast<int>(type)];
    }
    std::string_view TypeName() const;
};

/// `assets/Shaders/<name>.glsl`: some declarations and a function `vec4 Shade()`. See docs/rendering.md.
/// Declarations are read at once; the code is compiled at the first draw.
class Shader final : public Asset {
public:
    /// Throws when a declaration is malformed.
    explicit Shader(const std::string& source);
    ~Shader() override;

    static void Describe(TypeBuilder<Shader>& type);

    /// Picture times colour.
    static const std::shared_ptr<Shader>& Default();

    BlendMode Blend() const { return _blend; }
    /// How many screen pixels a sprite's quad is grown by, for outlines and glows.
    float MarginPixels() const { return _marginPixels; }
    /// The values that travel with the vertices, and so do not end a batch.
    const std::vector<ShaderProperty>& VertexProperties() const { return _vertexProperties; }
    const std::vector<ShaderProperty>& Uniforms() const { return _uniforms; }
    const ShaderProperty* FindProperty(PropertyId id) const;
    /// How many four-vectors its `property` values add to a vertex.
    int VertexVectors() const { return (_vertexFloats + 3) / 4; }

    /// Compiles now and tells whether that worked; a failure is logged once, and the shader then draws magenta.
    /// Always true when the display does not draw.
    bool Compile() const;
    /// `weighted`: the blend mode wants the colour premultiplied. The program's locations are those of `Uniforms()`,
    /// then those of `kEngineUniforms` in ShaderSource.h.
    const gl::Program& Program(bool masked, bool weighted) const;

private:
    /// Returns what is left of the line for the compiler.
    std::string ReadLine(const std::string& line);
    void ReadPragma(const std::string& name, const std::string& argument);
    void Declare(ShaderProperty property, bool perVertex);
    void DeclareBuiltIns();

    std::string _body;
    BlendMode _blend = BlendMode::Alpha;
    bool _returnsPremultiplied = false;
    float _marginPixels = 0;
    std::vector<ShaderProperty> _vertexProperties;
    std::vector<ShaderProperty> _uniforms;
    int _vertexFloats = 0;
    mutable bool _broken = false;
    mutable std::array<std::unique_ptr<gl::Program>, 4> _programs;
};

} // namespace yard
