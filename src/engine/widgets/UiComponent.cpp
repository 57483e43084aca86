#include "engine/widgets/UiComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/LayoutMarks.h"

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

void UiComponent::RelayOut() const {
    // One that was never created has never been laid out, and its rectangle tells the layout as it comes to life.
    if (IsCreated()) GetRect().RelayOut();
}

void UiComponent::Watch() {
    LayoutMarks::Get().Watch(*this);
}

void UiComponent::Unwatch() {
    if (_watchIndex >= 0) LayoutMarks::Get().Unwatch(*this);
}

void UiComponent::JoinLayout() {
    Watch();
    RelayOut();
}

void UiComponent::LeaveLayout() {
    Unwatch();
    RelayOut();
}

} // namespace yard
