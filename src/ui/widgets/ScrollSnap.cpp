/*
 * Eases a scroll view's content towards one chosen child and sizes children by their distance from
 * the middle. _target steers it: a drag clears it, and once the drag has ended OnFrame picks the
 * nearest child through ScrollToElement, then eases towards it on later frames. JumpToElement
 * takes the same goal but sets it directly, without easing.
 */
#include "ui/widgets/ScrollSnap.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"

namespace yard {

namespace {

/// This far from the middle, a child has lost all of its extra size.
constexpr float kGrowthReach = 1000;

} // namespace

void ScrollSnap::Describe(TypeBuilder<ScrollSnap>& type) {
    type.Field("ItemBaseSize", &ScrollSnap::itemBaseSize);
    type.Field("MaxItemScale", &ScrollSnap::maxItemScale);
    type.Field("UseSnapping", &ScrollSnap::useSnapping);
    type.Field("Smoothness", &ScrollSnap::_smoothness);
    type.Property("CurrentIndex", &ScrollSnap::CurrentIndex);
    type.Method("ScrollValue_OnChanged", &ScrollSnap::ScrollValue_OnChanged);
}

ScrollView& ScrollSnap::View() const {
    return RequireComponent<ScrollView>();
}

RectTransform& ScrollSnap::Content() const {
    return *View().content;
}

float ScrollSnap::OffsetOf(const Transform& child) const {
    return GetTransform().InverseTransformPoint(child.Position()).x - View().GetRect().LocalRect().Center().x;
}

void ScrollSnap::OnBeginDrag(const PointerEvent&) {
    _isDragging = true;
    _target = nullptr;
}

void ScrollSnap::OnFrame() {
    if (_isDragging) return;
    if (_target) {
        // The target stays set after arrival, so the nearest child is sought once after a drag,
        // not on every frame.
        ScrollToPosition();
    } else if (useSnapping && Content().GetTransform().ChildCount() > 0) {
        ScrollToElement(GetNearest());
    }
}

void ScrollSnap::OnDestroy() {
    if (auto* view = GetComponent<ScrollView>()) view->scrolled.Clear();
}

void ScrollSnap::ScrollToElement(int index) {
    // Left-over scroll momentum would pull against the easing.
    View().StopMovement();
    _target = Content().GetTransform().Child(index);
    _currentIndex = index;
    onSnap(index);
}

void ScrollSnap::JumpToElement(int index) {
    ScrollToElement(index);
    if (!_target) return;
    // Children that grow towards the middle change the row's layout as it moves: a second pass settles it.
    RectTransform& content = Content();
    for (int pass = 0; pass < 2; ++pass) {
        RebuildLayout(content.Owner());
        content.SetAnchoredPosition({GoalFor(*_target), content.AnchoredPosition().y});
        ScrollValue_OnChanged(content.AnchoredPosition());
    }
    // The last pass resized the children after its own rebuild, so the layout needs one more.
    RebuildLayout(content.Owner());
}

float ScrollSnap::GoalFor(const Transform& child) const {
    const RectTransform& content = Content();
    // The content's x runs from here to 0: a viewport of 800 and content of 2000 give -1200.
    const float leftmost = View().Viewport().Size().x - content.Size().x;
    // Content at -200 with a child 150 right of the middle must go to -350.
    const float centred = content.AnchoredPosition().x - OffsetOf(child);
    return centred < leftmost ? leftmost : std::min(centred, 0.0f);
}

void ScrollSnap::ScrollToPosition() {
    RectTransform& content = Content();
    const Vec2 position = content.AnchoredPosition();
    const float goal = GoalFor(*_target);
    // Each frame covers a share of the remaining distance: 0.02 seconds at smoothness 10 is a
    // fifth of it, so the movement slows as it nears the goal.
    content.SetAnchoredPosition({Lerp(position.x, goal, Time::UnscaledDelta() * _smoothness), position.y});
}

int ScrollSnap::GetNearest() const {
    const auto distance = [this](const Transform* child) { return std::abs(OffsetOf(*child)); };
    // The result is dereferenced unchecked, so there must be at least one child; OnFrame tests
    // that first.
    return (*std::ranges::min_element(Content().GetTransform().Children(), {}, distance))->SiblingIndex();
}

void ScrollSnap::ScrollValue_OnChanged(Vec2) {
    // The part above normal size: with a maximum of 1.5 it is 0.5. A child 500 away then loses
    // 0.25 and gets 1.25 times the base size, and from 1000 on it gets 1.
    const float extra = std::fmod(maxItemScale, 1.0f);
    for (Transform* child : Content().GetTransform().Children()) {
        const float loss = extra * Clamp01(std::abs(OffsetOf(*child)) / kGrowthReach);
        RectTransform::Of(child->Owner()).SetSizeDelta(itemBaseSize * (maxItemScale - loss));
    }
}

} // namespace yard
