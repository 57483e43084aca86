/*
 * Lays children out one after another along the group's own axis, and aligns or stretches them
 * across the other. MeasureContent adds up the room that the whole group asks for, and Arrange
 * gives the children their places. Both work with extents that already contain a child's scale, so
 * each size is divided by that scale again when the child is placed.
 */
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Layout.h"

namespace yard {

void LinearLayout::Describe(TypeBuilder<LinearLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("spacing", &LinearLayout::spacing);
    type.Field("fill", &LinearLayout::fill);
    type.Field("useScale", &LinearLayout::useScale);
}

void RowLayout::Describe(TypeBuilder<RowLayout>& type) {
    type.Base<LinearLayout>();
}

void ColumnLayout::Describe(TypeBuilder<ColumnLayout>& type) {
    type.Base<LinearLayout>();
}

std::optional<Extent> LinearLayout::MeasureContent(int axis) const {
    const std::vector<Extent> extents = ExtentsOf(Items(), axis);
    const Extent items = axis == _axis ? EndToEnd(extents) : SideBySide(extents);
    const float extra = padding.Total()[axis] + (axis == _axis ? Gaps(extents.size()) : 0);
    return Extent{items.minimum + extra, items.preferred + extra};
}

void LinearLayout::Arrange(int axis) {
    axis == _axis ? ArrangeAlong() : ArrangeAcross();
}

void LinearLayout::BeforeLayout() {
    LayoutGroup::BeforeLayout();
    if (_seen.Changed(spacing, fill, useScale)) RelayOut();
}

float LinearLayout::ScaleOf(const RectTransform& item, int axis) const {
    constexpr float kSmallestScale = 1e-4f;
    // Sizes are divided by this, so the lower bound keeps a child scaled to 0 from dividing by
    // zero. A mirrored child at -1 counts as 1.
    return useScale ? std::max(std::abs(item.GetTransform().LocalScale()[axis]), kSmallestScale) : 1;
}

std::vector<Extent> LinearLayout::ExtentsOf(std::span<const Item> items, int axis) const {
    std::vector<Extent> extents;
    extents.reserve(items.size());
    for (const Item& item : items) {
        const Extent extent = MeasureElement(*item.rect, item.element, axis);
        const float scale = ScaleOf(*item.rect, axis);
        extents.push_back({extent.minimum * scale, extent.preferred * scale, extent.grow});
    }
    return extents;
}

float LinearLayout::Gaps(std::size_t itemCount) const {
    return itemCount > 1 ? spacing * static_cast<float>(itemCount - 1) : 0;
}

void LinearLayout::ArrangeAlong() {
    const std::vector<Item> items = Items();
    // The gaps come off before the room is shared: with 300 inside the padding, three children and
    // a spacing of 10, ShareRoom gets 280.
    float length = Gaps(items.size());
    const std::vector<float> sizes = ShareRoom(ExtentsOf(items, _axis), InnerSize(_axis) - length);
    for (const float size : sizes) length += size;

    float start = AlignedStart(_axis, length);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float scale = ScaleOf(*items[i].rect, _axis);
        PlaceItem(*items[i].rect, _axis, start, sizes[i] / scale, scale);
        start += sizes[i] + spacing;
    }
}

void LinearLayout::ArrangeAcross() {
    const int axis = 1 - _axis;
    const float room = std::max(InnerSize(axis), 0.0f);
    const std::vector<Item> items = Items();
    // Filled children have no say, which saves measuring them.
    const std::vector<Extent> extents = fill ? std::vector(items.size(), Extent{0, 0, 1}) : ExtentsOf(items, axis);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Extent& extent = extents[i];
        // The minimum wins over the room, so a child may stick out. In a room of 100, a minimum of
        // 120 gives 120; with no minimum, a preferred 60 gives 60, or 100 if the child grows.
        const float size = std::max(extent.minimum, extent.grow > 0 ? room : std::min(extent.preferred, room));
        const float scale = ScaleOf(*items[i].rect, axis);
        PlaceItem(*items[i].rect, axis, AlignedStart(axis, size), size / scale, scale);
    }
}

} // namespace yard
