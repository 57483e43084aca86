/*
 * Scales the context menu's frame up on showing and down on hiding, and keeps its position within
 * the screen. The tweens are tagged with the popup itself, which lets Hide cancel a growth still
 * under way. The base class's Hide, which calls onHide, runs only once the shrinking has ended.
 */
#include "ui/popups/ContextMenuPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/RectTransform.h"
#include "world/World.h"

namespace yard {

namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kCatalogueWidth = 350;

/// The lower bound wins over the upper.
float KeepWithin(float value, float low, float high) {
    return std::max(low, std::min(value, high));
}

} // namespace

void ContextMenuPopupView::Describe(TypeBuilder<ContextMenuPopupView>& type) {
    type.Field("ScrollRectTransform", &ContextMenuPopupView::scrollRectTransform);
    type.Field("Content", &ContextMenuPopupView::content);
}

ContextMenuPopup::ContextMenuPopup(Transform& popupTransform)
    : PopupBase(popupTransform), _view(popupTransform.RequireComponent<ContextMenuPopupView>()) {}

void ContextMenuPopup::Show() {
    Transform& root = Required(PopupTransform());
    root.SetLocalScale(Vec2(0));
    tweens::Scale(root, 1, kGrowSeconds).Tagged(this);
}

void ContextMenuPopup::Hide() {
    // Without a transform there is nothing to shrink, and onHide is not called either.
    if (!PopupTransform()) return;
    tweens::Kill(this);
    tweens::Scale(*PopupTransform(), 0, kShrinkSeconds).Tagged(this).Then({this, [this] { PopupBase::Hide(); }});
}

void ContextMenuPopup::CheckForFitSafeArea() {
    auto& rect = _view->RequireComponent<RectTransform>();
    const Vec2 size = rect.Size();
    const Vec2 point = World::main->camera->WorldToScreenPoint(rect.GetTransform().LocalPosition());
    // A frame of 200 by 300 on a screen of 1920 by 1080 keeps x within 550 to 1720 and y within
    // 300 to 780. Where the screen is too narrow for both x bounds, staying clear of the catalogue
    // wins.
    const Vec2 limit = Screen::Size() - size;
    rect.SetAnchoredPosition(
        {KeepWithin(point.x, size.x + kCatalogueWidth, limit.x), KeepWithin(point.y, size.y, limit.y)});
}

} // namespace yard
