/*
 * Turns the settings of each collider kind into pieces of a ShapeSet and registers those settings
 * as properties. AddShapes places everything through the map it is given, so the stored sizes and
 * points stay unscaled and the same code can serve different spaces.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/ShapeSet.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>();
    type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

// Passes half axes around the centre: size (2, 1) under an identity map gives (1, 0) and (0, 0.5).
void BoxCollider::AddShapes(ShapeSet& shapes, const Affine& map) const {
    shapes.AddParallelogram(map.origin, map.xAxis * _size.x / 2.0f, map.yAxis * _size.y / 2.0f);
}

void CircleCollider::Describe(TypeBuilder<CircleCollider>& type) {
    type.Base<Collider>();
    type.Property("radius", &CircleCollider::Radius, &CircleCollider::SetRadius);
}

// A radius of 0.5 under axis lengths 2 and 3 becomes 1.5.
void CircleCollider::AddShapes(ShapeSet& shapes, const Affine& map) const {
    shapes.AddCircle(map.origin, _radius * std::max(Length(map.xAxis), Length(map.yAxis)));
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Property("size", &CapsuleCollider::Size, &CapsuleCollider::SetSize);
}

// Two circles and the box between them. Size (0.5, 1) under an identity map gives radius 0.25,
// circles at y = 0.25 and y = -0.25, and a box that reaches 0.25 each way.
void CapsuleCollider::AddShapes(ShapeSet& shapes, const Affine& map) const {
    Vec2 along = map.xAxis * _size.x / 2.0f;
    Vec2 across = map.yAxis * _size.y / 2.0f;
    if (Length(along) < Length(across)) std::swap(along, across);

    const float radius = Length(across);
    const Vec2 axis = Normalized(along);
    const Vec2 toCap = along - axis * radius;
    shapes.AddCircle(map.origin + toCap, radius);
    // With equal sides nothing is left between the caps, and the one circle is the whole shape.
    if (Normalized(toCap) == Vec2()) return;
    shapes.AddCircle(map.origin - toCap, radius);
    shapes.AddParallelogram(map.origin, toCap, Perpendicular(axis) * radius);
}

void PolygonCollider::Describe(TypeBuilder<PolygonCollider>& type) {
    type.Base<Collider>();
    type.Property("points", &PolygonCollider::Points, &PolygonCollider::SetPoints);
    type.Property("paths", &PolygonCollider::Paths, &PolygonCollider::SetPaths);
}

const PolygonCollider::Path& PolygonCollider::Points() const {
    static const Path kNone;
    return _paths.empty() ? kNone : _paths.front();
}

void PolygonCollider::AddShapes(ShapeSet& shapes, const Affine& map) const {
    // Copied on purpose, since the points are mapped in place.
    for (Path outline : _paths) {
        for (Vec2& point : outline) point = map.MapPoint(point);
        shapes.AddOutline(outline);
    }
}

void EdgeCollider::Describe(TypeBuilder<EdgeCollider>& type) {
    type.Base<Collider>();
    type.Property("points", &EdgeCollider::Points, &EdgeCollider::SetPoints);
}

void EdgeCollider::AddShapes(ShapeSet& shapes, const Affine& map) const {
    // Starting at 1 keeps an empty list from underflowing; a single point gives no segment.
    for (size_t i = 1; i < _points.size(); ++i) {
        shapes.AddSegment(map.MapPoint(_points[i - 1]), map.MapPoint(_points[i]));
    }
}

} // namespace yard
