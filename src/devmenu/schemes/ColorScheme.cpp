/*
 * Stores colour schemes and pushes their colours to materials and scene components. A scheme has
 * targets, which say what is coloured, and presets, which map colour ids to colours; an id joins a
 * target's id with a parameter index, so edits to targets must keep the presets in step. Changing
 * the active preset, or a colour in it, goes to ColorSchemeManager, which writes the material sets
 * itself and then raises an event. Listeners on scene objects answer that event by reading the
 * colours back from the scheme.
 */
#include "devmenu/schemes/ColorScheme.h"

#include <algorithm>
#include <stdexcept>

#include "devmenu/widgets/WidgetJson.h"
#include "engine/assets/Resources.h"
#include "engine/core/PerRun.h"
#include "engine/io/Identity.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/widgets/Graphic.h"

namespace yard::schemes {

namespace {

constexpr Color kWhite = Color::White();

// The loaded flag is separate from the pointer so that a lookup that found nothing can be told
// from one not yet made.
struct ManagerState {
    bool loaded = false;
    std::shared_ptr<ColorSchemeManager> instance;
    Event<const ColorScheme&, const std::string&> onColorChanged;
    Event<const ColorScheme&> onPresetChanged;
};

// All the manager's static methods reach the cached asset and the two events through here, so they
// share one record.
ManagerState& State() {
    return PerRun<ManagerState>();
}

} // namespace

void Describe(EnumBuilder<TargetTypes>& type) {
    type.Names({"MaterialSet", "LineRenderer", "TrailRenderer", "SpriteRenderer", "UiGraphic"});
}

// Material sets ------------------------------------------------------------------------------------------------------

void MaterialAdapter::Describe(TypeBuilder<MaterialAdapter>& type) {
    type.Field("material", &MaterialAdapter::material);
    type.Field("shaderParams", &MaterialAdapter::shaderParams);
}

void MaterialSet::Describe(TypeBuilder<MaterialSet>& type) {
    type.Field("adapters", &MaterialSet::adapters);
    type.Field("displayParams", &MaterialSet::displayParams);
}

// Gives one name per display parameter. An empty one borrows the first non-empty shader parameter
// at the same index: with display names "" and "Glow" and an adapter listing "_Tint" and "_Glow",
// the result is "_Tint" and "Glow". If no adapter has a name there, the entry stays empty, so the
// indexes still match.
std::vector<std::string> MaterialSet::DisplayNames() const {
    std::vector<std::string> names = displayParams;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].empty()) continue;
        for (const MaterialAdapter& adapter : adapters) {
            if (i < adapter.shaderParams.size() && !adapter.shaderParams[i].empty()) {
                names[i] = adapter.shaderParams[i];
                break;
            }
        }
    }
    return names;
}

// Adapters without a material are skipped, so positions here need not match those in adapters; a
// material used by two adapters appears twice.
std::vector<std::shared_ptr<Material>> MaterialSet::Materials() const {
    std::vector<std::shared_ptr<Material>> materials;
    for (const MaterialAdapter& adapter : adapters) {
        if (adapter.material) materials.push_back(adapter.material);
    }
    return materials;
}

// Brings the number of display parameters to that of the longest adapter and updates the presets
// to match. The target must be the one that holds this set, because the scheme works out the
// colour's index from the target's current parameter count.
void MaterialSet::RecalculateDisplayParams(ColorScheme& scheme, const Target& target) {
    std::size_t count = 0;
    for (const MaterialAdapter& adapter : adapters) count = std::max(count, adapter.shaderParams.size());
    while (displayParams.size() < count) {
        // Must come before the call to the scheme, which takes the last parameter as the new one.
        // Going from two to three, it adds a white colour at index 2.
        displayParams.emplace_back();
        scheme.AddParamToTarget(target);
    }
    while (displayParams.size() > count) {
        // Shrinking also changes the list first: after going from three to two, the new size, 2,
        // is the index of the colour to remove.
        displayParams.pop_back();
        scheme.RemoveParamFromTarget(target);
    }
}

// Targets ------------------------------------------------------------------------------------------------------------

Target::Target() : id(NewGuid()) {}

void Target::Describe(TypeBuilder<Target>& type) {
    type.Field("displayName", &Target::displayName);
    type.Field("id", &Target::id);
    type.Field("type", &Target::type);
    type.Field("materialSet", &Target::materialSet);
}

// The position of a name in this list is the index used in colour ids, so reordering a list would
// attach stored colours to other parameters.
std::vector<std::string> Target::ShaderParams() const {
    switch (type) {
        case TargetTypes::LineRenderer:
        case TargetTypes::TrailRenderer: return {TrailParams.begin(), TrailParams.end()};
        case TargetTypes::SpriteRenderer:
        case TargetTypes::UiGraphic: return {SpriteParams.begin(), SpriteParams.end()};
        case TargetTypes::MaterialSet: return materialSet.DisplayNames();
    }
    // Reached only when type holds a value that is none of the cases above.
    return {};
}

// The index goes into the id and the name does not, so renaming a parameter keeps its colour.
// There is no upper limit here; callers that need one check it themselves.
std::optional<std::string> Target::GetColorId(int index) const {
    if (index < 0) return std::nullopt;
    return id + IdClue + std::to_string(index);
}

std::optional<std::string> Target::GetColorId(std::string_view name) const {
    const auto params = ShaderParams();
    const auto found = std::ranges::find(params, name);
    // With duplicate names the first one wins, so a later parameter of the same name can be
    // reached only by its index.
    if (found == params.end()) return std::nullopt;
    return GetColorId(static_cast<int>(found - params.begin()));
}

// Undoes GetColorId by cutting at the first IdClue, so a target's id must not contain that text
// itself. A string without it comes back whole, since substr accepts npos as a length.
std::string Target::ColorIdToTargetId(std::string_view colorId) {
    return std::string(colorId.substr(0, colorId.find(IdClue)));
}

// Presets ------------------------------------------------------------------------------------------------------------

ColorSchemePreset::ColorSchemePreset() : id(NewGuid()) {}

// The colors map is not described; it is carried by the two parallel lists, which
// OnBeforeSerialize fills and OnAfterDeserialize reads.
void ColorSchemePreset::Describe(TypeBuilder<ColorSchemePreset>& type) {
    type.Field("displayName", &ColorSchemePreset::displayName);
    type.Field("id", &ColorSchemePreset::id);
    type.Field("colorKeys", &ColorSchemePreset::colorKeys);
    type.Field("colorVals", &ColorSchemePreset::colorVals);
}

Color ColorSchemePreset::GetColor(const std::string& colorId) const {
    const Color* color = colors.Find(colorId);
    // A missing id is an error and not a default colour, so each target parameter needs an entry
    // in every preset that may become active.
    if (!color) throw std::out_of_range("The preset has no colour \"" + colorId + "\"");
    return *color;
}

void ColorSchemePreset::SetColor(const std::string& colorId, Color color) {
    colors.Set(colorId, color);
}

void ColorSchemePreset::OnBeforeSerialize() {
    colorKeys.clear();
    colorVals.clear();
    for (const auto& [key, color] : colors) {
        colorKeys.push_back(key);
        colorVals.push_back(color);
    }
}

void ColorSchemePreset::OnAfterDeserialize() {
    colors = {};
    // Lists of unequal length are read up to the shorter one: three keys with two values give two
    // colours. Starting from an empty map makes it harmless to run this more than once.
    const std::size_t count = std::min(colorKeys.size(), colorVals.size());
    for (std::size_t i = 0; i < count; ++i) colors.Set(colorKeys[i], colorVals[i]);
}

// Schemes ------------------------------------------------------------------------------------------------------------

ColorScheme::ColorScheme(std::string name) : displayName(std::move(name)), id(NewGuid()) {}

void ColorScheme::Describe(TypeBuilder<ColorScheme>& type) {
    type.Field("displayName", &ColorScheme::displayName);
    type.Field("id", &ColorScheme::id);
    type.Field("targets", &ColorScheme::targets);
    type.Field("presets", &ColorScheme::presets);
    type.Field("activePreset", &ColorScheme::activePreset);
}

// Gives the new preset a white entry for each parameter of each target, which keeps GetColor from
// throwing once the preset is active. It does not become the active one here.
void ColorScheme::AddPreset() {
    auto preset = std::make_shared<ColorSchemePreset>();
    for (const auto& target : targets) {
        for (std::size_t i = 0; i < target->ShaderParams().size(); ++i) {
            preset->SetColor(*target->GetColorId(static_cast<int>(i)), kWhite);
        }
    }
    presets.push_back(preset);
}

void ColorScheme::RemovePreset(int index) {
    if (index < 0 || index >= static_cast<int>(presets.size())) throw std::out_of_range("No preset at that index");
    presets.erase(presets.begin() + index);
    if (activePreset >= static_cast<int>(presets.size())) activePreset = 0;
}

// Existing presets receive the target's colours before the target joins the list, so whoever finds
// the target in the scheme also finds its colours.
void ColorScheme::AddTarget(const std::shared_ptr<Target>& target) {
    const std::size_t count = target->ShaderParams().size();
    for (const auto& preset : presets) {
        for (std::size_t i = 0; i < count; ++i) preset->colors.Add(*target->GetColorId(static_cast<int>(i)), kWhite);
    }
    targets.push_back(target);
}

void ColorScheme::RemoveTarget(const std::shared_ptr<Target>& target) {
    // The ids to remove are worked out from the target's current parameters, so these must not be
    // cleared beforehand.
    const std::size_t count = target->ShaderParams().size();
    for (const auto& preset : presets) {
        for (std::size_t i = 0; i < count; ++i) preset->colors.Remove(*target->GetColorId(static_cast<int>(i)));
    }
    std::erase(targets, target);
}

void ColorScheme::AddParamToTarget(const Target& target) {
    const int last = static_cast<int>(target.ShaderParams().size()) - 1;
    const auto colorId = target.GetColorId(last);
    // A target without parameters gives the index -1, for which there is no id, and nothing is
    // added.
    if (!colorId) return;
    for (const auto& preset : presets) preset->SetColor(*colorId, kWhite);
}

void ColorScheme::RemoveParamFromTarget(const Target& target) {
    // Expects the parameter to be gone from the target already, so the count equals the removed
    // index. It cannot be negative, so the id always exists.
    const auto colorId = target.GetColorId(static_cast<int>(target.ShaderParams().size()));
    for (const auto& preset : presets) preset->colors.Remove(*colorId);
}

std::shared_ptr<Target> ColorScheme::GetTarget(std::string_view targetId) const {
    const auto found = std::ranges::find_if(targets, [&](const auto& target) { return target->id == targetId; });
    return found == targets.end() ? nullptr : *found;
}

Color ColorScheme::GetColor(const std::string& colorId) const {
    // Reads from the active preset; at() throws if the scheme has no presets or the index is out
    // of range.
    return presets.at(static_cast<std::size_t>(activePreset))->GetColor(colorId);
}

void ColorScheme::SetColor(ColorSchemePreset& preset, const std::string& colorId, Color color) {
    // A colour that is nearly the same is dropped before anything is stored or announced, which
    // spares listeners needless work. An id not yet present is always stored.
    if (const Color* present = preset.colors.Find(colorId); present && widget_json::NearlySame(*present, color)) return;
    preset.SetColor(colorId, color);
    // Compares addresses, so the preset must be the scheme's own object: a copy with equal
    // contents, like any inactive preset, is changed without notice.
    const bool active = activePreset >= 0 && activePreset < static_cast<int>(presets.size()) &&
                        presets[static_cast<std::size_t>(activePreset)].get() == &preset;
    if (active) ColorSchemeManager::ColorChanged(*this, Target::ColorIdToTargetId(colorId));
}

void ColorScheme::SetColor(ColorSchemePreset& preset, const Target& target, int parameter, Color color) {
    // An index outside the target's parameters is ignored without an error, so no stray ids enter
    // the preset.
    if (parameter < 0 || parameter >= static_cast<int>(target.ShaderParams().size())) return;
    SetColor(preset, *target.GetColorId(parameter), color);
}

void ColorScheme::SetActivePreset(int index) {
    if (index < 0 || index >= static_cast<int>(presets.size())) throw std::out_of_range("No preset at that index");
    // Must be set before the notice goes out, because materials and listeners read their colours
    // through activePreset.
    activePreset = index;
    ColorSchemeManager::PresetChanged(*this);
}

// Manager ------------------------------------------------------------------------------------------------------------

void ColorSchemeManager::Describe(TypeBuilder<ColorSchemeManager>& type) {
    type.Base<Asset>();
    type.Field("colorSchemes", &ColorSchemeManager::colorSchemes);
}

void ColorSchemeManager::OnLoaded() {
    for (const auto& scheme : colorSchemes) {
        // Rebuilds each preset's colour map from its stored lists, since GetColor looks only in
        // the map.
        for (const auto& preset : scheme->presets) preset->OnAfterDeserialize();
    }
}

// The events live outside the asset, so subscribing works even when no asset was found.
Event<const ColorScheme&, const std::string&>& ColorSchemeManager::OnColorChanged() {
    return State().onColorChanged;
}

Event<const ColorScheme&>& ColorSchemeManager::OnPresetChanged() {
    return State().onPresetChanged;
}

ColorSchemeManager* ColorSchemeManager::Instance() {
    ManagerState& state = State();
    if (!state.loaded) {
        // Set before the lookup, so a failed search is not repeated and later calls keep returning
        // null.
        state.loaded = true;
        state.instance = Resources::Find<ColorSchemeManager>(ResourcePath);
    }
    return state.instance.get();
}

// Null means either that there is no asset or that no scheme has this id; callers cannot tell
// which.
std::shared_ptr<ColorScheme> ColorSchemeManager::GetScheme(std::string_view schemeId) {
    const ColorSchemeManager* manager = Instance();
    if (!manager) return nullptr;
    const auto& schemes = manager->colorSchemes;
    const auto found = std::ranges::find_if(schemes, [&](const auto& scheme) { return scheme->id == schemeId; });
    return found == schemes.end() ? nullptr : *found;
}

void ColorSchemeManager::PresetChanged(const ColorScheme& scheme) {
    if (!Instance()) return;
    // An empty target id selects all material sets. They are written before the event, so
    // listeners run when the materials already have the new colours.
    ApplyMaterials(scheme, {});
    OnPresetChanged()(scheme);
}

void ColorSchemeManager::ColorChanged(const ColorScheme& scheme, const std::string& targetId) {
    if (!Instance()) return;
    ApplyMaterials(scheme, targetId);
    OnColorChanged()(scheme, targetId);
}

// Writes the active preset's colours to the materials of the chosen sets, or of all sets if
// targetId is empty. Targets of other types are left to the listeners.
void ColorSchemeManager::ApplyMaterials(const ColorScheme& scheme, const std::string& targetId) {
    for (const auto& target : scheme.targets) {
        if (target->type != TargetTypes::MaterialSet || (!targetId.empty() && target->id != targetId)) continue;
        const MaterialSet& set = target->materialSet;
        for (std::size_t p = 0; p < set.displayParams.size(); ++p) {
            // Read once per parameter, whether or not an adapter uses it, so an id missing from
            // the active preset throws here.
            const Color color = scheme.GetColor(*target->GetColorId(static_cast<int>(p)));
            for (const MaterialAdapter& adapter : set.adapters) {
                // Adapters may list fewer parameters than the set shows, or leave a name empty to
                // opt out: with lists of one and two names, index 1 reaches only the second
                // material.
                if (adapter.material && p < adapter.shaderParams.size() && !adapter.shaderParams[p].empty()) {
                    adapter.material->SetColor(adapter.shaderParams[p], color);
                }
            }
        }
    }
}

// Listeners ----------------------------------------------------------------------------------------------------------

void ColorSchemeListener::Describe(TypeBuilder<ColorSchemeListener>& type) {
    type.Field("colorSchemeId", &ColorSchemeListener::colorSchemeId);
    type.Field("schemeTargetId", &ColorSchemeListener::schemeTargetId);
}

void ColorSchemeListener::OnStart() {
    // Subscribed even if the scheme is not found below, so a later event with a matching id still
    // reaches this object.
    ColorSchemeManager::OnPresetChanged() += {this, &ColorSchemeListener::OnPresetChanged};
    ColorSchemeManager::OnColorChanged() += {this, &ColorSchemeListener::OnColorChanged};
    // Without the asset or a scheme of that id there is nothing to apply.
    if (const auto scheme = ColorSchemeManager::GetScheme(colorSchemeId)) Apply(*scheme);
}

void ColorSchemeListener::OnDestroy() {
    // The events outlast this component, so its handlers have to be taken off before it goes.
    ColorSchemeManager::OnPresetChanged().RemoveOwner(this);
    ColorSchemeManager::OnColorChanged().RemoveOwner(this);
}

void ColorSchemeListener::OnPresetChanged(const ColorScheme& scheme) {
    if (scheme.id == colorSchemeId) Apply(scheme);
}

void ColorSchemeListener::OnColorChanged(const ColorScheme& scheme, const std::string& targetId) {
    // Reacts to its own target only; a preset change, which affects all targets, is matched by the
    // scheme alone.
    if (scheme.id == colorSchemeId && targetId == schemeTargetId) Apply(scheme);
}

void ColorSchemeListener::Apply(const ColorScheme& scheme) {
    const auto target = scheme.GetTarget(schemeTargetId);
    if (!target) return;
    // The id is used without a test, so each name asked for below must be among the parameters
    // that ShaderParams returns for that type.
    const auto colorOf = [&](const char* name) { return scheme.GetColor(*target->GetColorId(std::string_view(name))); };
    switch (target->type) {
        case TargetTypes::LineRenderer:
            if (auto* line = GetComponent<LineRenderer>())
                line->gradient = Gradient(colorOf("startColor"), colorOf("endColor"));
            break;
        case TargetTypes::TrailRenderer:
            if (auto* trail = GetComponent<TrailRenderer>()) {
                trail->gradient = Gradient(colorOf("startColor"), colorOf("endColor"));
            }
            break;
        case TargetTypes::SpriteRenderer:
            // An object without the matching component is left alone, and its colour is then not
            // looked up either.
            if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color = colorOf("color");
            break;
        case TargetTypes::UiGraphic:
            if (auto* graphic = GetComponent<Graphic>()) graphic->color = colorOf("color");
            break;
        // Nothing to do here, since the manager writes material sets itself before it raises the
        // event.
        case TargetTypes::MaterialSet: break;
    }
}

} // namespace yard::schemes
