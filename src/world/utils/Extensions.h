#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Layers.h"

namespace yard {

class Camera;
class Collider;
class SpriteRenderer;
class Transform;

namespace ColliderUtils {

/// The collider that the pointer means: one that contains it, the highest layer first, or else the nearest on the
/// highest layer within a finger's reach. May be null.
Collider* CheckClosestOverlaping(LayerMask layers);
/// In the world, evenly spread over its area.
Vec2 GetRandomPointInCollider(const Collider& collider);

} // namespace ColliderUtils

namespace CameraExtensions {

Rect ScreenToWorldRect(const Camera& camera, const Rect& screenRect);
/// What it shows on the screen, as if it were not turned.
Box OrthographicBounds(const Camera& camera);
/// Centres the camera on the rectangle and fits its height.
void SetOrthographicViewport(Camera& camera, const Rect& worldRect);

} // namespace CameraExtensions

/// Each gives a copy with one channel replaced, of a float colour or of one of bytes.
namespace ColorExtensions {

template <class AnyColor>
constexpr AnyColor SetR(AnyColor color, decltype(AnyColor::r) value) {
    return {value, color.g, color.b, color.a};
}
template <class AnyColor>
constexpr AnyColor SetG(AnyColor color, decltype(AnyColor::g) value) {
    return {color.r, value, color.b, color.a};
}
template <class AnyColor>
constexpr AnyColor SetB(AnyColor color, decltype(AnyColor::b) value) {
    return {color.r, color.g, value, color.a};
}
template <class AnyColor>
constexpr AnyColor SetA(AnyColor color, decltype(AnyColor::a) value) {
    return {color.r, color.g, color.b, value};
}

} // namespace ColorExtensions

namespace SpriteRendererExtensions {

/// The larger of the diagonal and the area of its local bounds: a measure that thin things have too.
float GetSpaceForParticles(const SpriteRenderer& renderer);

} // namespace SpriteRendererExtensions

namespace TransformExtensions {

/// A copy of the list, which stays as it is while the hierarchy changes.
std::vector<Transform*> GetChildren(const Transform& transform);

} // namespace TransformExtensions

namespace LayerUtils {

/// The layers of the mask, ascending.
std::vector<int> GetAllLayerMaskInspectorIndex(LayerMask mask);

} // namespace LayerUtils

namespace MathUtils {

/// Not clamped.
constexpr float Remap(float value, float low1, float high1, float low2, float high2) {
    return (value - low1) * (high2 - low2) / (high1 - low1) + low2;
}
/// One draw for something that happens `probability` times a second.
bool CheckProbabilityPerSecond(float probability, float deltaTime);

} // namespace MathUtils

/// For described enumerations.
namespace EnumExtensions {

/// The text that the value was described with; empty for none.
template <class E>
std::string GetDescription(E value) {
    const Enumerator* found = TypeOf<E>().FindEnumerator(static_cast<std::int64_t>(value));
    return found ? found->description : std::string();
}

/// The values whose bits are all set in `flags`, ascending. A value of zero is always among them.
template <class E>
std::vector<E> GetFlags(E flags) {
    std::vector<E> found;
    for (const Enumerator& flag : TypeOf<E>().enumerators) {
        if ((static_cast<std::int64_t>(flags) & flag.value) == flag.value) found.push_back(static_cast<E>(flag.value));
    }
    std::ranges::sort(found);
    return found;
}

} // namespace EnumExtensions

namespace MemberInfoExtensions {

/// Null if the member has none.
template <class Attribute>
const Attribute* GetCustomAttribute(const MemberInfo& member) {
    return member.attributes.Find<Attribute>();
}

} // namespace MemberInfoExtensions

} // namespace yard
