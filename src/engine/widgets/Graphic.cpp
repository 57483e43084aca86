#include "engine/widgets/Graphic.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"

namespace yard {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Base<UiComponent>();
    type.Field("color", &Graphic::color);
    type.Field("material", &Graphic::material);
    type.Field("catchesPointer", &Graphic::catchesPointer);
    type.Field("hitMargin", &Graphic::hitMargin);
}

} // namespace yard
