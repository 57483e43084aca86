#include "engine/widgets/UiComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"

namespace yard {
namespace {

/// After the rectangles, before the game.
constexpr int kExecutionOrder = -2000;

} // namespace

void UiComponent::Describe(TypeBuilder<UiComponent>& type) {
    type.ExecutionOrder(kExecutionOrder);
}

RectTransform& UiComponent::GetRect() const {
    if (!_rect) _rect = RectTransform::Of(Owner());
    return *_rect;
}

Canvas* UiComponent::GetCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

} // namespace yard
