#include "world/utils/UtilsObjects.h"

#include "catalogue/GameContentNames.h"
#include "devices/activation/UseSignal.h"
#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "world/ItemRoot.h"
#include "world/Messages.h"
#include "world/physical/IUseEmitter.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace Utils {

namespace {

constexpr std::string_view kRecursiveLayerChildTag = GameTags::kRecursiveLayerChild;
constexpr std::string_view kOutlineChildName = "Outline";
constexpr int kTopFallbackOrder = 100;
constexpr float kDebugLineWidth = 0.02f;

void SendOnEveryChannel(const Component& sender, std::string_view message) {
    SceneObject& root = ItemRoot(sender.Owner());
    for (const UseSignal::Channel channel : UseSignal::kAllChannels) {
        // A fresh signal for each channel, so that none sees where the others went.
        const UseSignal signal(root, channel);
        sender.Owner().Send(message, signal);
    }
}

} // namespace

namespace Activations {

void SendOnce(const UseSignal& signal, IUseEmitter& target) {
    target.OnSingleUse()(signal);
}

void SendContinuous(const UseSignal& signal, IUseEmitter& target) {
    target.OnContinuousUse()(signal);
}

} // namespace Activations

void SendAllChannelIsolatedActivation(const Component& sender) {
    SendOnEveryChannel(sender, Messages::kIsolatedActivation);
}

void SendAllChannelContinuousIsolatedActivation(const Component& sender) {
    SendOnEveryChannel(sender, Messages::kIsolatedContinuousActivation);
}

Routine DelayRoutine(float seconds, Action action) {
    co_await Wait::Seconds(seconds);
    action();
}

Routine NextFrameRoutine(Action action) {
    co_await Wait::EndOfFrame();
    action();
}

void SetLayer(SceneObject& object, int layer, bool includeChildren) {
    object.SetLayer(layer);
    if (!includeChildren) return;
    for (Transform* child : std::vector<Transform*>(object.GetTransform().Children())) {
        SceneObject& childObject = child->Owner();
        if (&childObject == &object || !childObject.HasTag(kRecursiveLayerChildTag)) continue;
        SetLayer(childObject, layer, true);
    }
}

bool UniverseMatches(GeneralTypes::ActionUniverse universe, GeneralTypes::ActionUniverse other) {
    using enum GeneralTypes::ActionUniverse;
    if (universe == None || other == None) return false;
    if (universe == All) return true;
    return other == All || other == universe;
}

Sorting GetTopMostLayer(const Renderer* a, const Renderer* b) {
    if (!a && !b) return {SortingLayer::Named(GameSortingLayers::kTop), kTopFallbackOrder};
    constexpr int kMissing = std::numeric_limits<int>::min();
    const int positionA = a ? a->sortingLayer.Position() : kMissing;
    const int positionB = b ? b->sortingLayer.Position() : kMissing;
    // The orders come along but are never compared: within one layer `b` wins.
    if (positionA > positionB) return {a->sortingLayer, a->sortingOrder};
    return {b->sortingLayer, b->sortingOrder};
}

void UpdateOutlineMaterial(SpriteRenderer& outline, const std::shared_ptr<Sprite>& sprite) {
    outline.sprite = sprite;
    if (!sprite || !sprite->SourceTexture()) return;
    const Rect uv = sprite->UvRect();
    const Vec2 textureSize = sprite->SourceTexture()->Size();
    const Rect rect = sprite->TextureRect();
    outline.properties.SetVector("_AtlasTransform",
                                 Vec4(uv.x, uv.y, rect.width / textureSize.x, rect.height / textureSize.y));
    outline.properties.SetTexture("_MainTex", sprite->SourceTexture());
}

SpriteRenderer* GetOutlineSprite(const Transform& transform) {
    for (Transform* child : transform.Children()) {
        if (child->Owner().Name() == kOutlineChildName) return child->Owner().GetComponent<SpriteRenderer>();
    }
    return nullptr;
}

void FixColliders(SceneObject& object) {
    for (Collider* collider : object.GetComponents<Collider>()) Destroy(collider);
    PolygonCollider& outline = object.AddComponent<PolygonCollider>();
    if (const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>()) {
        const Box bounds = sprite->LocalBounds();
        const Vec2 min = bounds.Min(), max = bounds.Max();
        outline.SetPoints({min, {max.x, min.y}, max, {min.x, max.y}});
    }
    if (PhysicalBeh* physical = object.GetComponent<PhysicalBeh>()) physical->ResetColliderArray();
}

std::string GetHierachyPath(const Transform& transform) {
    std::string path = transform.Owner().Name();
    for (const Transform* at = transform.Parent(); at && at->Parent(); at = at->Parent()) {
        path = at->Owner().Name() + "/" + path;
    }
    return path;
}

void DrawLine(Vec2 from, Vec2 to, Color color, float seconds) {
    SceneObject& line = SceneObject::Create("Debug line");
    line.AddComponent<LineRenderer>([&](LineRenderer& renderer) {
        renderer.positions = {from, to};
        renderer.width = kDebugLineWidth;
        renderer.gradient = Gradient(color, color);
        renderer.sortingLayer = SortingLayer::Named(GameSortingLayers::kTop);
    });
    Destroy(line, seconds);
}

void DrawCross(Vec2 center, float size, Color color, float seconds) {
    DrawLine(center - Vec2(size), center + Vec2(size), color, seconds);
    DrawLine({center.x - size, center.y + size}, {center.x + size, center.y - size}, color, seconds);
}

} // namespace Utils

} // namespace yard
