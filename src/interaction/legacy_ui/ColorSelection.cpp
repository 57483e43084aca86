/*
 * Runs the colour dialog around one hue, saturation and value triple. Open fills the triple from a
 * colour; after that, pointer drags in the two boxes or a typed hex code change it. OnFrame moves
 * the handles and rebuilds the current colour and the preview from it. Event emitters on the boxes
 * merely set the drag flags, and the frame update does the tracking. Apply and Cancel both end in
 * Close, which also gives back the dialog's place in the count of open dialogs kept by TextField.
 */
#include "interaction/legacy_ui/ColorSelection.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "interaction/legacy_ui/EventComponents.h"
#include "interaction/legacy_ui/TextField.h"

namespace yard {

namespace {

/// The pointer in the box's own frame, from its top left corner (x right, y up, so y is 0 or below), kept inside.
Vec2 PointerInBox(const RectTransform& box) {
    // The screen rectangle has its origin at the bottom left, so the top edge is y + height. For a
    // box 200 by 100 at (10, 20), a pointer at (60, 90) gives (50, -30).
    const Rect rect = box.ScreenRect();
    const Vec2 pointer = Input::MousePosition();
    return {std::clamp(pointer.x - rect.x, 0.0f, rect.width),
            std::clamp(pointer.y - (rect.y + rect.height), -rect.height, 0.0f)};
}

// The absolute value is needed because offsets down from the top edge are negative. A box without
// size gives 0 instead of a division by zero.
float Ratio(float part, float whole) {
    return whole > 0 ? std::abs(part / whole) : 0;
}

} // namespace

void ColorSelection::Describe(TypeBuilder<ColorSelection>& type) {
    type.Field("CurrentColor", &ColorSelection::currentColor);
    type.Field("Title", &ColorSelection::title);
    type.Field("Description", &ColorSelection::description);
    type.Field("SaturationValueBox", &ColorSelection::saturationValueBox);
    type.Field("SaturationValueBoxDrag", &ColorSelection::saturationValueBoxDrag);
    type.Field("HueBox", &ColorSelection::hueBox);
    type.Field("HueBoxDrag", &ColorSelection::hueBoxDrag);
    type.Field("SaturationValueImage", &ColorSelection::saturationValueImage);
    type.Field("HexCodeInput", &ColorSelection::hexCodeInput);
    type.Field("PreviewBox", &ColorSelection::previewBox);
    type.Method("Apply", &ColorSelection::Apply);
    type.Method("Cancel", &ColorSelection::Cancel);
    type.Method("Close", &ColorSelection::Close);
}

void ColorSelection::OnCreate() {
    instance = this;
    _hsv = currentColor.ToHsv();
    const auto watch = [this](const Ref<RectTransform>& box, bool ColorSelection::*flag) {
        if (!box) return;
        auto* emitter = box->Owner().GetComponent<UiEventEmitter>();
        if (!emitter) emitter = &box->Owner().AddComponent<UiEventEmitter>();
        // The emitters belong to other objects that may outlive the dialog, so the listeners hold
        // a checked reference and do nothing once it is gone.
        const Ref<ColorSelection> self = this;
        emitter->mouseDown.listeners += [self, flag] {
            if (self) self.Get()->*flag = true;
        };
        emitter->mouseUp.listeners += [self, flag] {
            if (self) self.Get()->*flag = false;
        };
    };
    watch(saturationValueBox, &ColorSelection::_draggingSaturationValue);
    watch(hueBox, &ColorSelection::_draggingHue);
    if (hexCodeInput) {
        hexCodeInput->changed += [self = Ref<ColorSelection>(this)](const std::string& text) {
            if (self) self->ReadHexText(text);
        };
    }
}

void ColorSelection::OnStart() {
    // An Open that came before the first start must not be undone here.
    if (!_isOpen) Owner().SetActive(false);
}

void ColorSelection::Open(Color initial) {
    if (_isOpen) return;
    _isOpen = true;
    currentColor = initial.WithAlpha(1);
    _hsv = currentColor.ToHsv();
    Owner().SetActive(true);
    WriteHexText();
    ++TextField::OpenDialogboxCount();
}

// Listeners run while the dialog still counts as open, so an Open called from one of them is
// ignored. Cancel closes first, so its listeners can open the dialog again.
void ColorSelection::Apply() {
    onApply(currentColor);
    Close();
}

void ColorSelection::Cancel() {
    Close();
    onCancel();
}

void ColorSelection::Close() {
    // Apply, Cancel and OnDestroy all lead here, perhaps one after another. The guard lets the
    // shared count drop once for each Open.
    if (!_isOpen) return;
    _isOpen = false;
    // A mouse-up may not arrive once the dialog is hidden, and a flag left set would make the next
    // opening start in a drag.
    _draggingSaturationValue = false;
    _draggingHue = false;
    Owner().SetActive(false);
    --TextField::OpenDialogboxCount();
}

void ColorSelection::OnFrame() {
    float& hue = _hsv.x;
    float& saturation = _hsv.y;
    float& value = _hsv.z;
    if (saturationValueImage && saturationValueImage->material) {
        saturationValueImage->material->SetFloat("_Hue", hue);
    } else if (saturationValueImage) {
        // Without the hue shader the box is a plain picture under the fades, tinted to the pure hue.
        saturationValueImage->color = Color::FromHsv(hue, 1, 1);
    }

    if (saturationValueBox && saturationValueBoxDrag) {
        const Vec2 size = saturationValueBox->Size();
        if (_draggingSaturationValue) {
            const Vec2 handle = PointerInBox(*saturationValueBox);
            saturationValueBoxDrag->SetAnchoredPosition(handle);
            // Saturation grows to the right and value grows upwards: the handle at (50, -30) in a
            // 200 by 100 box gives saturation 0.25 and value 0.7.
            saturation = Ratio(handle.x, size.x);
            value = 1 - Ratio(handle.y, size.y);
            WriteHexText();
        } else {
            // The inverse of the mapping above, so the handle follows colours that came from Open
            // or the hex field.
            saturationValueBoxDrag->SetAnchoredPosition({size.x * saturation, -size.y * (1 - value)});
        }
    }
    if (hueBox && hueBoxDrag) {
        const Vec2 size = hueBox->Size();
        const Vec2 at = hueBoxDrag->AnchoredPosition();
        if (_draggingHue) {
            const float y = PointerInBox(*hueBox).y;
            hueBoxDrag->SetAnchoredPosition({at.x, y});
            // Hue is 1 at the top edge and 0 at the bottom.
            hue = 1 - Ratio(y, size.y);
            WriteHexText();
        } else {
            hueBoxDrag->SetAnchoredPosition({at.x, -size.y * (1 - hue)});
        }
    }

    // The colour is rebuilt from the triple in every frame, so a value written to currentColor
    // alone does not last; _hsv has to change with it.
    currentColor = Color::FromHsv(hue, saturation, value).WithAlpha(1);
    if (previewBox) previewBox->color = currentColor;
}

void ColorSelection::WriteHexText() {
    if (!hexCodeInput) return;
    // Taken from the triple because, during a drag, currentColor is still that of the previous
    // frame at this point.
    const Color shown = Color::FromHsv(_hsv.x, _hsv.y, _hsv.z);
    hexCodeInput->SetTextQuietly("#" + shown.ToHex());
}

void ColorSelection::ReadHexText(const std::string& text) {
    const std::string code = text.starts_with('#') ? text : "#" + text;
    // Seven characters are the "#" and six digits. Other lengths, such as a half-typed code, are
    // ignored and leave the colour as it was.
    const std::optional<Color> parsed = code.size() == 7 ? Color::Parse(code) : std::nullopt;
    if (!parsed) return;
    currentColor = parsed->WithAlpha(1);
    _hsv = currentColor.ToHsv();
}

} // namespace yard
