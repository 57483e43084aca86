#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "framework/singletons/AssetSingleton.h"

namespace yard {
class Material;
}

/// Named sets of colours for groups of scene elements, each with presets of which one is in effect. Listeners on the
/// coloured objects and the materials named in the settings asset follow every change at once.
namespace yard::schemes {

enum class TargetTypes { MaterialSet, LineRenderer, TrailRenderer, SpriteRenderer, UiGraphic };
void Describe(EnumBuilder<TargetTypes>& type);

class ColorScheme;

/// One material and the names of its colour properties: entry i is colour parameter i of the set.
struct MaterialAdapter {
    std::shared_ptr<Material> material;
    std::vector<std::string> shaderParams;

    static void Describe(TypeBuilder<MaterialAdapter>& type);
};

/// Materials coloured together.
struct MaterialSet {
    std::vector<MaterialAdapter> adapters;
    /// One name per colour parameter; an empty one stands for the first material's own property name.
    std::vector<std::string> displayParams;

    static void Describe(TypeBuilder<MaterialSet>& type);

    std::vector<std::string> DisplayNames() const;
    std::vector<std::shared_ptr<Material>> Materials() const;
    /// Brings the parameter count to the largest property count of the adapters, keeping the presets complete.
    void RecalculateDisplayParams(ColorScheme& scheme, const struct Target& target);
};

/// A group of elements that a scheme colours.
struct Target {
    static constexpr char IdClue = '.';
    static constexpr std::array<const char*, 2> TrailParams{"startColor", "endColor"};
    static constexpr std::array<const char*, 1> SpriteParams{"color"};

    std::string displayName;
    std::string id;
    TargetTypes type = TargetTypes::LineRenderer;
    MaterialSet materialSet;

    /// A new id.
    Target();
    static void Describe(TypeBuilder<Target>& type);

    /// The names of the colour parameters.
    std::vector<std::string> ShaderParams() const;
    /// "<target id>.<index>"; none for a negative index.
    std::optional<std::string> GetColorId(int index) const;
    /// None for a name that is not a parameter.
    std::optional<std::string> GetColorId(std::string_view name) const;
    /// The part before the first full stop.
    static std::string ColorIdToTargetId(std::string_view colorId);
};

/// One colour for every parameter of every target of a scheme.
class ColorSchemePreset {
public:
    std::string displayName;
    std::string id;
    OrderedMap<std::string, Color> colors;
    /// Carry `colors` through the asset's JSON.
    std::vector<std::string> colorKeys;
    std::vector<Color> colorVals;

    /// A new id.
    ColorSchemePreset();
    static void Describe(TypeBuilder<ColorSchemePreset>& type);

    /// Throws std::out_of_range for an id the preset lacks.
    Color GetColor(const std::string& colorId) const;
    /// Adds the id when it is missing.
    void SetColor(const std::string& colorId, Color color);
    void OnBeforeSerialize();
    void OnAfterDeserialize();
};

class ColorScheme {
public:
    std::string displayName;
    std::string id;
    std::vector<std::shared_ptr<Target>> targets;
    std::vector<std::shared_ptr<ColorSchemePreset>> presets;
    int activePreset = 0;

    /// A new id.
    explicit ColorScheme(std::string name = {});
    static void Describe(TypeBuilder<ColorScheme>& type);

    /// White for everything.
    void AddPreset();
    /// Throws std::out_of_range. The active index falls back to 0 when it passes the end.
    void RemovePreset(int index);
    /// Throws std::invalid_argument when one of its colour ids is already there.
    void AddTarget(const std::shared_ptr<Target>& target);
    void RemoveTarget(const std::shared_ptr<Target>& target);
    /// After the target's parameter list grew by one, or shrank by one.
    void AddParamToTarget(const Target& target);
    void RemoveParamFromTarget(const Target& target);
    /// Null when there is none of that id.
    std::shared_ptr<Target> GetTarget(std::string_view targetId) const;
    /// In the active preset; throws without presets or for a missing id.
    Color GetColor(const std::string& colorId) const;
    /// Only a real change of the active preset recolours the scene.
    void SetColor(ColorSchemePreset& preset, const std::string& colorId, Color color);
    void SetColor(ColorSchemePreset& preset, const Target& target, int parameter, Color color);
    /// Throws std::out_of_range for an index outside the presets.
    void SetActivePreset(int index);
};

/// The schemes, a settings asset at "ColorSchemeManager".
class ColorSchemeManager final : public Asset {
public:
    static constexpr const char* ResourcePath = "ColorSchemeManager";

    std::vector<std::shared_ptr<ColorScheme>> colorSchemes;

    static void Describe(TypeBuilder<ColorSchemeManager>& type);

    /// Raised with the scheme and the id of the changed target.
    static Event<const ColorScheme&, const std::string&>& OnColorChanged();
    static Event<const ColorScheme&>& OnPresetChanged();

    /// Loaded once; null when there is no such asset.
    static ColorSchemeManager* Instance();
    /// Null when the asset is missing or no scheme has that id.
    static std::shared_ptr<ColorScheme> GetScheme(std::string_view schemeId);
    /// Recolour the materials, then tell the listeners; nothing without the asset.
    static void PresetChanged(const ColorScheme& scheme);
    static void ColorChanged(const ColorScheme& scheme, const std::string& targetId);

private:
    void OnLoaded() override;
    /// For the material targets of that id, or all of them when it is empty.
    static void ApplyMaterials(const ColorScheme& scheme, const std::string& targetId);
};

/// Takes the colours of one target of a scheme onto its object's line, trail, sprite or interface graphic.
class ColorSchemeListener final : public Component {
public:
    std::string colorSchemeId;
    std::string schemeTargetId;

    static void Describe(TypeBuilder<ColorSchemeListener>& type);

    void Apply(const ColorScheme& scheme);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnPresetChanged(const ColorScheme& scheme);
    void OnColorChanged(const ColorScheme& scheme, const std::string& targetId);
};

} // namespace yard::schemes
