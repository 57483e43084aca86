/*
 * Draws marks by handing them to a shader instead of creating an object for each.
 * PresentationForDecalController receives the message on the parent and forwards it to a
 * PresentationForDecal on a child, which writes each accepted mark into one of 32 shader slots.
 * The slots form a ring, so the newest mark replaces the oldest once all are taken. OnStart must
 * have run first, because Decal does nothing without the renderer it sets.
 */
#include "world/decals/PresentationForDecal.h"

#include <glm/mat4x4.hpp>
#include <limits>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "world/decals/ShaderProperties.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

namespace {

/// The depth that the shader is given for every mark.
constexpr float kDecalDepth = 0.4f;
constexpr std::string_view kDecalCount = "_DecalCount";

/// "_Decal01" to "_Decal32".
const std::vector<PropertyId>& SlotProperties() {
    // Built on the first call and then kept, so the names are formatted once. Index 0 is
    // "_Decal01".
    static const std::vector<PropertyId> ids = [] {
        std::vector<PropertyId> made;
        for (int slot = 1; slot <= PresentationForDecal::kMaxDecals; ++slot) {
            made.emplace_back(fmt::format("_Decal{:02}", slot));
        }
        return made;
    }();
    return ids;
}

} // namespace

void PresentationForDecal::Describe(TypeBuilder<PresentationForDecal>& type) {
    type.Field("decalType", &PresentationForDecal::decalType);
    type.Property("LoopIndex", &PresentationForDecal::LoopIndex);
    type.Property("CurrentDecalAmount", &PresentationForDecal::CurrentDecalAmount);
    type.Method(Messages::kDecal, &PresentationForDecal::Decal);
}

void PresentationForDecal::OnStart() {
    Transform* parent = GetTransform().Parent();
    // Without a parent there is no sprite to copy. The renderer then stays unset, which also makes
    // Decal ignore later messages.
    if (!parent) {
        Log::Write(LogLevel::Error, fmt::format("{0} without a parent... This is not allowed.", "PresentationForDecal"),
                   Owner().Path());
        SetEnabled(false);
        return;
    }
    const float far = std::numeric_limits<float>::max();
    _localPositionBuffer.fill({far, far});
    _spriteRenderer = &Utils::GetOrAddComponent<SpriteRenderer>(Owner());
    SpriteRenderer& renderer = *_spriteRenderer;
    if (const SpriteRenderer* source = parent->Owner().GetComponent<SpriteRenderer>()) {
        renderer.sprite = source->sprite;
        renderer.sortingOrder = source->sortingOrder;
        renderer.sortingLayer = source->sortingLayer;
    }
    Owner().SetName("Decal renderer for " + (decalType ? decalType->AssetName() : std::string()));
}

void PresentationForDecal::Decal(const DecalAdditionalData& decal) {
    SpriteRenderer* renderer = _spriteRenderer;
    if (!renderer || !decalType || decal.type != decalType) return;
    const Vec2 local = GetTransform().InverseTransformPoint(decal.globalPosition);
    // A quarter of the squared radius means half the radius: 0.2 gives 0.01, so marks closer than
    // 0.1 are dropped. The distance is in local units, so it stretches with the object's scale.
    const float closest = decalType->ignoreRadius * decalType->ignoreRadius * 0.25f;
    // The ring fills from slot 0 upwards, so the count is enough to bound the search to slots in
    // use.
    for (int i = 0; i < _currentDecalAmount; ++i) {
        const Vec2 offset = _localPositionBuffer[static_cast<std::size_t>(i)] - local;
        if (glm::dot(offset, offset) < closest) return;
    }
    const int sprite = Random::RangeInt(0, static_cast<int>(decalType->sprites.size()));
    _currentDecalAmount = std::min(_currentDecalAmount + 1, kMaxDecals);

    const Color tint = decalType->color;
    const Color multiplier = decal.colourMultiplier;
    // Where, which colour and which sprite, as the shader's mark[0] to mark[2]. The size is not passed on.
    glm::mat4 slot(0.0f);
    slot[0] = glm::vec4(local.x, local.y, kDecalDepth, 0);
    slot[1] = glm::vec4(tint.r * multiplier.r, tint.g * multiplier.g, tint.b * multiplier.b, tint.a * multiplier.a);
    slot[2] = glm::vec4(static_cast<float>(sprite), 0, 0, 0);
    renderer->properties.SetMatrix(SlotProperties()[static_cast<std::size_t>(_loopIndex)], slot);
    renderer->properties.SetInt(ShaderProperties::Get(kDecalCount), _currentDecalAmount);
    _localPositionBuffer[static_cast<std::size_t>(_loopIndex)] = local;
    // After slot 31 the index returns to 0, so the 33rd mark overwrites the first, while the count
    // stays at 32.
    _loopIndex = (_loopIndex + 1) % kMaxDecals;
}

void PresentationForDecalController::Describe(TypeBuilder<PresentationForDecalController>& type) {
    type.Method(Messages::kDecal, &PresentationForDecalController::Decal);
}

void PresentationForDecalController::OnCreate() {
    // Only direct children are looked at, and the first match is kept. A presentation added later
    // is not noticed, and with none the messages are dropped.
    for (Transform* child : GetTransform().Children()) {
        if (PresentationForDecal* presentation = child->Owner().GetComponent<PresentationForDecal>()) {
            _presentationForDecal = presentation;
            return;
        }
    }
}

void PresentationForDecalController::Decal(const DecalAdditionalData& decal) {
    if (PresentationForDecal* presentation = _presentationForDecal) presentation->Decal(decal);
}

} // namespace yard
