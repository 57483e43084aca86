/*
 * Turns "Decal" messages into small child sprites on the object that was hit. Decal filters by
 * kind, preference and distance, then places a mark in a container child that CreateContainer
 * finds or makes on demand. The list of local positions serves both the distance test and Count,
 * and Clear empties it together with the container.
 */
#include "world/decals/DecalController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "interaction/preferences/PreferencesManager.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

namespace {

constexpr float kMaxSizeJitter = 1.2f;

} // namespace

void DecalData::Describe(TypeBuilder<DecalData>& type) {
    type.Base<Asset>();
    type.Field("color", &DecalData::color);
    type.Field("ignoreRadius", &DecalData::ignoreRadius);
    type.Field("sprites", &DecalData::sprites);
}

void DecalController::Describe(TypeBuilder<DecalController>& type) {
    type.Field("decalData", &DecalController::decalData);
    type.Field("createMask", &DecalController::createMask);
    type.Property("Count", &DecalController::Count);
    type.Method(Messages::kDecal, &DecalController::Decal);
    type.Method("Clear", &DecalController::Clear);
}

void DecalController::OnStart() {
    if (decalData) return;
    Log::Write(LogLevel::Error, "Decal controller has an invalid DecalData!", Owner().Path());
    Destroy(this);
}

void DecalController::Decal(const DecalAdditionalData& decal) {
    // Kinds are matched by identity, not by content: two DecalData objects with equal values are
    // different kinds here.
    if (!decalData || decal.type != decalData || !PreferencesManager::Current().decals) return;
    // A container that a Clear has doomed is never written to again: the next one is made afresh.
    if (!_decalHolder || _decalHolder->IsPendingDestroy()) CreateContainer();
    SceneObject* holder = _decalHolder;
    if (!holder) return;

    // The container sits at the object's origin with scale 1 and angle 0, so a point local to the
    // object is local to the container as well.
    const Vec2 local = GetTransform().InverseTransformPoint(decal.globalPosition);
    if (IsNearExistingDecal(local)) return;

    SceneObject& mark = SceneObject::Create("decal", &holder->GetTransform());
    mark.SetStatic(true);
    Transform& markTransform = mark.GetTransform();
    const float size = decal.size * Random::Range(1, kMaxSizeJitter);
    // The same size in the world whatever the object's scale; the sign keeps a mirrored object's marks mirrored.
    const Vec3 holderScale = holder->GetTransform().WorldScale();
    // Size 1.1 under a scale of 2 becomes 0.55, and under -2 becomes -0.55. A scale of 0 cannot be
    // divided by, so the size is then used as it is.
    const auto unscale = [size](float scale) { return scale != 0 ? size / scale : size; };
    markTransform.SetLocalScale(Vec3(unscale(holderScale.x), unscale(holderScale.y), 1));
    markTransform.SetLocalAngle(0);
    markTransform.SetLocalPosition(Vec3(local, 0));

    mark.AddComponent<SpriteRenderer>([&](SpriteRenderer& renderer) {
        renderer.sprite = Utils::PickRandom(decalData->sprites);
        const Color tint = decalData->color;
        const Color multiplier = decal.colourMultiplier;
        renderer.color = {tint.r * multiplier.r, tint.g * multiplier.g, tint.b * multiplier.b, tint.a * multiplier.a};
        renderer.maskInteraction = MaskInteraction::Inside;
        renderer.sortingLayer = _originalSortingLayer;
        renderer.sortingOrder = _originalSortingOrder + 1;
    });
    // Only marks that were really made are recorded; a rejected one does not block its
    // surroundings.
    _localDecalPositions.push_back(local);
}

bool DecalController::IsNearExistingDecal(Vec2 localPoint) const {
    // Compared in the world, so that a stretched object keeps its marks as far apart as any other.
    const Vec2 world = GetTransform().TransformPoint(localPoint);
    // Squares are compared, which spares a root: with a radius of 0.2, an offset of 0.15 gives
    // 0.0225 against 0.04, and the mark is dropped.
    const float radiusSquared = decalData->ignoreRadius * decalData->ignoreRadius;
    return std::ranges::any_of(_localDecalPositions, [&](Vec2 stored) {
        const Vec2 offset = GetTransform().TransformPoint(stored) - world;
        return glm::dot(offset, offset) < radiusSquared;
    });
}

void DecalController::CreateContainer() {
    const std::string name = decalData->AssetName() + " container";
    Transform* existing = nullptr;
    for (Transform* child : GetTransform().Children()) {
        // A doomed container can still be among the children; it must be skipped, or new marks
        // would vanish with it.
        if (child->Owner().Name() == name && !child->Owner().IsPendingDestroy()) existing = child;
    }
    SceneObject& holder = existing ? existing->Owner() : SceneObject::Create(name, &GetTransform());
    Transform& holderTransform = holder.GetTransform();
    holderTransform.SetParent(&GetTransform(), false);
    holderTransform.SetLocalPosition(Vec3(0, 0, 0));
    holderTransform.SetLocalScale(Vec3(1, 1, 1));
    holderTransform.SetLocalAngle(0);
    _decalHolder = holder;

    const SpriteRenderer* own = GetComponent<SpriteRenderer>();
    // Read only when a container is set up, so a later change of the object's layer or order
    // reaches the marks only with the next container.
    _originalSortingLayer = own ? own->sortingLayer : SortingLayer{};
    _originalSortingOrder = own ? own->sortingOrder : 0;
    if (!createMask) return;
    auto& group = Utils::GetOrAddComponent<SortingGroup>(holder);
    group.sortingLayer = _originalSortingLayer;
    group.sortingOrder = _originalSortingOrder + 1;
    auto& mask = Utils::GetOrAddComponent<SpriteMask>(holder);
    mask.sprite = own ? own->sprite : nullptr;
}

// Forgets positions and container at once, so the next mark starts a new container and may land
// where an old one was.
void DecalController::Clear() {
    _localDecalPositions.clear();
    SceneObject* holder = _decalHolder;
    _decalHolder = nullptr;
    if (!holder) return;
    for (Transform* mark : holder->GetTransform().Children()) Destroy(mark->Owner());
    Destroy(holder);
}

} // namespace yard
