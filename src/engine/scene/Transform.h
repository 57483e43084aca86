#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace yard {

/// Told at once when a transform, or any of its ancestors, moves, turns, scales or changes parent.
/// It should only take note: it must not change the hierarchy.
class TransformObserver {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformObserver() = default;
};

/// An object's place in the hierarchy and in the plane. Angles are degrees, counter-clockwise; z only orders things.
/// Setters that take a Vec2 keep z. Values that are not finite are ignored.
class alignas(64) Transform final : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _localPosition.z)); }
    /// As it was set: not wrapped.
    float LocalAngle() const { return _localAngle; }
    void SetLocalAngle(float degrees);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, _localScale.z)); }
    /// Each wrapped into 0..360. Only z has an effect; x and y are just kept.
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);

    Vec3 Position() const { return Vec3(LocalToWorld().origin, World().z); }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position);
    /// Under a mirrored parent a local angle counts the other way round. Not wrapped.
    float Angle() const { return World().angle; }
    void SetAngle(float degrees);
    void SetPositionAndAngle(Vec2 position, float degrees);
    /// The same, for the one that keeps this transform in step with a pose of its own (a body writing back where the
    /// simulation put it): only the observers below are told, not those of this transform itself, which are that
    /// keeper and what it carries along.
    void FollowPose(Vec2 position, float degrees);
    /// The product of the local scales up to the root, with their signs.
    Vec3 WorldScale() const { return World().scale; }
    void Translate(Vec2 worldOffset) { SetPosition(LocalToWorld().origin + worldOffset); }
    void Rotate(float degrees) { SetAngle(Angle() + degrees); }
    void RotateAround(Vec2 point, float degrees);

    /// Directions follow the angle alone, whatever the scale; vectors and points follow the scale too.
    Vec2 Right() const { return DirectionOf(Angle()); }
    Vec2 Up() const { return Perpendicular(Right()); }
    Vec2 TransformDirection(Vec2 local) const { return Rotated(local, Angle()); }
    Vec2 InverseTransformDirection(Vec2 world) const { return Rotated(world, -Angle()); }
    Vec2 TransformVector(Vec2 local) const { return LocalToWorld().MapVector(local); }
    Vec2 InverseTransformVector(Vec2 world) const { return WorldToLocal().MapVector(world); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().MapPoint(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().MapPoint(world); }
    const Affine& LocalToWorld() const { return World().matrix; }
    const Affine& WorldToLocal() const {
        if (_stale || !_inverseKnown) InvertWorld();
        return _worldToLocal;
    }

    Transform* Parent() const { return _parent; }
    /// Null makes it a root of its scene. Throws if the new parent lies below it.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    Transform& Root();
    /// True for itself too.
    bool IsChildOf(const Transform& ancestor) const;
    /// The live list: copy it if the loop may add, move or activate objects.
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    /// Clamped to the list, so a large index makes it the last.
    void SetSiblingIndex(int index);
    /// By a path of names, "Arm/Hand", in which ".." is the parent. Inactive objects count.
    Transform* Find(std::string_view path) const;
    /// The first of that name at any depth, depth first.
    Transform* FindDescendant(std::string_view name) const;

    /// Where what FollowPose reads of the transform itself lies, all on one cache line: for asking ahead (see
    /// Prefetch) in a walk over many bodies, without reading the transform.
    const void* PoseReads() const { return &_stale; }
    /// Where what bringing the world pose up to date, and reading it, touch of the transform ends: from PoseReads() to
    /// here, two lines.
    const void* WorldPoseEnd() const { return &_world + 1; }

    void AddObserver(TransformObserver& observer);
    void RemoveObserver(TransformObserver& observer);

private:
    friend class Lifecycle;

    struct WorldPose {
        Affine matrix;
        Vec3 scale{1, 1, 1};
        float z = 0;
        float angle = 0;
    };

    const WorldPose& World() const {
        if (_stale) Refresh();
        return _world;
    }
    void Refresh() const;
    /// Brings the world pose up to date, and its inverse with it.
    void InvertWorld() const;
    void Invalidate();
    /// Marks it out of date, and tells what lies below.
    void InvalidateBelow();
    /// Takes a world pose as the local one; false if that changes nothing.
    bool AdoptWorldPose(Vec2 position, float degrees);
    /// Marks it and all below it out of date, telling no one; for a subtree that was moved.
    void MarkStale();
    void CountWatched(std::ptrdiff_t change);
    float ToLocalAngle(float worldDegrees) const;
    Vec2 ToLocalPoint(Vec2 world) const;

    // What telling of a change reads comes first, so that a walk down a subtree touches little of each transform, and
    // a body that writes its pose back finds all it needs of its transform in the line after the bases. The transform
    // starts on a line of its own, and what bringing the world pose up to date reads besides, and the world pose
    // itself, fill the next line, so that a refresh, and a look at the world pose, touch two lines of it.
    mutable bool _stale = true;
    /// False only while every child is out of date and unwatched, so that a change need not visit them. A child that
    /// is brought up to date, comes to be watched or arrives sets it.
    mutable bool _childrenNeedTelling = true;
    /// Whether _worldToLocal is that of the present world pose.
    mutable bool _inverseKnown = false;
    /// The observers of this transform and of all below it. A subtree that is out of date and that no one watches
    /// needs no telling again: what lies below an out-of-date transform is always out of date too.
    std::int32_t _watched = 0;
    Transform* _parent = nullptr;
    Vec3 _localPosition;
    float _localAngle = 0;
    std::vector<Transform*> _children;
    Vec3 _localScale{1, 1, 1};
    mutable WorldPose _world;
    Vec2 _tilt;
    std::vector<TransformObserver*> _observers;
    /// Kept once asked for, as the children of an object that stays put ask for it each time they move.
    mutable Affine _worldToLocal;
};

} // namespace yard
