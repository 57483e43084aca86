#pragma once

#include <functional>
#include <memory>

#include "devmenu/older/BaseDevContent.h"
#include "devmenu/older/OlderColorScheme.h"

namespace yard {

class Button;
class Dropdown;
class RawImage;
class UIColorWidget;

/// The older menu's colour-scheme editor: picks a scheme, a preset and a colour of it, and shows a line's gradient.
class UIColorSchemesWidget final : public Component {
public:
    static constexpr int kGradientWidth = 256;
    static constexpr int kGradientHeight = 8;

    Ref<Dropdown> schemesList;
    Ref<Dropdown> presetsList;
    Ref<Dropdown> propertiesList;
    Ref<UIColorWidget> colorWidget;
    Ref<Button> revertButton;
    Ref<RawImage> gradientImage;

    static void Describe(TypeBuilder<UIColorSchemesWidget>& type);

    /// Hides the widget when the storage has no scheme.
    void Init(std::function<void(Color, int)> onColorChanged);
    void OnSchemeChanged(int index);
    void OnPresetChanged(int index);
    void OnPropertyChanged(int index);
    void OnColorChanged(Color color);
    void Revert();

    v1::ColorScheme* CurrentScheme() const { return _currentScheme.get(); }
    v1::ColorSchemePreset* CurrentPreset() const { return _currentPreset.get(); }
    int CurrentProperty() const { return _currentAdapterProperty; }

private:
    void OnFrame() override;
    void OnDestroy() override;
    void SetUpControls();
    void ShowGradient() const;

    std::shared_ptr<v1::ColorScheme> _currentScheme;
    std::shared_ptr<v1::ColorSchemePreset> _currentPreset;
    int _currentAdapterProperty = -1;
    std::function<void(Color, int)> _onColorChangedCallback;
    bool _initialised = false;
    bool _hackPickerTrigger = false;
};

/// The content of the colour-scheme test scene: one colour-scheme widget.
class TestCanvas final : public BaseDevContent {
public:
    TestCanvas() { AddColorSchemeWidget(); }
};

/// Builds the older menu with the colour-scheme widget when its scene starts.
class ColorSchemeTestMain final : public Component {
public:
    static void Describe(TypeBuilder<ColorSchemeTestMain>& type);

private:
    void OnStart() override;

    std::unique_ptr<TestCanvas> _content;
};

} // namespace yard
