#pragma once

#include <optional>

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
class UiComponent : public Component {
public:
    static void Describe(TypeBuilder<UiComponent>& type);

    /// An object that has no rectangle of its own gets one that fills its parent.
    RectTransform& GetRect() const;
    /// The nearest canvas, on this object or above.
    Canvas* GetCanvas() const;

    /// The room that its content needs along an axis (0 is x), if it has any. Widths are settled before heights.
    virtual std::optional<Extent> MeasureContent(int /*axis*/) const { return std::nullopt; }
    /// Once a frame for each axis, parents first: it sizes itself, and then it places its parts.
    virtual void FitSelf(int /*axis*/) {}
    virtual void Arrange(int /*axis*/) {}
    /// Changes the state for its object and all below, and for those below only.
    virtual void Affect(CanvasState&) const {}
    virtual void AffectChildren(CanvasState&) const {}

protected:
    void OnCreate() override { GetRect(); }

private:
    mutable Ref<RectTransform> _rect;
};

} // namespace yard
