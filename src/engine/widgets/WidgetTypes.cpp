/*
 * Adds the interface's component types to the type registry in one call, grouped as foundations,
 * drawn elements, layout and controls.
 */
#include "engine/widgets/WidgetTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ColorPicker.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/PointerTrigger.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiEventSystem.h"

namespace yard {

// A new widget needs both its header above and a place in one of these lists. The shared bases
// UiComponent and Control are not listed, only types built on them or beside them.
void RegisterWidgetTypes(TypeRegistry& registry) {
    registry.Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, ClipRect, UiEventSystem, PointerTrigger>();
    registry.Add<Image, RawImage, Label, ColorRamp>();
    registry.Add<LayoutElement, SizeFitter, RowLayout, ColumnLayout, GridLayout>();
    registry.Add<Button, Toggle, ToggleGroup, Slider, ScrollView, InputField, Dropdown, ColorPicker>();
}

} // namespace yard
