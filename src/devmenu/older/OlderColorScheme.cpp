/*
 * Recolours materials, images, lines and texts from presets and can put the first colours back. A
 * scheme picks a colour access by its type, collects its targets and writes a preset to each of
 * them through that access. The accesses check the target's class themselves and ignore one that
 * does not fit, including null. The first `Apply` records the colours found before writing, and
 * `RevertChanges` depends on that record. A helper at the end paints a gradient into a texture.
 */
#include "devmenu/older/OlderColorScheme.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace yard::v1 {

namespace {

// Matches the class itself and rejects classes derived from it, unlike the `dynamic_cast` used for
// images, labels and materials. The null test must come first, because `typeid` on a dereferenced
// null pointer throws.
template <class T>
T* ExactKind(Object* target) {
    return target && typeid(*target) == typeid(T) ? static_cast<T*>(target) : nullptr;
}

Color FirstOr(const std::vector<Color>& colors, Color fallback) {
    return colors.empty() ? fallback : colors.front();
}

} // namespace

void Describe(EnumBuilder<SchemeType>& type) {
    type.Names({"None", "Material", "UiImage", "LineRenderer", "TextMesh", "RichText"});
}

void ColorSchemePreset::Describe(TypeBuilder<ColorSchemePreset>& type) {
    type.Field("PresetAlias", &ColorSchemePreset::PresetAlias);
    type.Field("Colors", &ColorSchemePreset::Colors);
    type.Field("Gradient", &ColorSchemePreset::gradient);
    type.Field("IsFolded", &ColorSchemePreset::IsFolded);
}

// Accesses -----------------------------------------------------------------------------------------------------------

void UiImageColorAccess::SetColor(Object* target, const std::vector<Color>& colors) const {
    // An empty colour list makes the image fully clear, whereas the text and line accesses leave
    // their target as it is.
    if (auto* image = dynamic_cast<Image*>(target)) image->color = FirstOr(colors, Color::Clear());
}

std::optional<std::vector<Color>> UiImageColorAccess::GetColor(Object* target) const {
    // A single colour is wrapped in a list so that all accesses share one form. An empty optional
    // means that the target is of the wrong kind, which differs from a list without colours.
    if (auto* image = dynamic_cast<Image*>(target)) return std::vector<Color>{image->color};
    return std::nullopt;
}

void TextMeshColorAccess::SetColor(Object* target, const std::vector<Color>& colors) const {
    if (auto* text = ExactKind<WorldText>(target); text && !colors.empty()) text->color = colors.front();
}

std::optional<std::vector<Color>> TextMeshColorAccess::GetColor(Object* target) const {
    if (auto* text = ExactKind<WorldText>(target)) return std::vector<Color>{text->color};
    return std::nullopt;
}

void RichTextColorAccess::SetColor(Object* target, const std::vector<Color>& colors) const {
    if (auto* label = dynamic_cast<Label*>(target); label && !colors.empty()) label->color = colors.front();
}

std::optional<std::vector<Color>> RichTextColorAccess::GetColor(Object* target) const {
    if (auto* label = dynamic_cast<Label*>(target)) return std::vector<Color>{label->color};
    return std::nullopt;
}

void LineRendererColorAccess::SetColor(Object* target, const std::vector<Color>& colors) const {
    auto* line = ExactKind<LineRenderer>(target);
    if (!line || colors.empty()) return;
    line->SetStartColor(colors[0]);
    // One colour changes only the start of the line, two change both ends, and further ones are
    // ignored.
    if (colors.size() > 1) line->SetEndColor(colors[1]);
}

std::optional<std::vector<Color>> LineRendererColorAccess::GetColor(Object* target) const {
    if (auto* line = ExactKind<LineRenderer>(target)) return std::vector<Color>{line->StartColor(), line->EndColor()};
    return std::nullopt;
}

void LineRendererColorAccess::SetGradient(Object* target, const Gradient& gradient) const {
    if (auto* line = ExactKind<LineRenderer>(target)) line->gradient = gradient;
}

std::optional<Gradient> LineRendererColorAccess::GetGradient(Object* target) const {
    if (auto* line = ExactKind<LineRenderer>(target)) return line->gradient;
    return std::nullopt;
}

void SchemeAdapter::Describe(TypeBuilder<SchemeAdapter>& type) {
    type.Base<Asset>();
}

void MaterialSchemeAdapter::Describe(TypeBuilder<MaterialSchemeAdapter>& type) {
    type.Base<SchemeAdapter>();
    type.Field("shaderProperties", &MaterialSchemeAdapter::shaderProperties);
}

void MaterialSchemeAdapter::SetColor(Object* target, const std::vector<Color>& colors) const {
    auto* material = dynamic_cast<Material*>(target);
    if (!material) return;
    // Colours and shader properties are paired by position, and the shorter list sets the limit:
    // with three properties and two colours, the third property keeps its value.
    const std::size_t count = std::min(shaderProperties.size(), colors.size());
    for (std::size_t i = 0; i < count; ++i) material->SetColor(shaderProperties[i], colors[i]);
}

std::optional<std::vector<Color>> MaterialSchemeAdapter::GetColor(Object* target) const {
    auto* material = dynamic_cast<Material*>(target);
    if (!material) return std::nullopt;
    std::vector<Color> colors;
    // Reads in the same order as `SetColor` writes, so a list taken here can be handed back
    // unchanged. Without properties the result is an empty list, not a missing one.
    for (const std::string& property : shaderProperties) colors.push_back(material->GetColor(property));
    return colors;
}

std::string MaterialSchemeAdapter::GetColorFieldNameByIndex(int index) const {
    // An index outside the list gives an empty string, so the caller needs no range check of its
    // own.
    if (index < 0 || index >= static_cast<int>(shaderProperties.size())) return {};
    return shaderProperties[static_cast<std::size_t>(index)];
}

void ColorSchemeTargetMarker::Describe(TypeBuilder<ColorSchemeTargetMarker>& type) {
    type.Field("target", &ColorSchemeTargetMarker::target);
    type.Field("id", &ColorSchemeTargetMarker::id);
}

// Schemes ------------------------------------------------------------------------------------------------------------

ColorScheme::ColorScheme(std::string name, int number) : schemeName(std::move(name)), schemeId(number) {
    Log::Info("add scheme with {}", number);
}

void ColorScheme::Describe(TypeBuilder<ColorScheme>& type) {
    type.Field("schemeName", &ColorScheme::schemeName);
    type.Field("schemeType", &ColorScheme::schemeType);
    // The described name is `target`, not the member's name; code that looks the field up by name
    // needs this spelling.
    type.Field("target", &ColorScheme::targetMaterial);
    type.Field("targetComponent", &ColorScheme::targetComponent);
    type.Field("targetId", &ColorScheme::targetId);
    type.Field("schemeAdapter", &ColorScheme::schemeAdapter);
    type.Field("colorSchemes", &ColorScheme::colorSchemes);
    type.Field("schemeId", &ColorScheme::schemeId);
}

// A material takes precedence over a component when both are set. The result is null when neither
// is.
Object* ColorScheme::Target() const {
    if (targetMaterial) return targetMaterial.get();
    return targetComponent.Get();
}

// Not a plain getter: an unset type is changed to Material for good once the scheme's own target
// is a material. A type that was set explicitly is never overruled. This is why the methods built
// on it are not const.
SchemeType ColorScheme::GetSchemeType() {
    if (schemeType == SchemeType::None && dynamic_cast<Material*>(Target())) schemeType = SchemeType::Material;
    return schemeType;
}

const IColorAccess* ColorScheme::ColorAccess() {
    // These accesses hold no data about a target, so one of each serves all schemes. The caller
    // gets a borrowed pointer and must not delete it.
    static const UiImageColorAccess image;
    static const TextMeshColorAccess textMesh;
    static const RichTextColorAccess richText;
    static const LineRendererColorAccess line;
    switch (GetSchemeType()) {
        case SchemeType::UiImage: return &image;
        case SchemeType::TextMesh: return &textMesh;
        case SchemeType::RichText: return &richText;
        case SchemeType::LineRenderer: return &line;
        // Both cases use the scheme's adapter, which may be missing; callers have to expect null.
        case SchemeType::None:
        case SchemeType::Material: break;
    }
    return schemeAdapter.get();
}

bool ColorScheme::IsNeedDrawSchemeAdapter() {
    const SchemeType type = GetSchemeType();
    return type != SchemeType::None && type == SchemeType::Material;
}

bool ColorScheme::IsNeedDrawGradient() {
    const IColorAccess* access = ColorAccess();
    // A scheme without an access has no gradient to offer, so null counts as no.
    return access && access->IsGradientApplicable();
}

std::vector<Object*> ColorScheme::Targets() const {
    // Id 0 means that no markers are used. The list then has one entry, which is null if the
    // scheme has no target.
    if (targetId == 0) return {Target()};
    std::vector<Object*> targets;
    // With any other id the scheme's own target is left out, and the list is empty when no marker
    // carries the id.
    for (ColorSchemeTargetMarker* marker : Scenes::FindComponents<ColorSchemeTargetMarker>()) {
        if (marker->Id() == targetId) targets.push_back(marker->Target());
    }
    return targets;
}

void ColorScheme::Apply(const ColorSchemePreset& preset) {
    const IColorAccess* access = ColorAccess();
    if (!access) return;
    const std::vector<Object*> targets = Targets();
    // Recorded once, before the first write. If a red target is made blue and then green, the
    // record still says red. A revert also comes through here and finds the record in place, so it
    // cannot overwrite it.
    if (!originalPreset) {
        // Markers stand in for the target, so the first of them tells what the colours were.
        Object* first = targets.empty() ? nullptr : targets.front();
        originalPreset = std::make_shared<ColorSchemePreset>();
        if (auto colors = access->GetColor(first)) originalPreset->Colors = std::move(*colors);
        if (auto gradient = access->GetGradient(first)) originalPreset->gradient = std::move(*gradient);
    }
    for (Object* target : targets) {
        // Colours go first and the gradient second, because on a line the gradient replaces what
        // the start and end colours have set.
        access->SetColor(target, preset.Colors);
        // A preset without a gradient leaves the one that its colours have just shaped.
        if (!preset.gradient.Empty()) access->SetGradient(target, preset.gradient);
    }
}

void ColorScheme::RevertChanges() {
    // Without recorded colours a revert would only write missing ones.
    if (originalPreset && !originalPreset->Colors.empty()) Apply(*originalPreset);
}

void ColorSchemeStorage::Describe(TypeBuilder<ColorSchemeStorage>& type) {
    type.Base<Asset>();
    type.Field("schemes", &ColorSchemeStorage::schemes);
}

int ColorSchemeStorage::GetMaxSchemeId() const {
    // The result for an empty list; ids 0, 4 and 2 give 4.
    int largest = -1;
    for (const auto& scheme : schemes) largest = std::max(largest, scheme->schemeId);
    return largest;
}

} // namespace yard::v1

namespace yard::ShaderUtils {

std::shared_ptr<Texture> GenerateTextureFromGradient(const Gradient& gradient, int width, int height) {
    auto texture = std::make_shared<Texture>(width, height);
    // With bilinear filtering, a repeating texture would blend the first and last columns at the
    // edges; clamping keeps the two ends of the gradient apart.
    texture->wrap = TextureWrap::Clamp;
    texture->filter = TextureFilter::Bilinear;
    for (int x = 0; x < width; ++x) {
        // The colour depends only on the column, so it is evaluated once and copied down all rows.
        // A width of 4 samples the gradient at 0, 0.25, 0.5 and 0.75. The casts matter, since
        // integer division would give 0 for every column.
        const Color color = gradient.Evaluate(static_cast<float>(x) / static_cast<float>(width));
        for (int y = 0; y < height; ++y) texture->SetPixel(x, y, color);
    }
    return texture;
}

} // namespace yard::ShaderUtils
