#include "engine/tween/Tweens.h"

#include <optional>

#include "engine/core/PerRun.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenState.h"

namespace yard::tweens {
namespace {

template <class V>
V Whole(V value) {
    return glm::roundEven(value);
}
Color Whole(Color color) {
    return color;
}

template <class V>
Tween Start(const Object& target, Getter<V> get, Setter<V> set, V end, float seconds) {
    const std::shared_ptr<TweenState> state = PerRun<TweenRunner>().Start();
    state->roundSeconds = seconds > 0 ? seconds : 0;
    state->show = [get = std::move(get), set = std::move(set), end, start = std::optional<V>()](float progress,
                                                                                                bool snapped) mutable {
        if (!start) start = get();
        const V value = progress == 1 ? end : LerpUnclamped(*start, end, progress);
        set(snapped ? Whole(value) : value);
    };
    if (state->roundSeconds == 0) {
        // Once only, so that it does not undo what is set later in this frame.
        std::exchange(state->show, nullptr)(1, false);
    }
    return Tween(state).Tagged(&target);
}

VectorProperty WorldPosition(Transform& t) {
    return {[&t] { return Vec2(t.Position()); }, [&t](Vec2 value) { t.SetPosition(value); }};
}
VectorProperty LocalPosition(Transform& t) {
    return {[&t] { return Vec2(t.LocalPosition()); }, [&t](Vec2 value) { t.SetLocalPosition(value); }};
}
VectorProperty LocalScale(Transform& t) {
    return {[&t] { return Vec2(t.LocalScale()); }, [&t](Vec2 value) { t.SetLocalScale(value); }};
}

} // namespace

Tween To(const Object& target, Getter<float> get, Setter<float> set, float end, float seconds) {
    return Start(target, std::move(get), std::move(set), end, seconds);
}
Tween To(const Object& target, Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float seconds) {
    return Start(target, std::move(get), std::move(set), end, seconds);
}
Tween To(const Object& target, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float seconds) {
    return Start(target, std::move(get), std::move(set), end, seconds);
}
Tween To(const Object& target, Getter<Color> get, Setter<Color> set, Color end, float seconds) {
    return Start(target, std::move(get), std::move(set), end, seconds);
}

Tween To(const Object& target, VectorProperty property, Vec2 end, float seconds) {
    return To(target, std::move(property.get), std::move(property.set), end, seconds);
}

Tween ToAlong(const Object& target, VectorProperty property, int axis, float end, float seconds) {
    return ToAlong(target, std::move(property.get), std::move(property.set), axis, end, seconds);
}

Tween ToAlong(const Object& target, Getter<Vec2> get, Setter<Vec2> set, int axis, float end, float seconds) {
    const auto getAxis = [get, axis] { return get()[axis]; };
    const auto setAxis = [get, set, axis](float value) {
        Vec2 vector = get();
        vector[axis] = value;
        set(vector);
    };
    return Start<float>(target, getAxis, setAxis, end, seconds);
}

Tween Move(Transform& t, Vec2 end, float seconds) {
    return To(t, WorldPosition(t), end, seconds);
}
Tween MoveY(Transform& t, float end, float seconds) {
    return ToAlong(t, WorldPosition(t), 1, end, seconds);
}
Tween LocalMove(Transform& t, Vec2 end, float seconds) {
    return To(t, LocalPosition(t), end, seconds);
}
Tween LocalMoveX(Transform& t, float end, float seconds) {
    return ToAlong(t, LocalPosition(t), 0, end, seconds);
}
Tween LocalMoveY(Transform& t, float end, float seconds) {
    return ToAlong(t, LocalPosition(t), 1, end, seconds);
}
Tween Scale(Transform& t, Vec2 end, float seconds) {
    return To(t, LocalScale(t), end, seconds);
}
Tween Scale(Transform& t, float end, float seconds) {
    return Scale(t, Vec2(end), seconds);
}
Tween ScaleX(Transform& t, float end, float seconds) {
    return ToAlong(t, LocalScale(t), 0, end, seconds);
}

Tween LocalRotate(Transform& t, float endDegrees, float seconds) {
    return Start<float>(t, std::bind_front(&Transform::LocalAngle, &t), std::bind_front(&Transform::SetLocalAngle, &t),
                        endDegrees, seconds);
}

TweenSequence Sequence() {
    return TweenSequence(PerRun<TweenRunner>().Start());
}

void detail::Kill(const void* address) {
    if (auto* runner = FindPerRun<TweenRunner>()) runner->Kill(address);
}

} // namespace yard::tweens
