#pragma once

#include <vector>

#include "engine/render/StripRenderer.h"

namespace yard {

/// A band through a list of points.
class LineRenderer final : public StripRenderer {
public:
    std::vector<Vec2> positions{{0, 0}, {0, 0}};
    /// Otherwise the positions are in the object's space.
    bool useWorldSpace = true;
    /// Joins the last point to the first.
    bool loop = false;

    static void Describe(TypeBuilder<LineRenderer>& type);

private:
    std::vector<Vec2> WorldPoints() const override;
    bool IsClosed() const override { return loop; }
};

} // namespace yard
