/*
 * Keeps one table from model type to view template, filled by the constructor and read by
 * GetTemplate. The first call to Instance runs that constructor, which loads the templates by name
 * from the menus' folder. Later calls in the run return the same object, so a template replaced
 * through RegisterWidget stays replaced.
 */
#include "devmenu/widgets/WidgetsConfigStorage.h"

#include <stdexcept>

#include "devmenu/composite/CompositeModels.h"
#include "devmenu/schemes/ColorSchemeModel.h"
#include "devmenu/widgets/WidgetModels.h"
#include "engine/assets/Resources.h"
#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"

namespace yard {

namespace {

struct Registry {
    std::unique_ptr<WidgetsConfigStorage> storage;
};

} // namespace

WidgetsConfigStorage& WidgetsConfigStorage::Instance() {
    auto& registry = PerRun<Registry>();
    // The pointer is set only after the constructor has returned. If loading throws, it stays null
    // and the next call starts over; a call to Instance from inside the constructor would begin
    // building another storage.
    if (!registry.storage) registry.storage = std::make_unique<WidgetsConfigStorage>();
    return *registry.storage;
}

WidgetsConfigStorage::WidgetsConfigStorage() {
    RegisterWidget<AbTestModel>(LoadTemplate(DevMenuWidgets::kAbTestWidget));
    RegisterWidget<ButtonModel>(LoadTemplate(DevMenuWidgets::kButtonWidget));
    RegisterWidget<CameraUtilitiesModel>(LoadTemplate(DevMenuWidgets::kCameraUtilsWidget));
    RegisterWidget<ColorSchemeModel>(LoadTemplate(DevMenuWidgets::kColorSchemeWidget));
    RegisterWidget<ColorModel>(LoadTemplate(DevMenuWidgets::kColorWidget));
    RegisterWidget<DropdownModel>(LoadTemplate(DevMenuWidgets::kDropdownWidget));
    RegisterWidget<DoubleButtonModel>(LoadTemplate(DevMenuWidgets::kDoubleButtonWidget));
    // Three input kinds share one template, yet each needs its own entry, since the lookup goes by
    // exact type and knows no base classes.
    RegisterWidget<FloatInputModel>(LoadTemplate(DevMenuWidgets::kInputWidget));
    RegisterWidget<InputModel>(LoadTemplate(DevMenuWidgets::kInputWidget));
    RegisterWidget<IntInputModel>(LoadTemplate(DevMenuWidgets::kInputWidget));
    RegisterWidget<RadioModel>(LoadTemplate(DevMenuWidgets::kRadioWidget));
    RegisterWidget<SeparatorModel>(LoadTemplate(DevMenuWidgets::kSeparatorWidget));
    RegisterWidget<SliderModel>(LoadTemplate(DevMenuWidgets::kSliderWidget));
    RegisterWidget<SwitchModel>(LoadTemplate(DevMenuWidgets::kSwitchWidget));
    RegisterWidget<TransformModel>(LoadTemplate(DevMenuWidgets::kTransformWidget));
    RegisterWidget<TumblerModel>(LoadTemplate(DevMenuWidgets::kTumblerWidget));
    RegisterWidget<Vector2Model>(LoadTemplate(DevMenuWidgets::kVector2Widget));
    RegisterWidget<Vector3Model>(LoadTemplate(DevMenuWidgets::kVector3Widget));
    RegisterWidget<WidgetGroupModel>(LoadTemplate(DevMenuWidgets::kWidgetGroup));
    RegisterWidget<BuildInfoModel>(LoadTemplate(DevMenuWidgets::kBuildInfoWidget));
}

SceneObject& WidgetsConfigStorage::GetTemplate(std::type_index kind) const {
    return Required(_templates.at(kind).Get());
}

SceneObject& WidgetsConfigStorage::LoadTemplate(std::string_view path) {
    // kFolder ends in a slash, so the name comes without one: "ButtonWidget" gives
    // "Prefabs/DevMenu/ButtonWidget".
    return Resources::LoadTemplate(std::string(kFolder) + std::string(path));
}

} // namespace yard
