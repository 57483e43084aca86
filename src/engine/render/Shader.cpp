#include "engine/render/Shader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/gl/Objects.h"

namespace yard {
namespace {

using Type = ShaderProperty::Type;

// In the order of ShaderProperty::Type: ParseType casts an index here to the enumerator and
// TypeName goes the other way, so "vec3" at index 3 has to be Vec3.
constexpr std::string_view kTypeNames[] = {"float", "int", "vec2", "vec3", "vec4", "mat4", "sampler2D"};

// Uses none of the shader's own values; it takes the place of the body alone, and the declarations
// are still written around it.
constexpr std::string_view kBrokenBody = "vec4 Shade() { return vec4(1.0, 0.0, 1.0, 1.0); }";

/// Values that the engine supplies to shaders that name them or the prelude function that needs them.
constexpr std::pair<const char*, const char*> kBuiltInRects[] = {
    {"_AtlasRect", "SampleSprite"}, {"_SheetRect", "SheetUv"}, {"_SpriteRect", "LocalPosition"}};

Type ParseType(std::string_view name) {
    const auto found = std::ranges::find(kTypeNames, name);
    if (found == std::end(kTypeNames)) throw std::runtime_error(fmt::format("unknown type \"{}\"", name));
    return static_cast<Type>(found - kTypeNames);
}

BlendMode ParseBlendMode(std::string_view name) {
    if (const auto mode = ParseEnum<BlendMode>(name)) return *mode;
    throw std::runtime_error(fmt::format("unknown blend mode \"{}\"", name));
}

bool Mentions(const std::string& code, std::string_view word) {
    for (auto at = code.find(word); at != std::string::npos; at = code.find(word, at + 1)) {
        // The next character must not be a letter or digit, so "_Time" is not found in "_Timer".
        // For a word at the very end this reads the string's terminating null, which passes.
        if (!std::isalnum(static_cast<unsigned char>(code[at + word.size()]))) return true;
    }
    return false;
}

/// From `0.5`, `vec4(1.0)` or `vec2(0.0, 1.0)`.
Vec4 ParseFallback(std::string text) {
    // Without a parenthesis, find gives npos and adding 1 wraps to 0, so nothing is erased and a
    // bare `0.5` stays whole.
    text.erase(0, text.find('(') + 1);
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    Vec4 value(0);
    int count = 0;
    // Stops at the closing parenthesis, which is no number, or after four values.
    for (float number; count < 4 && numbers >> number;) value[count++] = number;
    if (count == 0) throw std::runtime_error("a default must be made of plain numbers");
    // One number fills all four components, as in GLSL's `vec4(1.0)`; `vec2(0.0, 1.0)` gives (0,
    // 1, 0, 0).
    return count == 1 ? Vec4(value.x) : value;
}

/// From `_Name`, `_Name[16]` or `_Name = default`.
ShaderProperty ParseDeclarator(Type type, const std::string& text) {
    std::string name;
    // Reading through a stream drops the spaces around the name.
    std::istringstream(text.substr(0, text.find_first_of("[="))) >> name;
    if (name.empty()) throw std::runtime_error("a name is missing");
    ShaderProperty property{.id = name, .type = type};
    if (const auto at = text.find('['); at != std::string::npos) property.arrayLength = std::atoi(&text[at + 1]);
    if (const auto at = text.find('='); at != std::string::npos) property.fallback = ParseFallback(text.substr(at + 1));
    return property;
}

/// Splits at the commas outside parentheses, up to the semicolon.
std::vector<std::string> SplitDeclarators(const std::string& text) {
    // `_A = vec2(0.0, 1.0), _B;` gives two parts: the first comma is at depth 1 and stays in the
    // text, the second is at depth 0 and splits. Text after the semicolon is dropped.
    std::vector<std::string> parts(1);
    int depth = 0;
    for (const char c : text) {
        if (c == ';') return parts;
        depth += (c == '(') - (c == ')');
        if (c == ',' && depth == 0) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    throw std::runtime_error("a declaration must end on its line, with a semicolon");
}

} // namespace

std::string_view ShaderProperty::TypeName() const {
    return kTypeNames[static_cast<int>(type)];
}

Shader::Shader(const std::string& source) {
    std::istringstream lines(source);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            // A declaration leaves an empty line behind, so that the body keeps the line numbers
            // of the source and compile errors point to the right place.
            _body += ReadLine(line) + '\n';
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    DeclareBuiltIns();
}

Shader::~Shader() = default;

const std::shared_ptr<Shader>& Shader::Default() {
    // Each run makes its own, as it does the default font.
    struct DefaultShader {
        std::shared_ptr<Shader> shader = std::make_shared<Shader>(
            "#pragma premultiplied\n"
            "vec4 Shade() { return texture(_MainTex, vUv) * vec4(vColor.rgb, 1.0) * vColor.a; }");
    };
    return PerRun<DefaultShader>().shader;
}

std::string Shader::ReadLine(const std::string& line) {
    std::istringstream words(line);
    std::string keyword, second, rest;
    // `property float _Width = 2.0;` leaves "_Width = 2.0;" as the rest.
    words >> keyword >> second >> std::ws;
    std::getline(words, rest);

    if (keyword == "#pragma") {
        // Cutting at "\r" as well keeps Windows line ends out of the argument.
        ReadPragma(second, rest.substr(0, rest.find_first_of(" \t\r")));
    } else if (keyword == "property" || keyword == "uniform") {
        const auto type = ParseType(second);
        for (const std::string& declarator : SplitDeclarators(rest)) {
            Declare(ParseDeclarator(type, declarator), keyword == "property");
        }
    } else {
        return line;
    }
    return "";
}

void Shader::ReadPragma(const std::string& name, const std::string& argument) {
    if (name == "blend") {
        _blend = ParseBlendMode(argument);
    } else if (name == "margin") {
        _marginPixels = ParseFallback(argument).x;
    } else if (name == "premultiplied") {
        _returnsPremultiplied = true;
    } else {
        throw std::runtime_error(fmt::format("unknown pragma \"{}\"", name));
    }
}

void Shader::Declare(ShaderProperty property, bool perVertex) {
    // `_MainTex` is already declared in the fixed fragment text. For other names the first
    // declaration wins, so a shader that declares a built-in itself keeps its own version.
    if (property.id == "_MainTex" || FindProperty(property.id)) return;
    // Arrays, matrices and textures do not fit in one vertex vector and become uniforms even when
    // declared with `property`. The comparison relies on Vec4 coming before Mat4 and Texture in
    // the enum.
    if (!perVertex || property.arrayLength > 0 || property.type > Type::Vec4) return _uniforms.push_back(property);

    // A value must lie within one vector, since the fragment code reads it with a single swizzle.
    // After a vec3, a vec2 would need floats 3 and 4 (3 + 2 > 4), so it starts at float 4 and
    // float 3 stays unused.
    const bool straddlesVectors = _vertexFloats % 4 + property.Components() > 4;
    property.vertexOffset = straddlesVectors ? VertexVectors() * 4 : _vertexFloats;
    _vertexFloats = property.vertexOffset + property.Components();
    // The limit, 16 - 3 - 2 = 11 vectors, leaves room for the mask's two even in shaders drawn
    // without a mask.
    if (VertexVectors() > kMaxValueVectors) throw std::runtime_error("too many properties: make some of them uniforms");
    _vertexProperties.push_back(property);
}

void Shader::DeclareBuiltIns() {
    for (const auto& [name, function] : kBuiltInRects) {
        // Naming the prelude function is enough, because the prelude contains that function only
        // when the rectangle is declared.
        if (Mentions(_body, name) || Mentions(_body, function)) Declare({.id = name, .type = Type::Vec4}, true);
    }
    if (Mentions(_body, "_Time")) Declare({.id = "_Time"}, false);
}

const ShaderProperty* Shader::FindProperty(PropertyId id) const {
    for (const auto* properties : {&_vertexProperties, &_uniforms}) {
        const auto found = std::ranges::find(*properties, id, &ShaderProperty::id);
        if (found != properties->end()) return &*found;
    }
    return nullptr;
}

bool Shader::Compile() const {
    // Tries only the unmasked variant for the shader's own blend mode; the others are built when
    // Program is first asked for them.
    if (gl::HasContext()) Program(false, IsWeighted(_blend));
    return !_broken;
}

const gl::Program& Shader::Program(bool masked, bool weighted) const {
    // A shader that returns premultiplied colour uses the same program whether or not the blend
    // mode is weighted.
    const ShaderVariant variant{masked, weighted && !_returnsPremultiplied};
    std::unique_ptr<gl::Program>& program = _programs[(variant.masked ? 1 : 0) + (variant.premultiply ? 2 : 0)];
    // A program that is no longer live is built again in its slot.
    if (program && program->IsLive()) return *program;

    // The order fixes the locations: a shader with three uniforms has `uMask`, engine uniform 2,
    // at 3 + 2 = 5.
    std::vector<std::string> uniforms;
    for (const ShaderProperty& uniform : _uniforms) uniforms.push_back(uniform.id.Name());
    uniforms.insert(uniforms.end(), std::begin(kEngineUniforms), std::end(kEngineUniforms));
    const auto build = [&](std::string_view body) {
        program =
            std::make_unique<gl::Program>(VertexSource(*this, variant), FragmentSource(*this, body, variant), uniforms);
    };

    try {
        // Once broken, further variants go straight to the magenta body, which avoids a second
        // failure and a second log entry.
        build(_broken ? kBrokenBody : _body);
    } catch (const std::runtime_error& error) {
        Log::Error("The shader {} does not compile: {}", ResourcePath(), error.what());
        _broken = true;
        build(kBrokenBody);
    }
    return *program;
}

} // namespace yard
