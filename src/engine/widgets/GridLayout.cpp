#include "engine/scene/SceneObject.h"
#include "engine/widgets/Layout.h"

namespace yard {

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("cellSize", &GridLayout::cellSize);
    type.Field("spacing", &GridLayout::spacing);
    type.Field("columns", &GridLayout::columns);
}

std::optional<Extent> GridLayout::MeasureContent(int axis) const {
    const float extra = padding.Total()[axis];
    const int count = static_cast<int>(Items().size());
    // Without a fixed number of columns it would like one long line, but makes do with a single column.
    if (axis == 0 && columns <= 0) return Extent{Length(0, 1) + extra, Length(0, std::max(count, 1)) + extra};
    const float size = BlockSize(axis, count) + extra;
    return Extent{size, size};
}

void GridLayout::Arrange(int axis) {
    const std::vector<Item> items = Items();
    const int count = static_cast<int>(items.size());
    const int perRow = ColumnCount();
    const float start = AlignedStart(axis, BlockSize(axis, count));
    for (int i = 0; i < count; ++i) {
        const auto cell = static_cast<float>(axis == 0 ? i % perRow : i / perRow);
        PlaceItem(*items[i].rect, axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

void GridLayout::BeforeLayout() {
    LayoutGroup::BeforeLayout();
    if (_seen.Changed(cellSize, spacing, columns)) RelayOut();
}

int GridLayout::ColumnCount() const {
    constexpr float kRoundingSlack = 0.01f;
    if (columns > 0) return columns;
    return std::max(1, FloorToInt((InnerSize(0) + spacing.x + kRoundingSlack) / (cellSize.x + spacing.x)));
}

float GridLayout::Length(int axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

float GridLayout::BlockSize(int axis, int itemCount) const {
    // An incomplete first row keeps its place, so that cells do not jump as the grid fills.
    const int perRow = ColumnCount();
    return Length(axis, axis == 0 ? perRow : itemCount > 0 ? (itemCount - 1) / perRow + 1 : 0);
}

} // namespace yard
