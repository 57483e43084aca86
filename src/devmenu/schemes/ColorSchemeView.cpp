/*
 * Lets the user narrow down to one colour by scheme, preset, target and parameter, and edit it on
 * copies held by the view. A choice runs downwards: a scheme selects a preset and a target, a
 * target selects a parameter, and the preset and parameter handlers both end in RefreshColor,
 * which loads the colour widget. An edit runs the other way, from the colour widget through
 * OnColorChanged into the current preset. The model holds no colours itself: it writes the view's
 * copies as JSON and applies saved colours to them, so the view must have made its copies before
 * saved data arrives.
 */
#include "devmenu/schemes/ColorSchemeView.h"

#include "devmenu/menu/Labels.h"
#include "devmenu/widgets/WidgetJson.h"
#include "engine/core/Json.h"
#include "engine/widgets/Button.h"

namespace yard {

using schemes::ColorScheme;
using schemes::ColorSchemeManager;
using schemes::ColorSchemePreset;

// Model --------------------------------------------------------------------------------------------------------------

ColorSchemeModel::ColorSchemeModel() {
    id = "color_scheme_model";
}

// Points at the view's own list, so it shows later edits and is valid only as long as the view.
const std::vector<std::shared_ptr<ColorScheme>>* ColorSchemeModel::ColorSchemes() const {
    auto* view = ViewAs<ColorSchemeView>();
    return view ? &view->ColorSchemes() : nullptr;
}

// Writes the whole colour map of each preset, changed or not; the active preset and the display
// names are left out.
void ColorSchemeModel::WriteJson(Json& json) const {
    json = Json::object();
    // Indexing creates the key with a null value, which stays there when no view exists.
    // PopulateData passes over a null because it is not an array.
    Json& schemes = json["ColorSchemes"];
    const auto* copies = ColorSchemes();
    if (!copies) return;
    schemes = Json::array();
    for (const auto& scheme : *copies) {
        Json presets = Json::array();
        for (const auto& preset : scheme->presets) {
            Json colors = Json::object();
            for (const auto& [colorId, color] : preset->colors) widget_json::WriteColor(colors[colorId], color);
            presets.push_back({{"id", preset->id}, {"colors", std::move(colors)}});
        }
        schemes.push_back({{"id", scheme->id}, {"presets", std::move(presets)}});
    }
}

// Entries are applied one by one, so those before an unknown scheme id have already taken effect
// when it throws.
void ColorSchemeModel::PopulateData(const Json& colorSchemes) {
    auto* view = ViewAs<ColorSchemeView>();
    if (!view || !colorSchemes.is_array()) return;
    for (const Json& saved : colorSchemes) {
        if (saved.is_null()) continue;
        const auto& id = saved.at("id").get_ref<const std::string&>();
        auto& copies = view->ColorSchemes();
        const auto copy = std::ranges::find_if(copies, [&](const auto& scheme) { return scheme->id == id; });
        if (copy == copies.end()) throw std::out_of_range("No colour scheme has the id \"" + id + "\"");
        for (const Json& savedPreset : saved.at("presets")) {
            const auto& presetId = savedPreset.at("id").get_ref<const std::string&>();
            const auto& presets = (*copy)->presets;
            const auto preset = std::ranges::find_if(presets, [&](const auto& p) { return p->id == presetId; });
            // Unlike an unknown scheme, a saved preset without a counterpart is skipped.
            if (preset == presets.end()) continue;
            // Goes through the scheme rather than the preset's map, so that a change in the active
            // preset also recolours the scene.
            for (const auto& [colorId, color] : savedPreset.at("colors").items()) {
                (*copy)->SetColor(**preset, colorId, widget_json::ReadColor(color));
            }
        }
    }
}

// View ---------------------------------------------------------------------------------------------------------------

void ColorSchemeView::Describe(TypeBuilder<ColorSchemeView>& type) {
    type.Base<WidgetView>();
    type.Field("schemesList", &ColorSchemeView::schemesList);
    type.Field("presetsList", &ColorSchemeView::presetsList);
    type.Field("targetsList", &ColorSchemeView::targetsList);
    type.Field("propertiesList", &ColorSchemeView::propertiesList);
    type.Field("colorWidget", &ColorSchemeView::colorWidget);
    type.Field("revertButton", &ColorSchemeView::revertButton);
}

namespace {

// Starts with nothing chosen (-1). The view may be null, and the model is still returned. Callers
// attach their handlers afterwards, so this set-up does not reach them.
std::shared_ptr<DropdownModel> MakeList(const char* label, DropdownView* view) {
    auto model = MakeLabeled<DropdownModel>(label);
    model->SetValue(-1);
    model->widgetInstance = view;
    if (view) view->Init(model);
    return model;
}

// The ids replace the new ones from the constructors, because saved JSON and the asset lookup in
// RefreshColor go by id. Targets are shared with the asset, so a change to one would show in both;
// presets are new objects.
std::shared_ptr<ColorScheme> WorkingCopy(const ColorScheme& original) {
    auto copy = std::make_shared<ColorScheme>(original.displayName);
    copy->id = original.id;
    copy->targets = original.targets;
    for (const auto& preset : original.presets) {
        auto presetCopy = std::make_shared<ColorSchemePreset>();
        presetCopy->displayName = preset->displayName;
        presetCopy->id = preset->id;
        presetCopy->colors = preset->colors;
        copy->presets.push_back(presetCopy);
    }
    // The copy starts on its first preset, whichever one the asset has active.
    copy->activePreset = 0;
    return copy;
}

} // namespace

// Models and handlers come first and the selection last, because selecting runs the handlers,
// which use the colour model and the lists.
void ColorSchemeView::Init(const std::shared_ptr<WidgetModel>& model) {
    _colorSchemeModel = std::dynamic_pointer_cast<ColorSchemeModel>(model);
    const ColorSchemeManager* manager = ColorSchemeManager::Instance();
    // Without schemes the editor hides itself and creates no models; WriteJson then gives an empty
    // array.
    if (!manager || manager->colorSchemes.empty()) {
        Owner().SetActive(false);
        return;
    }
    for (const auto& scheme : manager->colorSchemes) _colorSchemes.push_back(WorkingCopy(*scheme));

    _colorWidgetModel = MakeLabeled<ColorModel>(Labels::Color);
    _colorWidgetModel->SetValue(Color::White());
    _colorWidgetModel->onChange += {this, &ColorSchemeView::OnColorChanged};
    _colorWidgetModel->widgetInstance = colorWidget.Get();
    if (colorWidget) colorWidget->Init(_colorWidgetModel);

    _presetsModel = MakeList(Labels::Preset, presetsList);
    _presetsModel->onIndexChange += {this, &ColorSchemeView::OnPresetChanged};
    _targetsModel = MakeList(Labels::Target, targetsList);
    _targetsModel->onIndexChange += {this, &ColorSchemeView::OnTargetChanged};
    _propertiesModel = MakeList(Labels::Parameter, propertiesList);
    _propertiesModel->onIndexChange += {this, &ColorSchemeView::OnParameterChanged};

    // A single scheme leaves nothing to choose, so its list is hidden and _schemesModel stays
    // null.
    if (_colorSchemes.size() == 1) {
        if (schemesList) schemesList->Owner().SetActive(false);
    } else {
        _schemesModel = MakeLabeled<DropdownModel>(Labels::ColorScheme);
        std::vector<std::string> names;
        // Same order as the copies, so a dropdown index is also an index into _colorSchemes.
        for (const auto& scheme : manager->colorSchemes) names.push_back(scheme->displayName);
        _schemesModel->SetOptions(names);
        _schemesModel->widgetInstance = schemesList.Get();
        if (schemesList) schemesList->Init(_schemesModel);
        _schemesModel->onIndexChange += {this, &ColorSchemeView::SelectScheme};
    }
    // The colour widget has a revert control of its own; this one is for templates that place it apart.
    if (revertButton && colorWidget) revertButton->clicked += {this, [this] { colorWidget->RevertColor(); }};
    // _isInitialized is still false here, so OnColorChanged ignores what this first selection puts
    // into the colour widget.
    SelectScheme(0);
    _isInitialized = true;
}

// The preset is set before the target, whose handlers end in RefreshColor and need the new
// scheme's preset. While the preset is being set, _currentTarget may still belong to the previous
// scheme; RefreshColor stops if the new preset lacks its colour id.
void ColorSchemeView::SelectScheme(int index) {
    _currentScheme = _colorSchemes.at(static_cast<std::size_t>(index));
    std::vector<std::string> presetNames;
    for (const auto& preset : _currentScheme->presets) presetNames.push_back(preset->displayName);
    _presetsModel->SetOptions(presetNames);
    // Through -1, so that the preset's action always runs.
    _presetsModel->SetValue(-1);
    _presetsModel->SetValue(_currentScheme->activePreset);
    std::vector<std::string> targetNames;
    for (const auto& target : _currentScheme->targets) targetNames.push_back(target->displayName);
    _targetsModel->SetOptions(targetNames);
    _targetsModel->SetValue(-1);
    _targetsModel->SetValue(0);
}

// The active index must be set before the refresh, which uses it to find the matching preset in
// the asset.
void ColorSchemeView::OnPresetChanged(int index) {
    _currentPreset = _currentScheme->presets.at(static_cast<std::size_t>(index));
    _currentScheme->SetActivePreset(index);
    RefreshColor();
}

void ColorSchemeView::OnTargetChanged(int index) {
    _currentTarget = _currentScheme->targets.at(static_cast<std::size_t>(index));
    _propertiesModel->SetOptions(_currentTarget->ShaderParams());
    // If parameter 0 was also chosen for the previous target, setting 0 again would be no change
    // and the old target's colour would stay on show.
    _propertiesModel->SetValue(-1);
    _propertiesModel->SetValue(0);
}

void ColorSchemeView::OnParameterChanged(int index) {
    _currentParameterIndex = index;
    RefreshColor();
}

void ColorSchemeView::RefreshColor() {
    if (!_currentScheme || !_currentPreset || !_currentTarget) return;
    // Must come before GetColorId, which gives none for a negative index, while its result is
    // dereferenced unchecked. With two parameters, 0 and 1 pass; -1 and 2 return.
    if (_currentParameterIndex < 0 ||
        _currentParameterIndex >= static_cast<int>(_currentTarget->ShaderParams().size())) {
        return;
    }
    const std::string colorId = *_currentTarget->GetColorId(_currentParameterIndex);
    // GetColor below throws for an id the preset lacks.
    if (!_currentPreset->colors.Find(colorId)) return;
    // The default comes from the asset and the shown value from the copy. Presets are matched by
    // position, as WorkingCopy keeps their order: with preset 1 active, target id "t" and
    // parameter 0, the default is colour "t.0" of the asset's preset 1.
    if (const auto original = ColorSchemeManager::GetScheme(_currentScheme->id)) {
        const auto at = static_cast<std::size_t>(_currentScheme->activePreset);
        if (at < original->presets.size()) {
            if (const Color* color = original->presets[at]->colors.Find(colorId))
                _colorWidgetModel->DefaultColor = *color;
        }
    }
    _colorWidgetModel->SetValue(_currentPreset->GetColor(colorId));
}

// The current preset is also the scheme's active one, as OnPresetChanged sets both, so a real
// change shows in the scene.
void ColorSchemeView::OnColorChanged(Color color) {
    if (!_isInitialized || !_currentScheme || !_currentPreset || !_currentTarget) return;
    _currentScheme->SetColor(*_currentPreset, *_currentTarget, _currentParameterIndex, color);
}

} // namespace yard
