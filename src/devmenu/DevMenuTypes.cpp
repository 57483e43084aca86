#include "devmenu/DevMenuTypes.h"

#include "devmenu/camera/CameraPresets.h"
#include "devmenu/cheats/CustomCheatPanel.h"
#include "devmenu/composite/CompositeViews.h"
#include "devmenu/menu/DevContent.h"
#include "devmenu/schemes/ColorSchemeView.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

void RegisterDevMenuTypes(TypeRegistry& registry) {
    registry.Add<DevContent, TabsWidget, Tab, TabPanel, Popup, SafeArea>();
    registry.Add<ButtonView, DoubleButtonView, SeparatorView, SliderView, InputView, DropdownView, RadioView,
                 SwitchView, TumblerView, ColorView, Vector2View, Vector3View, TransformView, WidgetGroupView>();
    registry.Add<AbTestView, BuildInfoView, CameraUtilitiesView, UICameraUtilsWidget>();
    registry.Add<StaticCameraPresetsStorage, StaticCameraPresets, CustomCheatPanel>();
    registry.Add<ColorSchemeView, schemes::ColorSchemeManager, schemes::ColorSchemeListener>();
}

} // namespace yard
