/*
 * Declares the editor's view, which ties four dropdowns and a colour widget to one current scheme,
 * preset, target and parameter. Init must run first, since it makes the copies and the models that
 * the handlers share.
 */
#pragma once

#include <memory>
#include <vector>

#include "devmenu/schemes/ColorScheme.h"
#include "devmenu/schemes/ColorSchemeModel.h"
#include "devmenu/widgets/WidgetViews.h"

namespace yard {

/// Edits working copies of the schemes: switching a preset or a colour recolours the scene, while the asset itself
/// keeps its colours for the revert control.
class ColorSchemeView final : public WidgetView {
public:
    // The views may be unset; the models are created and linked without them.
    Ref<DropdownView> schemesList;
    Ref<DropdownView> presetsList;
    Ref<DropdownView> targetsList;
    Ref<DropdownView> propertiesList;
    Ref<ColorView> colorWidget;
    Ref<Button> revertButton;

    static void Describe(TypeBuilder<ColorSchemeView>& type);
    void Init(const std::shared_ptr<WidgetModel>& model) override;

    // Changes to colours should go through ColorScheme::SetColor, or the scene will not follow.
    std::vector<std::shared_ptr<schemes::ColorScheme>>& ColorSchemes() { return _colorSchemes; }
    // This and the list models below are null until Init has found at least one scheme.
    const std::shared_ptr<ColorModel>& ColorWidgetModel() const { return _colorWidgetModel; }
    const std::shared_ptr<DropdownModel>& PresetsModel() const { return _presetsModel; }
    const std::shared_ptr<DropdownModel>& TargetsModel() const { return _targetsModel; }
    const std::shared_ptr<DropdownModel>& PropertiesModel() const { return _propertiesModel; }

    void SelectScheme(int index);

private:
    void OnPresetChanged(int index);
    void OnTargetChanged(int index);
    void OnParameterChanged(int index);
    void OnColorChanged(Color color);
    // Does nothing until a scheme, preset, target and valid parameter are all chosen.
    void RefreshColor();

    bool _isInitialized = false;
    std::shared_ptr<schemes::ColorScheme> _currentScheme;
    std::shared_ptr<schemes::ColorSchemePreset> _currentPreset;
    std::shared_ptr<schemes::Target> _currentTarget;
    // -1 until a parameter has been chosen.
    int _currentParameterIndex = -1;
    std::shared_ptr<ColorModel> _colorWidgetModel;
    // Null when there is just one scheme.
    std::shared_ptr<DropdownModel> _schemesModel;
    std::shared_ptr<DropdownModel> _presetsModel;
    std::shared_ptr<DropdownModel> _targetsModel;
    std::shared_ptr<DropdownModel> _propertiesModel;
    std::shared_ptr<ColorSchemeModel> _colorSchemeModel;
    // In the asset's order, which the scheme dropdown's indices rely on.
    std::vector<std::shared_ptr<schemes::ColorScheme>> _colorSchemes;
};

} // namespace yard
