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
    if (!registry.storage) registry.storage = std::make_unique<WidgetsConfigStorage>();
    return *registry.storage;
}

WidgetsConfigStorage::WidgetsConfigStorage() {
    RegisterWidget<AbTestModel>(LoadTemplate("AbTestWidget"));
    RegisterWidget<ButtonModel>(LoadTemplate("ButtonWidget"));
    RegisterWidget<CameraUtilitiesModel>(LoadTemplate("CameraUtilsWidget"));
    RegisterWidget<ColorSchemeModel>(LoadTemplate("ColorSchemeWidget"));
    RegisterWidget<ColorModel>(LoadTemplate("ColorWidget"));
    RegisterWidget<DropdownModel>(LoadTemplate("DropdownWidget"));
    RegisterWidget<DoubleButtonModel>(LoadTemplate("DoubleButtonWidget"));
    RegisterWidget<FloatInputModel>(LoadTemplate("InputWidget"));
    RegisterWidget<InputModel>(LoadTemplate("InputWidget"));
    RegisterWidget<IntInputModel>(LoadTemplate("InputWidget"));
    RegisterWidget<RadioModel>(LoadTemplate("RadioWidget"));
    RegisterWidget<SeparatorModel>(LoadTemplate("SeparatorWidget"));
    RegisterWidget<SliderModel>(LoadTemplate("SliderWidget"));
    RegisterWidget<SwitchModel>(LoadTemplate("SwitchWidget"));
    RegisterWidget<TransformModel>(LoadTemplate("TransformWidget"));
    RegisterWidget<TumblerModel>(LoadTemplate("TumblerWidget"));
    RegisterWidget<Vector2Model>(LoadTemplate("Vector2Widget"));
    RegisterWidget<Vector3Model>(LoadTemplate("Vector3Widget"));
    RegisterWidget<WidgetGroupModel>(LoadTemplate("WidgetGroup"));
    RegisterWidget<BuildInfoModel>(LoadTemplate("BuildInfoWidget"));
}

SceneObject& WidgetsConfigStorage::GetTemplate(std::type_index kind) const {
    return Required(_templates.at(kind).Get());
}

SceneObject& WidgetsConfigStorage::LoadTemplate(std::string_view path) {
    return Resources::LoadTemplate(std::string(kFolder) + std::string(path));
}

} // namespace yard
