#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Queries.h"
#include "engine/scene/Transform.h"

class b2Body;
class b2Fixture;

namespace yard {

class PhysicsMaterial;
class PhysicsWorld;
class ShapeSet;
struct ContactPair;

/// The solid or sensing shape of an object, in its local space; the kinds are in Colliders.h. It belongs to the nearest
/// Rigidbody on or above its object, and without one it stands still. Contact and trigger hooks go to its own object
/// and to its body's. Disabling it ends its contacts at once.
class Collider : public Component, private TransformObserver {
public:
    using Triangle = std::array<Vec2, 3>;

    Collider();
    ~Collider() override;
    static void Describe(TypeBuilder<Collider>& type);

    /// A trigger reports what overlaps it, stops nothing and weighs nothing.
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger) { Reshape(_trigger, trigger); }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { Reshape(_offset, offset); }
    /// May be null: the body's is used then.
    const std::shared_ptr<PhysicsMaterial>& SurfaceMaterial() const { return _material; }
    void SetSurfaceMaterial(std::shared_ptr<PhysicsMaterial> material);
    /// Of the material in effect.
    float Friction() const;
    float Bounciness() const;

    /// Null for a collider that has none.
    Rigidbody* Body() const;

    // Geometry, in the world. It also works while the collider is disabled or its body is not simulated.
    Box WorldBounds() const;
    bool Contains(Vec2 point) const;
    /// The point itself when it lies inside.
    Vec2 ClosestPoint(Vec2 point) const;
    Separation SeparationFrom(const Collider& other) const;
    /// Whether the line from `from` to `to` enters one of its pieces in the solver: a cheap test to make before a cast
    /// that only cares about this collider. As for a cast, a line that starts inside a piece does not meet it, and a
    /// collider that is not in the solver meets nothing.
    bool MayMeetLine(Vec2 from, Vec2 to) const;
    /// Its area as triangles in the object's local space; none for an edge.
    std::vector<Triangle> Triangulate() const;

    // What it touched in the last step, asleep or not. The lists are cut to `results`; their lengths are returned.
    bool IsTouching(const Collider& other) const;
    bool IsTouching(LayerMask layers) const;
    int FindTouching(const QueryFilter& filter, std::span<Ref<Collider>> results) const;
    int FindContacts(const QueryFilter& filter, std::span<ContactPoint> results) const;

    bool Passes(const QueryFilter& filter) const;

protected:
    /// Sets a member that the shape depends on.
    template <class T>
    void Reshape(T& member, T value) {
        if (member == value) return;
        member = std::move(value);
        _shapeStale = true;
        Invalidate();
    }

private:
    friend class ContactTracker;
    friend class Joint;
    friend class Physics;
    friend class PhysicsWorld;
    friend class Rigidbody;

    /// Adds the shape, without its offset, as `map` places it.
    virtual void AddShapes(ShapeSet& shapes, const Affine& map) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnLayerChanged() final { Refilter(); }
    void OnTransformChanged() final;

    void Invalidate();
    /// Brings the solver up to date with the shape, the transform and the body above it.
    void Refresh();
    /// True if the shapes had to be made anew.
    bool RebuildShapes(const Affine& toFrame) const;
    const ShapeSet& PlacedShapes() const;
    Rigidbody* FindBody() const;
    void Attach(Rigidbody* body);
    void Detach();
    void MoveStandingBody();
    void CreateFixtures();
    void DestroyFixtures();
    void ApplyMaterial();
    const PhysicsMaterial* MaterialInEffect() const;
    void Refilter();
    /// Wakes whatever touches it or is near it.
    void WakeSurroundings() const;
    bool Ignores(const Collider& other) const;

    PhysicsWorld* _world = nullptr; ///< While enabled.
    Rigidbody* _body = nullptr;
    b2Body* _carrier = nullptr; ///< The body's handle, or a static one of its own.
    std::vector<b2Fixture*> _fixtures;
    std::vector<ContactPair*> _pairs;
    /// Beside each of `_pairs`, who is on its other side: finding the pair of a contact then reads no pair.
    struct PairEnd {
        const Collider* other = nullptr;
        bool trigger = false;
    };
    std::vector<PairEnd> _pairEnds;
    std::vector<Collider*> _ignored; ///< Mutual.

    const std::unique_ptr<ShapeSet> _shapes;
    mutable Affine _toFrame; ///< From local space to the frame that the shapes were made in.
    mutable bool _shapeStale = true;
    bool _queued = false;

    std::shared_ptr<PhysicsMaterial> _material;
    Vec2 _offset;
    bool _trigger = false;
};

} // namespace yard
