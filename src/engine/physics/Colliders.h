#pragma once

#include "engine/physics/Collider.h"

namespace yard {

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { Reshape(_size, size); }

private:
    void AddShapes(ShapeSet& shapes, const Affine& map) const override;

    Vec2 _size{1, 1};
};

/// Stays round under an uneven scale, taking the larger factor.
class CircleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CircleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }

private:
    void AddShapes(ShapeSet& shapes, const Affine& map) const override;

    float _radius = 0.5f;
};

/// A box whose two shorter sides are half circles. The size includes them.
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { Reshape(_size, size); }

private:
    void AddShapes(ShapeSet& shapes, const Affine& map) const override;

    Vec2 _size{0.5f, 1};
};

/// One or more solid outlines, convex or not, running either way round. A unit square until it is given any.
class PolygonCollider final : public Collider {
public:
    using Path = std::vector<Vec2>;

    static void Describe(TypeBuilder<PolygonCollider>& type);

    /// The first path.
    const Path& Points() const;
    /// Makes it the only path.
    void SetPoints(Path points) { SetPaths({std::move(points)}); }
    const std::vector<Path>& Paths() const { return _paths; }
    void SetPaths(std::vector<Path> paths) { Reshape(_paths, std::move(paths)); }

private:
    void AddShapes(ShapeSet& shapes, const Affine& map) const override;

    std::vector<Path> _paths{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
};

/// An open line, solid from both sides. It has no inside, and two edges pass through each other.
class EdgeCollider final : public Collider {
public:
    static void Describe(TypeBuilder<EdgeCollider>& type);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { Reshape(_points, std::move(points)); }

private:
    void AddShapes(ShapeSet& shapes, const Affine& map) const override;

    std::vector<Vec2> _points{{-0.5f, 0}, {0.5f, 0}};
};

} // namespace yard
