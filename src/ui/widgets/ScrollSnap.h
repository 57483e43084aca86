#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvent.h"

namespace yard {

class RectTransform;
class ScrollView;

/// Sits beside a horizontal ScrollView and eases its content until one child is in the middle. It hears the view's
/// drags by itself. To have children grow towards the middle, bind the view's "onScroll" to "ScrollValue_OnChanged".
class ScrollSnap final : public Component, public IDragHandler {
public:
    /// With the index of the child that has become the target.
    Event<int> onSnap;
    Vec2 itemBaseSize{100};
    float maxItemScale = 1;
    /// Whether it seeks the nearest child by itself.
    bool useSnapping = true;

    static void Describe(TypeBuilder<ScrollSnap>& type);

    RectTransform& Content() const;
    int CurrentIndex() const { return _currentIndex; }
    void ScrollToElement(int index);
    /// Lays the children out and puts that one in the middle at once, as a list does that opens on it.
    void JumpToElement(int index);
    void ScrollValue_OnChanged(Vec2 value);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragging = false; }

private:
    void OnFrame() override;
    void OnDestroy() override;
    ScrollView& View() const;
    void ScrollToPosition();
    /// The content's x that puts the child in the middle, or as near as the content's ends allow.
    float GoalFor(const Transform& child) const;
    int GetNearest() const;
    /// How far right of the view's middle a child is.
    float OffsetOf(const Transform& child) const;

    float _smoothness = 10;
    Ref<Transform> _target;
    int _currentIndex = 0;
    bool _isDragging = false;
};

} // namespace yard
