/*
 * Makes the developer menus' components and assets known to the type registry, in groups such as
 * widget views, colour schemes, older widgets and samples. A type new to these menus needs its
 * entry here and its header above.
 */
#include "devmenu/DevMenuTypes.h"

#include "devmenu/camera/CameraPresets.h"
#include "devmenu/cheats/CustomCheatPanel.h"
#include "devmenu/composite/CompositeViews.h"
#include "devmenu/menu/DevContent.h"
#include "devmenu/older/OlderViews.h"
#include "devmenu/older/UIColorSchemesWidget.h"
#include "devmenu/samples/Samples.h"
#include "devmenu/schemes/ColorSchemeView.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

void RegisterDevMenuTypes(TypeRegistry& registry) {
    registry.Add<DevContent, TabsWidget, Tab, TabPanel, Popup, SafeArea>();
    registry.Add<ButtonView, DoubleButtonView, SeparatorView, SliderView, InputView, DropdownView, RadioView,
                 SwitchView, TumblerView, ColorView, Vector2View, Vector3View, TransformView, WidgetGroupView>();
    registry.Add<AbTestView, BuildInfoView, CameraUtilitiesView, UICameraUtilsWidget>();
    // Assets and components go through the same call: the storage is a settings asset,
    // StaticCameraPresets a component, and CustomCheatPanel names its constructor in Describe.
    registry.Add<StaticCameraPresetsStorage, StaticCameraPresets, CustomCheatPanel>();
    registry.Add<ColorSchemeView, schemes::ColorSchemeManager, schemes::ColorSchemeListener>();
    registry.Add<DevCanvas, DevMenu, DraggableButton, AnchorResizeHandle, DevMenuSettings>();
    registry.Add<UIButtonWidget, UIColorWidget, UIInputWidget, UISliderWidget, UISwitchWidget, UITumblerWidget,
                 UISeparatorWidget, UIDropdownWidget, UIRadioButtonsWidget, UIColorSchemesWidget>();
    // The v1 prefix keeps these apart from the types in schemes, which are registered separately
    // above.
    registry.Add<v1::ColorSchemeStorage, v1::SchemeAdapter, v1::MaterialSchemeAdapter, v1::ColorSchemeTargetMarker,
                 ColorSchemeTestMain>();
    registry.Add<TestDevContent, Rotator, TrailMover>();
}

} // namespace yard
