/*
 * Stateless helpers, grouped by the type they serve: picking the collider under the pointer,
 * drawing a random point in a collider, converting between a camera's view and world rectangles,
 * and a few small sums on sprites, layers and chances. Several read global state, namely the
 * current World, the screen size or the random generator.
 */
#include "world/utils/Extensions.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "world/World.h"

namespace yard {

namespace ColliderUtils {

namespace {

/// A finger's reach, as a share of the camera's half height.
constexpr float kPickRadiusPerOrthographicSize = 0.05f;
/// Colliders further from the camera's plane are scenery.
constexpr float kPickDepth = 0.9f;

} // namespace

// Chooses in two rounds: first a collider that contains the pointer, highest layer first; failing
// that, the nearest one on the highest layer found. Null without a world or without a hit.
Collider* CheckClosestOverlaping(LayerMask layers) {
    World* world = World::main;
    if (!world) return nullptr;
    const Vec2 pointer = world->mousePosition;
    const Camera* camera = world->camera;
    // Grows with the view, so the reach stays the same on screen. At size 5, also the value
    // without a camera, it is 0.25 units.
    const float radius = kPickRadiusPerOrthographicSize * (camera ? camera->orthographicSize : 5.0f);
    Physics::Colliders found =
        Physics::FindInCircle(pointer, radius, {.layers = layers, .minDepth = -kPickDepth, .maxDepth = kPickDepth});
    std::vector<Collider*> candidates;
    for (Collider* collider : found) {
        if (collider) candidates.push_back(collider);
    }
    // Highest layer first; being stable, the sort keeps the order of the search within a layer.
    std::ranges::stable_sort(candidates, std::greater<>(), [](const Collider* c) { return c->Owner().Layer(); });
    if (candidates.empty()) return nullptr;
    if (candidates.size() == 1) return candidates.front();
    // Containment beats layer: one on layer 8 under the pointer wins over one on layer 10 that is
    // merely within reach.
    for (Collider* collider : candidates) {
        if (collider->Contains(pointer)) return collider;
    }
    const int topLayer = candidates.front()->Owner().Layer();
    Collider* nearest = nullptr;
    float nearestSquared = kInfinity;
    for (Collider* collider : candidates) {
        // The list is sorted, so the first lower layer ends the search.
        if (collider->Owner().Layer() != topLayer) break;
        const Vec2 offset = collider->ClosestPoint(pointer) - pointer;
        if (const float squared = glm::dot(offset, offset); squared < nearestSquared) {
            nearestSquared = squared;
            nearest = collider;
        }
    }
    return nearest;
}

// Picks a triangle with a chance in proportion to its area, then a point within it, so that points
// spread evenly over the shape.
Vec2 GetRandomPointInCollider(const Collider& collider) {
    const std::vector<Collider::Triangle> triangles = collider.Triangulate();
    if (triangles.empty()) {
        Log::Error("triIndex should never be -1");
        return collider.WorldBounds().center;
    }
    // The absolute value makes the corners' winding irrelevant.
    const auto area = [](const Collider::Triangle& t) { return std::abs(Cross(t[1] - t[0], t[2] - t[0])) * 0.5f; };
    float total = 0;
    for (const Collider::Triangle& triangle : triangles) total += area(triangle);
    // With areas 1 and 3, a draw of 0.5 gives a target of 2: the running sum reaches 1, then 4, so
    // the second triangle is chosen.
    const float target = Random::Value() * total;
    // Stands if no running sum reaches the target.
    const Collider::Triangle* chosen = &triangles.back();
    float running = 0;
    for (const Collider::Triangle& triangle : triangles) {
        running += area(triangle);
        if (running >= target) {
            chosen = &triangle;
            break;
        }
    }
    float u = Random::Value();
    float v = Random::Value();
    // Such a pair lies in the other half of the parallelogram; mirroring brings it back and keeps
    // the spread even. For example, 0.8 and 0.6 become 0.2 and 0.4.
    if (u + v >= 1) {
        u = 1 - u;
        v = 1 - v;
    }
    // The triangles lie in the collider's own space.
    const Collider::Triangle& corners = *chosen;
    return collider.GetTransform().TransformPoint(corners[0] + u * (corners[1] - corners[0]) +
                                                  v * (corners[2] - corners[0]));
}

} // namespace ColliderUtils

namespace CameraExtensions {

Rect ScreenToWorldRect(const Camera& camera, const Rect& screenRect) {
    const Vec2 min = camera.ScreenToWorldPoint(screenRect.Min());
    const Vec2 max = camera.ScreenToWorldPoint(screenRect.Max());
    // A turned camera can swap the corners, so they are put in order again.
    return Rect::FromMinMax(glm::min(min, max), glm::max(min, max));
}

Box OrthographicBounds(const Camera& camera) {
    const float height = 2 * camera.orthographicSize;
    // The lower bound of 1 prevents a division by zero. At 1920 by 1080 and size 5, the box is
    // about 17.8 by 10.
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, Screen::Height()));
    return Box::FromCenterSize(Vec2(camera.GetTransform().Position()), {aspect * height, height});
}

// Fits the height only: a rectangle 20 high gives size 10, and the visible width follows from the
// screen. The camera keeps its depth.
void SetOrthographicViewport(Camera& camera, const Rect& worldRect) {
    Transform& transform = camera.GetTransform();
    const Vec3 position = transform.Position();
    transform.SetPosition(Vec3(worldRect.Center(), position.z));
    camera.orthographicSize = worldRect.height / 2;
}

} // namespace CameraExtensions

namespace SpriteRendererExtensions {

float GetSpaceForParticles(const SpriteRenderer& renderer) {
    const Vec2 size = renderer.LocalBounds().Size();
    // The diagonal wins for small sprites, the area for large ones: 1 by 1 gives about 1.41, 3 by
    // 4 gives 12 rather than 5.
    return std::max(std::sqrt(size.x * size.x + size.y * size.y), size.x * size.y);
}

} // namespace SpriteRendererExtensions

namespace TransformExtensions {

// The result is a separate list, so callers can reparent children while they walk it.
std::vector<Transform*> GetChildren(const Transform& transform) {
    return transform.Children();
}

} // namespace TransformExtensions

namespace LayerUtils {

std::vector<int> GetAllLayerMaskInspectorIndex(LayerMask mask) {
    std::vector<int> layers;
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        if (mask.Has(layer)) layers.push_back(layer);
    }
    return layers;
}

} // namespace LayerUtils

namespace MathUtils {

// Meant to be called once per step: 0.5 per second at 0.02 seconds gives a chance of 0.01. The
// rate may exceed 1, as 2 gives about two hits a second on average.
bool CheckProbabilityPerSecond(float probability, float deltaTime) {
    return Random::Value() <= probability * deltaTime;
}

} // namespace MathUtils

} // namespace yard
