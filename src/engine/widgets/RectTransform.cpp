/*
 * Works out where an interface rectangle lies from its parent's rectangle and its own anchors,
 * pivot, size delta and anchored position. Setters store a value and end in `Place`, which first
 * takes in any outside move of the Transform, then writes the pivot's position back, stores the
 * local rectangle and goes on to the children if that rectangle changed. Alongside this, changes
 * that the layout reads stamp the rectangle and its ancestors with the layout's clock, which tells
 * the next layout what to redo.
 */
#include "engine/widgets/RectTransform.h"

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LayoutMarks.h"

namespace yard {
namespace {

constexpr int kExecutionOrder = -2100;

struct PresetAnchors {
    AnchorPreset preset;
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

const PresetAnchors kPresets[] = {
    {AnchorPreset::TopLeft, "TopLeft", {0, 1}, {0, 1}},
    {AnchorPreset::Top, "Top", {0.5f, 1}, {0.5f, 1}},
    {AnchorPreset::TopRight, "TopRight", {1, 1}, {1, 1}},
    {AnchorPreset::Left, "Left", {0, 0.5f}, {0, 0.5f}},
    {AnchorPreset::Center, "Center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {AnchorPreset::Right, "Right", {1, 0.5f}, {1, 0.5f}},
    {AnchorPreset::BottomLeft, "BottomLeft", {0, 0}, {0, 0}},
    {AnchorPreset::Bottom, "Bottom", {0.5f, 0}, {0.5f, 0}},
    {AnchorPreset::BottomRight, "BottomRight", {1, 0}, {1, 0}},
    {AnchorPreset::TopEdge, "TopEdge", {0, 1}, {1, 1}},
    {AnchorPreset::BottomEdge, "BottomEdge", {0, 0}, {1, 0}},
    {AnchorPreset::LeftEdge, "LeftEdge", {0, 0}, {0, 1}},
    {AnchorPreset::RightEdge, "RightEdge", {1, 0}, {1, 1}},
    {AnchorPreset::Horizontal, "Horizontal", {0, 0.5f}, {1, 0.5f}},
    {AnchorPreset::Vertical, "Vertical", {0.5f, 0}, {0.5f, 1}},
    {AnchorPreset::Stretch, "Stretch", {0, 0}, {1, 1}},
};

} // namespace

void FromJson(const Json& json, Padding& padding) {
    const auto at = [&](std::size_t index) { return json[index].get<float>(); };
    if (json.is_number()) {
        const auto all = json.get<float>();
        padding = {all, all, all, all};
    } else if (json.is_array() && json.size() == 2) {
        // The order is left, bottom, right, top, so [8, 4] gives 8 at the left and right and 4 at
        // the bottom and top.
        padding = {at(0), at(1), at(0), at(1)};
    } else if (json.is_array() && json.size() == 4) {
        padding = {at(0), at(1), at(2), at(3)};
    } else {
        throw std::invalid_argument("expected a number, [horizontal, vertical] or [left, bottom, right, top]");
    }
}

void ToJson(Json& json, const Padding& padding) {
    json = {padding.left, padding.bottom, padding.right, padding.top};
}

void Describe(EnumBuilder<AnchorPreset>& type) {
    type.Values({{"Custom", AnchorPreset::Custom}});
    for (const PresetAnchors& entry : kPresets) type.Values({{entry.name, entry.preset}});
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.ExecutionOrder(kExecutionOrder);
    // The two shorthands come first, so that the exact values have the last word in a copy.
    type.Property("anchor", &RectTransform::Preset, &RectTransform::SetPreset);
    type.Property("margin", &RectTransform::Margin, &RectTransform::SetMargin);
    type.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    type.Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    type.Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    type.Property("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    type.Property("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    // `OnParentChanged` compares the Transform with this. Without it, a copy would look as if
    // someone had moved it, and its anchored position would be overruled.
    type.Field("placedAt", &RectTransform::_placedAt);
    type.Property("screenRect", &RectTransform::ScreenRect);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>([](RectTransform& rect) { rect.SetPreset(AnchorPreset::Stretch); });
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // A value that is not finite is dropped here, as it would otherwise spread through `Place` to
    // the children.
    if (!IsFinite(min) || !IsFinite(max) || (min == _anchorMin && max == _anchorMax)) return;
    _anchorMin = min;
    _anchorMax = max;
    // `Place` records the new position as already seen, so `OnTransformChanged` stays silent about
    // it. A group on the parent has to be told here.
    MovedInParent();
    Place();
}

AnchorPreset RectTransform::Preset() const {
    for (const PresetAnchors& entry : kPresets) {
        if (entry.min == _anchorMin && entry.max == _anchorMax) return entry.preset;
    }
    return AnchorPreset::Custom;
}

// The pivot goes to the middle of the anchors: TopEdge, from (0, 1) to (1, 1), gives (0.5, 1).
// `Custom` is not in the table and changes nothing.
void RectTransform::SetPreset(AnchorPreset preset) {
    for (const PresetAnchors& entry : kPresets) {
        if (entry.preset != preset) continue;
        SetAnchors(entry.min, entry.max);
        SetPivot((entry.min + entry.max) * 0.5f);
    }
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (!IsFinite(pivot) || pivot == _pivot) return;
    _pivot = pivot;
    MovedInParent();
    Place();
}

Vec2 RectTransform::AnchoredPosition() const {
    if (!IsCreated()) return _anchoredPosition;
    // Adds how far the Transform was moved since the last `Place`: stored 10, placed at 50 and now
    // found at 53 gives 13.
    return _anchoredPosition + (Vec2(GetTransform().LocalPosition()) - _placedAt);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (!IsFinite(position) || position == AnchoredPosition()) return;
    // Brings `_placedAt` up to date first. Otherwise `Place` would add an earlier outside move on
    // top of the new position.
    FollowTransform();
    _anchoredPosition = position;
    MovedInParent();
    Place();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (!IsFinite(size) || size == _sizeDelta) return;
    for (const int axis : {0, 1}) {
        // Only an axis whose value changes counts as given: going from (100, 40) to (100, 60)
        // records just the height. Negative values are recorded as 0, because below 0 means not
        // given.
        if (size[axis] != _sizeDelta[axis]) _givenSize[axis] = std::max(size[axis], 0.0f);
    }
    _sizeDelta = size;
    // The given size is measured from above.
    RelayOut();
    Place(true);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // The pivot lies at its own fraction between the two offsets: offsets 10 and 30 with a pivot
    // of 0.5 give size 20 and position 20.
    SetAnchoredPosition(min + (max - min) * _pivot);
}

Padding RectTransform::Margin() const {
    return {OffsetMin().x, OffsetMin().y, -OffsetMax().x, -OffsetMax().y};
}

// A stretched axis takes both margins: 8 and 8 give a size delta of -16. An unstretched one keeps
// its size and uses only the margin at its anchor: at anchor 0 with width 100, pivot 0.5 and a
// left margin of 8, the position is 58. With any other single anchor, the margin is ignored on
// that axis.
void RectTransform::SetMargin(Padding margin) {
    const Vec2 low(margin.left, margin.bottom);
    const Vec2 high(-margin.right, -margin.top);
    Vec2 size = _sizeDelta;
    Vec2 position = AnchoredPosition();
    for (const int axis : {0, 1}) {
        const bool stretched = _anchorMin[axis] != _anchorMax[axis];
        if (stretched) size[axis] = high[axis] - low[axis];
        if (stretched || _anchorMin[axis] == 0) {
            position[axis] = low[axis] + size[axis] * _pivot[axis];
        } else if (_anchorMin[axis] == 1) {
            position[axis] = high[axis] - size[axis] * (1 - _pivot[axis]);
        }
    }
    SetSizeDelta(size);
    SetAnchoredPosition(position);
}

Vec2 RectTransform::Size() const {
    return IsCreated() ? _rect.Size() : SizeUnderAnchors() + _sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    // Under a parent 200 wide with anchors 0 and 1, a size of 150 becomes a delta of -50.
    SetSizeDelta(size - SizeUnderAnchors());
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    const Affine& toWorld = GetTransform().LocalToWorld();
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    return {toWorld.MapPoint(min), toWorld.MapPoint({min.x, max.y}), toWorld.MapPoint(max),
            toWorld.MapPoint({max.x, min.y})};
}

Rect RectTransform::ScreenRect() const {
    // The size turns negative when a negative delta exceeds the anchored span, hence the absolute
    // value.
    const Box box = GetTransform().LocalToWorld().MapBox(Box::FromCenterSize(LocalRect().Center(), glm::abs(Size())));
    return Rect::FromMinMax(box.Min(), box.Max());
}

// The point is brought into local space, so the margin is in local units: 4 at a scale of 2
// reaches 8 pixels.
bool RectTransform::ContainsScreenPoint(Vec2 point, float margin) const {
    if (GetTransform().LocalToWorld().Determinant() == 0) return false;
    const Rect area = Rect::FromMinMax(LocalRect().Min() - margin, LocalRect().Max() + margin);
    return area.Contains(GetTransform().InverseTransformPoint(point));
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::FitSize(int axis, float size) {
    const float delta = size - SizeUnderAnchors()[axis];
    if (delta == _sizeDelta[axis] || !std::isfinite(delta)) return;
    _sizeDelta[axis] = delta;
    Place();
}

void RectTransform::FitInto(int axis, float distance, float size) {
    Vec2 min = _anchorMin;
    Vec2 max = _anchorMax;
    // Both anchors meet at the left for x and at the top for y. As y points up, a distance of 30
    // from the top becomes a position of -30 below.
    min[axis] = max[axis] = axis == 0 ? 0.0f : 1.0f;
    SetAnchors(min, max);
    FitSize(axis, size);

    Vec2 position = AnchoredPosition();
    position[axis] = axis == 0 ? distance : -distance;
    SetAnchoredPosition(position);
}

void RectTransform::OnCreate() {
    for (const int axis : {0, 1}) {
        // A stretched axis has only a difference to its parent, not a size of its own: a delta of
        // 80 at a single anchor is given, one of -20 between anchors 0 and 1 is not.
        const bool given = _anchorMin[axis] == _anchorMax[axis] && _sizeDelta[axis] > 0;
        _givenSize[axis] = given ? _sizeDelta[axis] : -1;
    }
    OnParentChanged();
}

RectTransform* RectTransform::Find(const SceneObject& object) {
    // Nothing derives from it, so the type tells; it is mostly the first after the transform.
    const auto& components = object.Components();
    for (std::size_t i = 1; i < components.size(); ++i) {
        if (&components[i]->GetType() == &TypeOf<RectTransform>())
            return static_cast<RectTransform*>(components[i].get());
    }
    return nullptr;
}

void RectTransform::RelayOut() {
    if (IsCreated()) MarkUpFrom(&GetTransform());
}

void RectTransform::MarkUpFrom(const Transform* at) {
    // Every ancestor measures what lies below it, so the change climbs all the way up.
    const std::uint64_t now = LayoutMarks::Get().Now();
    // Objects without a rectangle are stepped over; they do not end the climb.
    for (; at; at = at->Parent()) {
        if (RectTransform* rect = Find(at->Owner())) rect->_changed = now;
    }
}

void RectTransform::BeginLayout(int axis) {
    _laidOut[axis] = LayoutMarks::Get().Now();
}

void RectTransform::OnEnable() {
    RelayOut();
    Place(true);
    const Transform& transform = GetTransform();
    // The observer compares against these, so they are taken after placing and before it is
    // registered.
    _seenPosition = transform.LocalPosition();
    _seenScale = transform.LocalScale();
    GetTransform().AddObserver(*this);
}

void RectTransform::OnDisable() {
    GetTransform().RemoveObserver(*this);
    // What lies above has one part fewer.
    MarkUpFrom(GetTransform().Parent());
}

void RectTransform::OnParentChanged() {
    // Whoever put the object somewhere in the world, on spawning or reparenting it, overrules the anchored position.
    const Vec2 local = GetTransform().LocalPosition();
    // A Transform still at `_placedAt` was not moved by anyone, so the anchored position holds and
    // `Place` moves the object to suit the new parent. Otherwise, a local 30 with the anchor point
    // at 100 becomes an anchored -70.
    if (local != _placedAt) _anchoredPosition = local - AnchorPoint();
    _placedAt = local;
    RelayOut();
    Place(true);
}

void RectTransform::OnTransformChanged() {
    // Also told when an ancestor moves, which changes nothing that the layout reads of this one.
    const Transform& transform = GetTransform();
    const Vec2 position(transform.LocalPosition());
    const Vec2 scale(transform.LocalScale());
    if (position == _seenPosition && scale == _seenScale) return;
    _seenPosition = position;
    _seenScale = scale;
    MovedInParent();
}

void RectTransform::MovedInParent() {
    // Only a group reads where its items lie, and how they are scaled.
    const Transform* parent = GetTransform().Parent();
    if (!IsCreated() || !parent || !parent->Owner().GetComponent<LayoutGroup>()) return;
    if (RectTransform* rect = Find(parent->Owner())) rect->RelayOut();
}

Vec2 RectTransform::SizeUnderAnchors() const {
    const RectTransform* parent = _anchorMin == _anchorMax ? nullptr : ParentRect();
    // Anchors at 0.25 and 0.75 in a parent 200 wide span 100. Without a parent rectangle the span
    // is 0.
    return parent ? parent->Size() * (_anchorMax - _anchorMin) : Vec2(0);
}

Vec2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return Vec2(0);
    const Rect area = parent->LocalRect();
    // Measured from the parent's pivot: a parent 200 wide with pivot 0.5 starts at -100, so
    // anchors 0 and 1 with an own pivot of 0.25 give -50.
    return area.Min() + area.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void RectTransform::FollowTransform() {
    if (!IsCreated()) return;
    // Must come before `_placedAt` is overwritten, as the difference between the two is what gets
    // added.
    _anchoredPosition = AnchoredPosition();
    _placedAt = GetTransform().LocalPosition();
}

void RectTransform::Place(bool relaidOut) {
    if (!IsCreated()) return;
    FollowTransform();
    const Vec2 position = AnchorPoint() + _anchoredPosition;
    // Moving the transform here leaves the anchored position as it was, so its observer need not hear of it.
    _seenPosition = position;
    if (position != _placedAt) GetTransform().SetLocalPosition(position);
    _placedAt = _seenPosition = GetTransform().LocalPosition();

    const Vec2 size = SizeUnderAnchors() + _sizeDelta;
    // Stored before the children are placed, because they read their parent's size and rectangle
    // from it.
    const Rect before = std::exchange(_rect, Rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y});
    // The rectangle is relative to the pivot, so a mere move does not change it, and the children
    // follow through their Transforms.
    if (_rect != before) {
        if (!relaidOut) RelayOut();
        PlaceChildren();
    }
    // Comes last, when the children already fit. A change of pivot alone alters the rectangle but
    // not the size, and is not announced.
    if (size != before.Size()) Owner().Notify(Hook::RectResized);
}

void RectTransform::PlaceChildren() {
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        // Each child goes on to its own children if its rectangle changes.
        if (auto* child = GetTransform().Child(i).GetComponent<RectTransform>()) child->Place();
    }
}

} // namespace yard
