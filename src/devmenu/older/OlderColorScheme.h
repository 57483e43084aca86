#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Gradient.h"
#include "engine/scene/SceneObject.h"
#include "framework/singletons/AssetSingleton.h"

namespace yard {
class Material;
class Texture;
} // namespace yard

/// The older colour-scheme editor: each scheme colours one object, or every object with a marker of its number, from
/// one of its presets.
namespace yard::v1 {

enum class SchemeType { None, Material, UiImage, LineRenderer, TextMesh, RichText };
void Describe(EnumBuilder<SchemeType>& type);

class ColorSchemePreset {
public:
    std::string PresetAlias;
    std::vector<Color> Colors;
    Gradient gradient;
    bool IsFolded = false;

    ColorSchemePreset() = default;
    /// That many white colours and an empty gradient.
    explicit ColorSchemePreset(int count) : Colors(static_cast<std::size_t>(count), Color::White()) {}
    static void Describe(TypeBuilder<ColorSchemePreset>& type);
};

/// How a scheme reads and writes the colours of its kind of object. Given an object of another kind, it reads none
/// and writes nothing.
class IColorAccess {
public:
    virtual ~IColorAccess() = default;

    virtual bool IsGradientApplicable() const { return false; }
    virtual int ColorsCount() const { return 1; }
    virtual void SetColor(Object* target, const std::vector<Color>& colors) const = 0;
    virtual std::optional<std::vector<Color>> GetColor(Object* target) const = 0;
    virtual std::string GetColorFieldNameByIndex(int) const { return "Color"; }
    virtual void SetGradient(Object*, const Gradient&) const {}
    virtual std::optional<Gradient> GetGradient(Object*) const { return std::nullopt; }
};

class UiImageColorAccess final : public IColorAccess {
public:
    void SetColor(Object* target, const std::vector<Color>& colors) const override;
    std::optional<std::vector<Color>> GetColor(Object* target) const override;
};

class TextMeshColorAccess final : public IColorAccess {
public:
    void SetColor(Object* target, const std::vector<Color>& colors) const override;
    std::optional<std::vector<Color>> GetColor(Object* target) const override;
};

class RichTextColorAccess final : public IColorAccess {
public:
    void SetColor(Object* target, const std::vector<Color>& colors) const override;
    std::optional<std::vector<Color>> GetColor(Object* target) const override;
};

/// Start and end colour, and the whole gradient.
class LineRendererColorAccess final : public IColorAccess {
public:
    bool IsGradientApplicable() const override { return true; }
    int ColorsCount() const override { return 2; }
    void SetColor(Object* target, const std::vector<Color>& colors) const override;
    std::optional<std::vector<Color>> GetColor(Object* target) const override;
    std::string GetColorFieldNameByIndex(int index) const override { return index == 0 ? "StartColor" : "EndColor"; }
    void SetGradient(Object* target, const Gradient& gradient) const override;
    std::optional<Gradient> GetGradient(Object* target) const override;
};

/// A settings asset that gives colour access to kinds without a built-in one.
class SchemeAdapter : public Asset, public IColorAccess {
public:
    static void Describe(TypeBuilder<SchemeAdapter>& type);
    void SetColor(Object*, const std::vector<Color>&) const override {}
    std::optional<std::vector<Color>> GetColor(Object*) const override { return std::nullopt; }
};

/// Colours of a material, one per named property.
class MaterialSchemeAdapter final : public SchemeAdapter {
public:
    std::vector<std::string> shaderProperties;

    static void Describe(TypeBuilder<MaterialSchemeAdapter>& type);
    int ColorsCount() const override { return static_cast<int>(shaderProperties.size()); }
    void SetColor(Object* target, const std::vector<Color>& colors) const override;
    std::optional<std::vector<Color>> GetColor(Object* target) const override;
    std::string GetColorFieldNameByIndex(int index) const override;
};

/// Marks an object for the schemes of its number.
class ColorSchemeTargetMarker final : public Component {
public:
    Ref<Component> target;
    int id = 0;

    static void Describe(TypeBuilder<ColorSchemeTargetMarker>& type);
    Component* Target() const { return target; }
    int Id() const { return id; }
};

class ColorScheme {
public:
    std::string schemeName;
    SchemeType schemeType = SchemeType::None;
    /// The coloured object when `targetId` is 0: a material, or a component of the same scene.
    std::shared_ptr<Material> targetMaterial;
    Ref<Component> targetComponent;
    /// 0: the target above; otherwise the number of the markers to colour.
    int targetId = 0;
    std::shared_ptr<SchemeAdapter> schemeAdapter;
    std::vector<std::shared_ptr<ColorSchemePreset>> colorSchemes;
    int schemeId = -1;
    /// The colours from before the first application; not saved.
    std::shared_ptr<ColorSchemePreset> originalPreset;

    ColorScheme() = default;
    /// Notes the new scheme in the log.
    ColorScheme(std::string name, int number);
    static void Describe(TypeBuilder<ColorScheme>& type);

    std::vector<std::shared_ptr<ColorSchemePreset>>& Presets() { return colorSchemes; }
    Object* Target() const;
    /// A material target decides a kind of None.
    SchemeType GetSchemeType();
    /// The built-in access of the kind, else the adapter; may be null.
    const IColorAccess* ColorAccess();
    bool IsNeedDrawSchemeAdapter();
    bool IsNeedDrawGradient();

    void Apply(const ColorSchemePreset& preset);
    void RevertChanges();

private:
    std::vector<Object*> Targets() const;
};

/// The older editor's schemes, a settings asset at the top of the resources.
class ColorSchemeStorage final : public AssetSingleton<ColorSchemeStorage> {
public:
    std::vector<std::shared_ptr<ColorScheme>> schemes;

    static void Describe(TypeBuilder<ColorSchemeStorage>& type);
    std::vector<std::shared_ptr<ColorScheme>>& Schemes() { return schemes; }
    /// -1 without schemes.
    int GetMaxSchemeId() const;
};

} // namespace yard::v1

namespace yard::ShaderUtils {

/// Column i shows the gradient at i / width.
std::shared_ptr<Texture> GenerateTextureFromGradient(const Gradient& gradient, int width, int height);

} // namespace yard::ShaderUtils
