#pragma once

// Internal to physics/.

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <span>
#include <variant>
#include <vector>

#include "engine/physics/Queries.h"

namespace yard {

/// The convex pieces that stand for one collider, in the frame of its body, and the geometry that can be asked of
/// them without a simulation. Whatever is too small or invalid for the solver is dropped as it is added.
class ShapeSet {
public:
    /// How area is spread over any number of pieces, about the origin of their frame.
    struct Spread {
        double area = 0, momentX = 0, momentY = 0, secondMoment = 0;

        Vec2 Center() const { return area > 0 ? Vec2(momentX / area, momentY / area) : Vec2(); }
        /// About the centre; needs an area.
        float InertiaPerMass() const {
            return static_cast<float>((secondMoment - (momentX * momentX + momentY * momentY) / area) / area);
        }
    };

    void Clear() { _pieces.clear(); }
    void AddCircle(Vec2 center, float radius);
    void AddOutline(std::span<const Vec2> outline);
    void AddParallelogram(Vec2 center, Vec2 halfWidth, Vec2 halfHeight);
    void AddSegment(Vec2 from, Vec2 to);

    size_t Size() const { return _pieces.size(); }
    const b2Shape& operator[](size_t index) const;
    void AddTo(Spread& spread) const;

    /// Where the pieces are in the world; the answers below are in the world too.
    b2Transform placement{b2Vec2(0, 0), b2Rot(0)};

    /// Tight, without the solver's skin. An empty set gives the point where it is placed.
    b2AABB Extent() const;
    bool Contains(Vec2 point) const;
    Vec2 ClosestPoint(Vec2 point) const;
    bool Overlaps(const b2Shape& shape, const b2Transform& where) const;
    Separation SeparationFrom(const ShapeSet& other) const;

private:
    std::vector<std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>> _pieces;
};

} // namespace yard
