#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace yard {

class Graphic;
class Image;
class InputField;
class Label;
class RectTransform;

/// A dialog that picks an opaque colour by hue, saturation and value, or by its hexadecimal code.
class ColorSelection final : public Component {
public:
    static inline Ref<ColorSelection> instance;

    Color currentColor{1, 0, 0, 1};
    Ref<Label> title, description;
    /// Each box has a UiEventEmitter, and its handle is anchored to its top left corner.
    Ref<RectTransform> saturationValueBox, saturationValueBoxDrag;
    Ref<RectTransform> hueBox, hueBoxDrag;
    /// Its material takes "_Hue"; without a material it is tinted to the hue.
    Ref<Graphic> saturationValueImage;
    Ref<InputField> hexCodeInput;
    Ref<Image> previewBox;

    /// Raised before it closes.
    Event<Color> onApply;
    /// Raised after it has closed.
    Event<> onCancel;

    static void Describe(TypeBuilder<ColorSelection>& type);

    static bool IsOpen() { return instance && instance->_isOpen; }
    /// Ignored while it is open.
    void Open(Color initial = {1, 0, 0, 1});
    void Apply();
    void Cancel();
    void Close();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { Close(); }

    void WriteHexText();
    void ReadHexText(const std::string& text);

    bool _isOpen = false;
    bool _draggingSaturationValue = false;
    bool _draggingHue = false;
    /// Kept apart from the colour, which loses its hue in greys and its saturation in black.
    Vec3 _hsv;
};

} // namespace yard
