/*
 * Gives the game static questions about pointers and selection, which are passed on to
 * PointerRouter and CanvasStack and need no instance. An enabled instance enters itself in the
 * router's list, where Current finds it.
 */
#include "engine/widgets/UiEventSystem.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/PointerRouter.h"

namespace yard {
namespace {

constexpr int kExecutionOrder = -2000;

} // namespace

void UiEventSystem::Describe(TypeBuilder<UiEventSystem>& type) {
    type.ExecutionOrder(kExecutionOrder);
    type.Field("dragThresholdPixels", &UiEventSystem::dragThresholdPixels);
}

UiEventSystem* UiEventSystem::Current() {
    const auto& systems = PointerRouter::Get().eventSystems;
    // Enabling appends, so the front is the one enabled longest; one that is disabled and enabled
    // again goes to the back.
    return systems.empty() ? nullptr : systems.front().Get();
}

bool UiEventSystem::IsPointerOverInterface() {
    return IsPointerOverInterface(Input::TouchSupported() ? 0 : PointerEvent::kMouse);
}

bool UiEventSystem::IsPointerOverInterface(int fingerId) {
    return PointerRouter::Get().IsOverInterface(fingerId);
}

SceneObject* UiEventSystem::ElementAt(Vec2 screenPosition) {
    // Tests the canvases at the given point directly, so no finger has to be there.
    return CanvasStack::HitTest(CanvasStack::Get().Items(), screenPosition);
}

SceneObject* UiEventSystem::Selected() {
    return PointerRouter::Get().Selected();
}

void UiEventSystem::Select(SceneObject* object) {
    PointerRouter::Get().Select(object);
}

void UiEventSystem::OnEnable() {
    PointerRouter::Get().eventSystems.emplace_back(this);
}

void UiEventSystem::OnDisable() {
    std::erase(PointerRouter::Get().eventSystems, this);
}

} // namespace yard
