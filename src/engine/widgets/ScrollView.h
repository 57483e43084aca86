#pragma once

#include "engine/core/Delegate.h"
#include "engine/widgets/Binding.h"
#include "engine/widgets/PointerEvent.h"
#include "engine/widgets/UiComponent.h"

namespace yard {

/// Moves a large content rectangle behind a window, by drag and wheel, with inertia and springy ends, on unscaled time.
/// An element that takes drags for itself can pass them on by calling the three drag functions.
class ScrollView final : public UiComponent, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    /// The window, which should have a ClipRect. Null: the scroll view's own rectangle.
    Ref<RectTransform> viewport;
    /// Shows, within its parent, which part is in view. It is deactivated while everything is.
    Ref<RectTransform> thumb;
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content can be pulled past its ends.
    bool elastic = true;
    bool inertia = true;
    /// In canvas units.
    float wheelStep = 140;
    /// With the new `Position`, after any frame in which the content or the window moved or changed size.
    Event<Vec2> scrolled;
    Bindings onScroll;

    static void Describe(TypeBuilder<ScrollView>& type);

    RectTransform& Viewport() const { return viewport ? *viewport : GetRect(); }
    /// 0..1 on each axis: (0, 0) shows the content's bottom left, so the top of a list is y = 1.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    void ScrollToTop() { SetPosition({Position().x, 1}); }
    /// Scrolls just far enough for a descendant of the content to be seen.
    void Reveal(const RectTransform& element);
    /// In canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0); }
    bool IsDragging() const { return _drag.has_value(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    void OnTouchedInside() override { StopMovement(); }

private:
    struct Drag {
        int pointerId = 0;
        /// In the window's space.
        Vec2 fingerStart;
        Vec2 contentStart;
    };
    /// The anchored positions that the content may rest between.
    struct Travel {
        Vec2 low;
        Vec2 high;

        Vec2 Clamp(Vec2 position) const { return glm::clamp(position, low, high); }
    };

    void OnLateFrame() override;
    void OnDisable() override;

    Rect InViewport(const RectTransform& rect) const;
    Travel AllowedTravel() const;
    void MoveContent(Vec2 position);
    void Coast(float seconds);
    void PlaceThumb() const;
    void ReportChange();

    std::optional<Drag> _drag;
    Vec2 _velocity{0};
    Vec2 _lastPosition{0};
    Rect _lastContent;
    Vec2 _lastViewSize{0};
};

} // namespace yard
