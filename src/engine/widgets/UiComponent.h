#pragma once

#include <optional>
#include <tuple>

#include "engine/core/Color.h"
#include "engine/widgets/Extent.h"
#include "engine/widgets/RectTransform.h"

namespace yard {

class Canvas;

/// What an element hands down to its descendants while a canvas is drawn or hit-tested.
struct CanvasState {
    Color tint = Color::White();
    /// In screen pixels.
    std::optional<Rect> clip;
    /// Moves the picture only, in screen pixels.
    Vec2 shift{0};
    bool catchesPointer = true;
};

/// Base of the components that make up an interface. The hooks are called only while it is active and enabled.
///
/// The layout of a frame redoes only the objects that have changed, with their ancestors: a rectangle tells of its own
/// changes, and of those of its transform and its children. A part whose layout reads anything else (its fields, its
/// state) calls RelayOut when that changes, or, where no setter sees the change, watches and compares in BeforeLayout.
class UiComponent : public Component {
public:
    static void Describe(TypeBuilder<UiComponent>& type);

    /// An object that has no rectangle of its own gets one that fills its parent.
    RectTransform& GetRect() const;
    /// The nearest canvas, on this object or above.
    Canvas* GetCanvas() const;

    /// The room that its content needs along an axis (0 is x), if it has any. Widths are settled before heights.
    virtual std::optional<Extent> MeasureContent(int /*axis*/) const { return std::nullopt; }
    /// For each axis, parents first, whenever the object or something below it has changed: it sizes itself, and then
    /// it places its parts.
    virtual void FitSelf(int /*axis*/) {}
    virtual void Arrange(int /*axis*/) {}
    /// Changes the state for its object and all below, and for those below only.
    virtual void Affect(CanvasState&) const {}
    virtual void AffectChildren(CanvasState&) const {}
    /// Before each layout, while it is watched.
    virtual void BeforeLayout() {}

protected:
    void OnCreate() override { GetRect(); }

    /// Says that something the layout reads of it has changed, so that the next layout redoes its object.
    void RelayOut() const;
    /// Makes BeforeLayout be called, from OnEnable until OnDisable.
    void Watch();
    void Unwatch();
    /// For a part whose fields the layout reads: watches it, and lays its object out anew, as it is enabled.
    void JoinLayout();
    /// The reverse, as it is disabled.
    void LeaveLayout();

private:
    friend class LayoutMarks;

    mutable Ref<RectTransform> _rect;
    std::ptrdiff_t _watchIndex = -1;
};

/// The values that a part's layout last read, to tell whether they have changed.
template <class... Values>
class LayoutInputs {
public:
    /// Whether they differ from those of the last call, which they then replace.
    bool Changed(const Values&... values) {
        if (_seen == std::tie(values...)) return false;
        _seen = {values...};
        return true;
    }

private:
    std::tuple<Values...> _seen;
};

} // namespace yard
