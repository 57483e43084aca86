/*
 * Keeps local poses and derives world poses from them on demand. A setter changes the local fields
 * and marks the transform and what lies below it stale; the world pose is rebuilt when it is next
 * read, parents first. The flags _stale and _childrenNeedTelling and the count _watched let a
 * change skip subtrees that are already stale and that no one observes. World setters convert
 * through the parent into local values, and a change of parent goes through Lifecycle before
 * components are notified.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Lifecycle.h"

namespace yard {

namespace {

bool IsFinite3(Vec3 v) {
    return IsFinite(v) && std::isfinite(v.z);
}

/// -1 where the scale mirrors.
float Handedness(Vec3 scale) {
    // Mirroring both axes amounts to a half turn, so (-2, 3) gives -1 but (-2, -3) gives 1.
    return Sign(scale.x) * Sign(scale.y);
}

// The fallback serves parents scaled to zero, where no local value could reach the wanted world
// value.
float DivideOr(float value, float divisor, float fallback) {
    return divisor != 0 ? value / divisor : fallback;
}

} // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    using SetVec3 = void (Transform::*)(Vec3);
    type.Property("LocalPosition", &Transform::LocalPosition, static_cast<SetVec3>(&Transform::SetLocalPosition));
    type.Property("LocalAngle", &Transform::LocalAngle, &Transform::SetLocalAngle);
    type.Property("LocalScale", &Transform::LocalScale, static_cast<SetVec3>(&Transform::SetLocalScale));
    type.Property("Position", &Transform::Position);
    type.Property("Angle", &Transform::Angle);
    type.Property("WorldScale", &Transform::WorldScale);
    type.Property("ChildCount", &Transform::ChildCount);
}

void Transform::Refresh() const {
    _world = {Affine::From(_localPosition, _localAngle, _localScale), _localScale, _localPosition.z, _localAngle};
    if (_parent) {
        // World() refreshes the parent first if it is stale, so one read can climb as far as the
        // root.
        const WorldPose& above = _parent->World();
        _world.matrix = above.matrix * _world.matrix;
        _world.scale *= above.scale;
        // With a parent at z 5 and z scale 2, a local z of 3 gives 11.
        _world.z = above.z + above.scale.z * _localPosition.z;
        // Under a mirrored parent at 30 degrees, a local angle of 10 gives 20.
        _world.angle = above.angle + Handedness(above.scale) * _localAngle;
    }
    _stale = false;
    _inverseKnown = false;
    // This child is now up to date, so the parent's next change has to visit it again.
    if (_parent) _parent->_childrenNeedTelling = true;
}

void Transform::InvertWorld() const {
    const Affine& toWorld = LocalToWorld();
    if (!_inverseKnown) {
        _worldToLocal = toWorld.Inverse();
        _inverseKnown = true;
    }
}

void Transform::Invalidate() {
    // Everything below a stale transform is stale already, and with no observers there is no one
    // to tell.
    if (_stale && _watched == 0) return;
    InvalidateBelow();
    for (TransformObserver* observer : _observers) observer->OnTransformChanged();
}

void Transform::InvalidateBelow() {
    _stale = true;
    if (!_childrenNeedTelling) return;
    // Cleared first: an observer that brings a child up to date meanwhile sets it again.
    _childrenNeedTelling = false;
    for (Transform* child : _children) {
        child->Invalidate();
        // The child is stale again by now, so only observers in its subtree are a reason to visit
        // it next time.
        if (child->_watched > 0) _childrenNeedTelling = true;
    }
}

void Transform::MarkStale() {
    _stale = true;
    for (Transform* child : _children) child->MarkStale();
}

// Adds the change to this transform and to all its ancestors, so that _watched covers whole
// subtrees. SetParent does not adjust these counts itself. When observers go, _childrenNeedTelling
// stays set, which costs at most a needless visit.
void Transform::CountWatched(std::ptrdiff_t change) {
    for (Transform* at = this; at; at = at->_parent) {
        at->_watched += static_cast<std::int32_t>(change);
        if (change > 0 && at->_parent) at->_parent->_childrenNeedTelling = true;
    }
}

void Transform::AddObserver(TransformObserver& observer) {
    _observers.push_back(&observer);
    CountWatched(1);
}

void Transform::RemoveObserver(TransformObserver& observer) {
    // The count falls by the number of entries erased: by 0 for an observer that was not
    // registered, by 2 for one added twice.
    CountWatched(-static_cast<std::ptrdiff_t>(std::erase(_observers, &observer)));
}

float Transform::ToLocalAngle(float worldDegrees) const {
    return _parent ? (worldDegrees - _parent->Angle()) * Handedness(_parent->WorldScale()) : worldDegrees;
}

Vec2 Transform::ToLocalPoint(Vec2 world) const {
    return _parent ? _parent->InverseTransformPoint(world) : world;
}

void Transform::SetLocalPosition(Vec3 position) {
    if (position == _localPosition || !IsFinite3(position)) return;
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalAngle(float degrees) {
    if (degrees == _localAngle || !std::isfinite(degrees)) return;
    _localAngle = degrees;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == _localScale || !IsFinite3(scale)) return;
    _localScale = scale;
    Invalidate();
}

Vec3 Transform::LocalEulerAngles() const {
    return {Repeat(_tilt.x, 360), Repeat(_tilt.y, 360), Repeat(_localAngle, 360)};
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    _tilt = degrees;
    SetLocalAngle(degrees.z);
}

void Transform::SetPosition(Vec3 position) {
    // Undoes the z step of Refresh: world z 11 under a parent at z 5 with z scale 2 gives 3. With
    // a z scale of 0 the local z stays.
    const float z =
        _parent ? DivideOr(position.z - _parent->World().z, _parent->WorldScale().z, _localPosition.z) : position.z;
    SetLocalPosition(Vec3(ToLocalPoint(position), z));
}

void Transform::SetPosition(Vec2 position) {
    SetLocalPosition(ToLocalPoint(position));
}

void Transform::SetAngle(float degrees) {
    SetLocalAngle(ToLocalAngle(degrees));
}

// Writes the fields without marking anything stale; a caller that gets true must do that, or the
// old world pose stays in use.
bool Transform::AdoptWorldPose(Vec2 position, float degrees) {
    // As ToLocalPoint and ToLocalAngle, with the parent looked up once for both.
    Vec3 localPosition(position, _localPosition.z);
    float localAngle = degrees;
    if (_parent) {
        const WorldPose& above = _parent->World();
        localPosition = Vec3(_parent->WorldToLocal().MapPoint(position), _localPosition.z);
        localAngle = (degrees - above.angle) * Handedness(above.scale);
    }
    if (!IsFinite(localPosition) || !std::isfinite(localAngle)) return false;
    if (localPosition == _localPosition && localAngle == _localAngle) return false;
    _localPosition = localPosition;
    _localAngle = localAngle;
    return true;
}

void Transform::SetPositionAndAngle(Vec2 position, float degrees) {
    if (AdoptWorldPose(position, degrees)) Invalidate();
}

void Transform::FollowPose(Vec2 position, float degrees) {
    // The same test as in Invalidate, but this transform's own observers are left out.
    if (AdoptWorldPose(position, degrees) && !(_stale && _watched == 0)) InvalidateBelow();
}

void Transform::RotateAround(Vec2 point, float degrees) {
    SetPositionAndAngle(point + Rotated(LocalToWorld().origin - point, degrees), Angle() + degrees);
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    // IsChildOf is true for the transform itself, so this also stops it from becoming its own
    // parent.
    if (parent && parent->IsChildOf(*this)) throw std::invalid_argument(Owner().Path() + " cannot be its own ancestor");
    if (parent && parent->Owner().IsTemplate() != Owner().IsTemplate()) {
        throw std::invalid_argument(Owner().Path() + " cannot move between a template and a scene");
    }

    // A copy, not a reference, because the pose under the old parent is needed after the move,
    // when _world may have been rebuilt.
    const WorldPose before = World();
    Transform* const formerParent = _parent;
    Lifecycle& lifecycle = Lifecycle::Get();
    lifecycle.Reparent(*this, parent);
    if (keepWorldPose) {
        const WorldPose above = parent ? parent->World() : WorldPose();
        // The fields are set directly and not through the setters, so that observers are told
        // once, by the Invalidate below, when the whole pose is in place.
        _localPosition = Vec3(ToLocalPoint(before.matrix.origin), DivideOr(before.z - above.z, above.scale.z, 0));
        _localAngle = ToLocalAngle(before.angle);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent of 2 becomes 3; an axis on which the parent is 0
            // keeps its local scale.
            _localScale[axis] = DivideOr(before.scale[axis], above.scale[axis], _localScale[axis]);
        }
    }
    Invalidate();

    lifecycle.RefreshActivation(Owner());
    std::vector<SceneObject*> moved;
    // Gathered before anyone is notified, since a hook may change the tree that the walk goes
    // through. The comma expression returns true to keep the walk going.
    Owner().Walk(true, [&](SceneObject& object) { return moved.push_back(&object), true; });
    for (SceneObject* object : moved) object->Notify(Hook::ParentChanged);
    if (formerParent) formerParent->Owner().Notify(Hook::ChildrenChanged);
    if (parent) parent->Owner().Notify(Hook::ChildrenChanged);
}

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const {
    const auto& siblings = *Lifecycle::SiblingsOf(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = *Lifecycle::SiblingsOf(*this);
    std::erase(siblings, this);
    // The index counts in the list without this transform: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + ClampInt(index, 0, static_cast<int>(siblings.size())), this);
    if (_parent) _parent->Owner().Notify(Hook::ChildrenChanged);
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Transform* next = nullptr;
    // An empty step stays where it is, so "Arm//Hand" finds the same as "Arm/Hand", and an empty
    // path finds the transform itself.
    if (step.empty() || step == ".") {
        next = const_cast<Transform*>(this);
    } else if (step == "..") {
        next = _parent;
    } else if (const auto child = std::ranges::find(_children, step, &Transform::ObjectName);
               child != _children.end()) {
        next = *child;
    }
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

Transform* Transform::FindDescendant(std::string_view name) const {
    for (Transform* child : _children) {
        // A child is tested before its own subtree, and that subtree before the next child.
        if (child->ObjectName() == name) return child;
        if (Transform* deeper = child->FindDescendant(name)) return deeper;
    }
    return nullptr;
}

} // namespace yard
