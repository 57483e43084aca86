#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace yard {

class Transform;

/// Starts and stops tweens. One that takes no time sets its value at once; its `Then` calls follow later in the frame.
namespace tweens {

template <class V>
using Getter = std::function<V()>;
template <class V>
using Setter = std::function<void(V)>;

/// Any value of `target`, which the tween does not outlive.
Tween To(const Object& target, Getter<float> get, Setter<float> set, float end, float seconds);
Tween To(const Object& target, Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float seconds);
Tween To(const Object& target, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float seconds);
Tween To(const Object& target, Getter<Color> get, Setter<Color> set, Color end, float seconds);
/// One axis (0 is x) of a vector.
Tween ToAlong(const Object& target, Getter<Vec2> get, Setter<Vec2> set, int axis, float end, float seconds);
/// A vector in the plane, read and written through the pair.
struct VectorProperty {
    Getter<Vec2> get;
    Setter<Vec2> set;
};
Tween To(const Object& target, VectorProperty property, Vec2 end, float seconds);
Tween ToAlong(const Object& target, VectorProperty property, int axis, float end, float seconds);
/// A field of `target`.
template <class V>
Tween Field(const Object& target, V& field, std::type_identity_t<V> end, float seconds) {
    return To(target, Getter<V>([&field] { return field; }), Setter<V>([&field](V v) { field = v; }), end, seconds);
}

// Those of one axis leave the others to whoever else changes them.
Tween Move(Transform& transform, Vec2 end, float seconds);
Tween MoveY(Transform& transform, float end, float seconds);
Tween LocalMove(Transform& transform, Vec2 end, float seconds);
Tween LocalMoveX(Transform& transform, float end, float seconds);
Tween LocalMoveY(Transform& transform, float end, float seconds);
Tween LocalRotate(Transform& transform, float endDegrees, float seconds);
Tween Scale(Transform& transform, Vec2 end, float seconds);
Tween Scale(Transform& transform, float end, float seconds);
Tween ScaleX(Transform& transform, float end, float seconds);

TweenSequence Sequence();

namespace detail {
void Kill(const void* address);
} // namespace detail

/// Stops every tween with that target or tag, and every sequence that holds one.
template <class T>
void Kill(const T* targetOrTag) {
    if (targetOrTag) detail::Kill(DelegateKey::Address(targetOrTag));
}

} // namespace tweens
} // namespace yard
