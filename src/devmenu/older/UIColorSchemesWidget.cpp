/*
 * Runs a colour editor in which three dropdowns narrow the choice from a scheme to a preset to one
 * colour, and a picker changes that colour. Init fills the scheme list and subscribes the
 * handlers, and the first OnFrame after it selects the first entries. The handlers keep the choice
 * in the shared _current fields, and choosing a scheme or a preset applies that preset to the
 * scheme. A picked colour comes back through OnColorChanged, which reads those fields to know
 * where to write it. The component at the end starts the older menu with a TestCanvas.
 */
#include "devmenu/older/UIColorSchemesWidget.h"

#include "devmenu/older/OlderViews.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"

namespace yard {

void UIColorSchemesWidget::Describe(TypeBuilder<UIColorSchemesWidget>& type) {
    type.Field("schemesList", &UIColorSchemesWidget::schemesList);
    type.Field("presetsList", &UIColorSchemesWidget::presetsList);
    type.Field("propertiesList", &UIColorSchemesWidget::propertiesList);
    type.Field("colorWidget", &UIColorSchemesWidget::colorWidget);
    type.Field("revertButton", &UIColorSchemesWidget::revertButton);
    type.Field("gradientImage", &UIColorSchemesWidget::gradientImage);
}

void UIColorSchemesWidget::Init(std::function<void(Color, int)> onColorChanged) {
    auto& schemes = v1::ColorSchemeStorage::Instance().Schemes();
    // With no scheme the method returns before anything is subscribed, and _initialised stays
    // false, so OnFrame never selects an entry.
    if (schemes.empty()) {
        Owner().SetActive(false);
        return;
    }
    for (Dropdown* list : {schemesList.Get(), presetsList.Get(), propertiesList.Get()}) list->SetOptions({});
    schemesList->changed += {this, &UIColorSchemesWidget::OnSchemeChanged};
    presetsList->changed += {this, &UIColorSchemesWidget::OnPresetChanged};
    propertiesList->changed += {this, &UIColorSchemesWidget::OnPropertyChanged};
    revertButton->clicked += {this, &UIColorSchemesWidget::Revert};
    std::vector<std::string> names;
    for (const auto& scheme : schemes) names.push_back(scheme->schemeName);
    schemesList->SetOptions(names);
    _onColorChangedCallback = std::move(onColorChanged);
    colorWidget->Init("", Color::White(), [this](Color color) { OnColorChanged(color); });
    _initialised = true;
}

void UIColorSchemesWidget::OnFrame() {
    // The picker settles during its first frame; only then are the first scheme's colours shown.
    if (!_initialised || _hackPickerTrigger) return;
    // Set before the handlers run, so the initial selection happens once and later frames cannot
    // undo the user's choice.
    _hackPickerTrigger = true;
    OnSchemeChanged(0);
    if (_currentScheme && !_currentScheme->Presets().empty()) {
        OnPresetChanged(0);
        OnPropertyChanged(0);
    }
}

void UIColorSchemesWidget::OnDestroy() {
    // Each reference is tested because a control may be gone before this widget is.
    if (schemesList) schemesList->changed.RemoveOwner(this);
    if (presetsList) presetsList->changed.RemoveOwner(this);
    if (propertiesList) propertiesList->changed.RemoveOwner(this);
    if (revertButton) revertButton->clicked.RemoveOwner(this);
}

void UIColorSchemesWidget::OnSchemeChanged(int index) {
    _currentScheme = v1::ColorSchemeStorage::Instance().Schemes().at(static_cast<std::size_t>(index));
    // Has to come before the preset test: until it runs, _currentPreset still belongs to the
    // previously chosen scheme.
    SetUpControls();
    if (!_currentPreset) return;
    _currentScheme->Apply(*_currentPreset);
    ShowGradient();
}

void UIColorSchemesWidget::SetUpControls() {
    const auto& presets = _currentScheme->Presets();
    std::vector<std::string> aliases;
    for (const auto& preset : presets) aliases.push_back(preset->PresetAlias);
    presetsList->SetOptions(aliases);
    if (presets.empty()) {
        _currentPreset = nullptr;
        // -1 stands for no selected colour; OnColorChanged tests for it before using the field as
        // an index.
        _currentAdapterProperty = -1;
        presetsList->Owner().SetActive(false);
    } else {
        _currentPreset = presets.front();
        // A single preset leaves nothing to choose, so the list appears from two presets on.
        presetsList->Owner().SetActive(presets.size() >= 2);
    }
    const v1::IColorAccess* access = _currentScheme->ColorAccess();
    if (access && _currentPreset && access->ColorsCount() >= 1) {
        std::vector<std::string> names;
        for (int i = 0; i < access->ColorsCount(); ++i) names.push_back(access->GetColorFieldNameByIndex(i));
        propertiesList->SetOptions(names);
        propertiesList->Owner().SetActive(true);
        propertiesList->SetValueQuietly(0);
    } else {
        propertiesList->Owner().SetActive(false);
    }
    if (gradientImage) gradientImage->Owner().SetActive(access && access->IsGradientApplicable());
}

void UIColorSchemesWidget::ShowGradient() const {
    const v1::IColorAccess* access = _currentScheme->ColorAccess();
    if (!gradientImage || !access || !access->IsGradientApplicable() || !_currentPreset) return;
    gradientImage->texture =
        ShaderUtils::GenerateTextureFromGradient(_currentPreset->gradient, kGradientWidth, kGradientHeight);
}

void UIColorSchemesWidget::OnPresetChanged(int index) {
    _currentPreset = _currentScheme->Presets().at(static_cast<std::size_t>(index));
    propertiesList->SetValueQuietly(0);
    _currentScheme->Apply(*_currentPreset);
    // Called directly so that the label and the picker follow the new preset's first colour.
    OnPropertyChanged(0);
}

// The same index picks the field name and the entry in Colors, so both must keep the same order.
void UIColorSchemesWidget::OnPropertyChanged(int index) {
    _currentAdapterProperty = index;
    const v1::IColorAccess* access = _currentScheme ? _currentScheme->ColorAccess() : nullptr;
    colorWidget->SetLabelText(access ? access->GetColorFieldNameByIndex(index) : std::string());
    if (_currentPreset) colorWidget->SetCurrentColor(_currentPreset->Colors.at(static_cast<std::size_t>(index)));
}

void UIColorSchemesWidget::OnColorChanged(Color color) {
    if (!_currentScheme) return;
    // The callback runs first, so it hears of the colour even when there is no preset to store it
    // in.
    if (_onColorChangedCallback) _onColorChangedCallback(color, _currentScheme->schemeId);
    if (!_currentPreset || _currentAdapterProperty == -1) return;
    // The preset is shared with the scheme, so this edits the scheme's own preset and the colour
    // is still there when the preset is chosen again.
    _currentPreset->Colors.at(static_cast<std::size_t>(_currentAdapterProperty)) = color;
    _currentScheme->Apply(*_currentPreset);
}

void UIColorSchemesWidget::Revert() {
    if (_currentScheme) _currentScheme->RevertChanges();
}

void ColorSchemeTestMain::Describe(TypeBuilder<ColorSchemeTestMain>&) {}

void ColorSchemeTestMain::OnStart() {
    // The component owns the content, because Initialize is handed a reference to it and not the
    // pointer.
    _content = std::make_unique<TestCanvas>();
    DevMenuManager::Initialize(*_content);
}

} // namespace yard
