#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace yard {

/// Distances inwards from the four edges. In JSON: one number, [horizontal, vertical] or [left, bottom, right, top].
struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;

    Vec2 Total() const { return {left + right, bottom + top}; }
    bool operator==(const Padding&) const = default;
};
void FromJson(const Json& json, Padding& padding);
void ToJson(Json& json, const Padding& padding);

/// The usual pairs of anchors, each with the pivot on the side it holds on to.
// clang-format off
enum class AnchorPreset {
    Custom,
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    TopEdge, BottomEdge, LeftEdge, RightEdge, ///< Stretched along that edge.
    Horizontal, Vertical,                     ///< Stretched through the middle.
    Stretch,
};
// clang-format on
void Describe(EnumBuilder<AnchorPreset>& type);

/// The rectangle of an interface element, anchored to that of its parent, in canvas units with y up.
///
/// The anchors are fractions of the parent's rectangle. The size is the span between them plus `SizeDelta`, and the
/// pivot lies `AnchoredPosition` away from the same fraction of that span. The pivot is the object's position: this
/// keeps the Transform up to date, and follows when the Transform is moved instead. The world space of a canvas is
/// screen pixels.
class RectTransform final : public Component, private TransformObserver {
public:
    static void Describe(TypeBuilder<RectTransform>& type);
    /// The object's rectangle; one that fills the parent is added if it has none.
    static RectTransform& Of(SceneObject& object);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    AnchorPreset Preset() const;
    void SetPreset(AnchorPreset preset);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size);

    /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Along a stretched axis, the distance of both edges from their anchors; along another, of the anchored edge.
    Padding Margin() const;
    void SetMargin(Padding margin);

    Vec2 Size() const;
    /// Changes the size delta so that the rectangle has this size under its present anchors.
    void SetSize(Vec2 size);
    /// Around the pivot.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right, in screen pixels.
    std::array<Vec2, 4> WorldCorners() const;
    /// The box around the corners.
    Rect ScreenRect() const;
    /// Follows rotation and scale; never true at a scale of 0.
    bool ContainsScreenPoint(Vec2 point, float margin = 0) const;
    /// Null where the parent object has none.
    RectTransform* ParentRect() const;

    // For layouts. Axis 0 is x, axis 1 is y.
    /// The size that the template or the game gave it; negative where they left it to the content.
    float GivenSize(int axis) const { return _givenSize[axis]; }
    /// Sets the size without that counting as given.
    void FitSize(int axis, float size);
    /// Also anchors it to the parent's left or top edge, with its pivot `distance` from there.
    void FitInto(int axis, float distance, float size);
    /// The one on the object, if it has one.
    static RectTransform* Find(const SceneObject& object);
    /// Says that something the layout reads of the object has changed, so that the next layout redoes it and its
    /// ancestors. Its own setters, its transform and its children's coming and going do so by themselves.
    void RelayOut();
    /// Whether it has changed since the layout last did that axis for it.
    bool AwaitsLayout(int axis) const { return _changed > _laidOut[axis]; }
    /// The layout now does that axis for it; a change from here on counts for the next one.
    void BeginLayout(int axis);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override { RelayOut(); }
    void OnTransformChanged() override;

    Vec2 SizeUnderAnchors() const;
    Vec2 AnchorPoint() const;
    void FollowTransform();
    /// Marks the rectangles from there to the root as changed.
    static void MarkUpFrom(const Transform* at);
    /// After a change to where it lies in its parent.
    void MovedInParent();
    void Place(bool relaidOut = false);
    void PlaceChildren();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{0};
    Vec2 _givenSize{-1};
    /// What `Place` last worked out. A Transform that is anywhere else has been moved by someone.
    Vec2 _placedAt{0};
    Rect _rect;
    /// Moments of the layout's clock: the last change to it or below it, and the last layout of each axis.
    std::uint64_t _changed = 0;
    std::array<std::uint64_t, 2> _laidOut{};
    /// Its transform's, as last told; the layout reads both.
    Vec2 _seenPosition{0};
    Vec2 _seenScale{1};
};

} // namespace yard
