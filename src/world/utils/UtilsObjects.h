#pragma once

#include <algorithm>
#include <limits>
#include <ranges>
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/Random.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "world/utils/GeneralTypes.h"

namespace yard {

class IUseEmitter;
class Renderer;
class Sprite;
class SpriteRenderer;
class UseSignal;

namespace Utils {

namespace Activations {

void SendOnce(const UseSignal& signal, IUseEmitter& target);
void SendContinuous(const UseSignal& signal, IUseEmitter& target);

} // namespace Activations

/// One message for each channel, to the sender's own object.
void SendAllChannelIsolatedActivation(const Component& sender);
void SendAllChannelContinuousIsolatedActivation(const Component& sender);

/// For StartRoutine: calls the action after that many scaled seconds, or at the end of this frame.
Routine DelayRoutine(float seconds, Action action);
Routine NextFrameRoutine(Action action);

/// One of the first `count` elements; an empty list gives a default value.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> PickRandom(const List& list, int count = std::numeric_limits<int>::max()) {
    count = std::min(count, static_cast<int>(std::ranges::size(list)));
    if (count <= 0) return {};
    return std::ranges::begin(list)[Random::RangeInt(0, count)];
}

template <class Set, std::ranges::input_range Sequence>
void AddRange(Set& set, const Sequence& sequence) {
    set.insert(std::ranges::begin(sequence), std::ranges::end(sequence));
}

/// The first element with the lowest score; a default value if no score is below the largest float.
template <std::ranges::input_range Collection, class Score>
std::ranges::range_value_t<Collection> GetMin(const Collection& collection, Score score) {
    std::ranges::range_value_t<Collection> best{};
    float lowest = std::numeric_limits<float>::max();
    for (const auto& element : collection) {
        if (const float value = score(element); value < lowest) {
            lowest = value;
            best = element;
        }
    }
    return best;
}

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    T* existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

template <class T>
bool HasComponent(const SceneObject& object) {
    return object.GetComponent<T>() != nullptr;
}

/// The layer is taken modulo 32.
constexpr bool HasLayer(LayerMask mask, int layer) {
    return mask.Has(layer & (Layers::kCount - 1));
}
/// Of the children, only those tagged "RecursiveLayerChild" follow.
void SetLayer(SceneObject& object, int layer, bool includeChildren = true);
bool UniverseMatches(GeneralTypes::ActionUniverse universe, GeneralTypes::ActionUniverse other);

struct Sorting {
    SortingLayer layer;
    int order = 0;
};
/// The sorting of the renderer on the higher sorting layer; within one layer `b` wins. Either may be null.
Sorting GetTopMostLayer(const Renderer* a, const Renderer* b);

/// Shows the sprite on an outline renderer, and tells its shader where the sprite lies in its texture.
void UpdateOutlineMaterial(SpriteRenderer& outline, const std::shared_ptr<Sprite>& sprite);
SpriteRenderer* GetOutlineSprite(const Transform& transform);
/// Replaces all the object's colliders with one polygon around its sprite.
void FixColliders(SceneObject& object);
/// The names from below the root down to the transform: "Arm/Hand".
std::string GetHierachyPath(const Transform& transform);

/// Debugging aids that show in the world for that many seconds.
void DrawLine(Vec2 from, Vec2 to, Color color, float seconds);
void DrawCross(Vec2 center, float size, Color color, float seconds);

} // namespace Utils

} // namespace yard
