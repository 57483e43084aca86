#pragma once

#include "engine/render/TextLayout.h"
#include "engine/widgets/UiComponent.h"

namespace yard {

/// Lays out everything below `root` at once, for one who needs the layout before the frame's.
void RebuildLayout(SceneObject& root);
inline void RebuildLayout(const Component& root) {
    RebuildLayout(root.Owner());
}
/// Lays out what has changed below `root` since this last did, and leaves the rest as it is. Canvases do so by
/// themselves every frame, before they are drawn.
void LayOutChanges(SceneObject& root);

class LayoutElement;

/// The room that an element asks for along an axis (0 is x): what its enabled LayoutElement `element` says, else the
/// size it was given, else that of its content.
Extent MeasureElement(const RectTransform& rect, const LayoutElement* element, int axis);

/// Tells the layout of the parent what room its object wants. A negative number says nothing.
class LayoutElement final : public UiComponent {
public:
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    /// Its share of the room that is left over.
    float growWidth = 0;
    float growHeight = 0;
    /// The layout leaves the object alone.
    bool ignoreLayout = false;

    static void Describe(TypeBuilder<LayoutElement>& type);

    void BeforeLayout() override;

private:
    void OnEnable() override { JoinLayout(); }
    void OnDisable() override { LeaveLayout(); }

    LayoutInputs<float, float, float, float, float, float, bool> _seen;
};

/// Gives its rectangle the size that its content (a label or a layout) needs.
class SizeFitter final : public UiComponent {
public:
    bool width = false;
    bool height = false;
    /// Above 0: the size stops there. A label then wraps.
    float maxWidth = 0;
    float maxHeight = 0;

    static void Describe(TypeBuilder<SizeFitter>& type);

    void FitSelf(int axis) override;
    void BeforeLayout() override;

private:
    void OnEnable() override { JoinLayout(); }
    void OnDisable() override { LeaveLayout(); }

    LayoutInputs<bool, bool, float, float> _seen;
};

/// Places the active children of its object, and takes over their anchors.
class LayoutGroup : public UiComponent {
public:
    Padding padding;
    /// Where the children go when they do not fill the rectangle.
    TextAlign align = TextAlign::TopLeft;

    static void Describe(TypeBuilder<LayoutGroup>& type);

    void BeforeLayout() override;

protected:
    void OnEnable() override { JoinLayout(); }
    void OnDisable() override { LeaveLayout(); }

    /// A child that the group places, with its wishes where it has an enabled LayoutElement.
    struct Item {
        RectTransform* rect;
        const LayoutElement* element;
    };

    std::vector<Item> Items() const;
    float InnerSize(int axis) const;
    /// From the left or top edge to the start of something of that size, aligned inside the padding.
    float AlignedStart(int axis, float size) const;
    /// `start` counts from the left or top edge. The item is drawn `scale` times its size.
    static void PlaceItem(RectTransform& item, int axis, float start, float size, float scale = 1);

private:
    static Item ItemOf(const SceneObject& object);

    LayoutInputs<Padding, TextAlign> _seen;
};

/// The common part of rows and columns.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Stretches every child across the other axis.
    bool fill = false;
    /// A scaled child takes up the room that it is seen to cover.
    bool useScale = false;

    static void Describe(TypeBuilder<LinearLayout>& type);

    std::optional<Extent> MeasureContent(int axis) const override;
    void Arrange(int axis) override;
    void BeforeLayout() override;

protected:
    explicit LinearLayout(int axis) : _axis(axis) {}

private:
    float ScaleOf(const RectTransform& item, int axis) const;
    std::vector<Extent> ExtentsOf(std::span<const Item> items, int axis) const;
    float Gaps(std::size_t itemCount) const;
    void ArrangeAlong();
    void ArrangeAcross();

    int _axis;
    LayoutInputs<float, bool, bool> _seen;
};

/// Left to right.
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
    static void Describe(TypeBuilder<RowLayout>& type);
};

/// Top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
    static void Describe(TypeBuilder<ColumnLayout>& type);
};

/// Equal cells, filled like lines of text.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0: as many as fit.
    int columns = 0;

    static void Describe(TypeBuilder<GridLayout>& type);

    std::optional<Extent> MeasureContent(int axis) const override;
    void Arrange(int axis) override;
    void BeforeLayout() override;

private:
    int ColumnCount() const;
    float Length(int axis, int cells) const;
    float BlockSize(int axis, int itemCount) const;

    LayoutInputs<Vec2, Vec2, int> _seen;
};

} // namespace yard
