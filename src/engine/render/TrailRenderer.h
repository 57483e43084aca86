#pragma once

#include <vector>

#include "engine/render/StripRenderer.h"

namespace yard {

/// A band along the way its object has lately come. The gradient and the width curve start at the object.
class TrailRenderer final : public StripRenderer {
public:
    /// How long a point lasts, in scaled seconds.
    float seconds = 0.5f;
    float minPointDistance = 0.1f;
    /// Switched off, what is there still fades away.
    bool emitting = true;

    static void Describe(TypeBuilder<TrailRenderer>& type);

    /// Forgets the way so far; call it after moving the object to a new start.
    void Clear();
    int PointCount() const { return static_cast<int>(_points.size()); }

private:
    struct Point {
        Vec2 position;
        double time;
    };

    void OnEnable() override;
    void OnLateFrame() override;
    std::vector<Vec2> WorldPoints() const override;
    void Expire();

    /// Oldest first. While it emits, the last one follows the object.
    std::vector<Point> _points;
};

} // namespace yard
