#pragma once

#include <array>

#include "engine/scene/SceneObject.h"
#include "world/Messages.h"
#include "world/decals/DecalData.h"

namespace yard {

class SpriteRenderer;

/// Shows the latest marks of one kind through a shader, on a renderer of its own that copies its parent's sprite.
class PresentationForDecal final : public Component, public Messages::IDecal {
public:
    static constexpr int kMaxDecals = 32;

    std::shared_ptr<DecalData> decalType;

    static void Describe(TypeBuilder<PresentationForDecal>& type);

    void Decal(const DecalAdditionalData& decal) override;
    /// The slot that the next mark takes.
    int LoopIndex() const { return _loopIndex; }
    int CurrentDecalAmount() const { return _currentDecalAmount; }

private:
    void OnStart() override;

    Ref<SpriteRenderer> _spriteRenderer;
    std::array<Vec2, kMaxDecals> _localPositionBuffer;
    int _loopIndex = 0;
    int _currentDecalAmount = 0;
};

/// Passes its object's "Decal" messages on to the presentation among its children.
class PresentationForDecalController final : public Component, public Messages::IDecal {
public:
    static void Describe(TypeBuilder<PresentationForDecalController>& type);
    void Decal(const DecalAdditionalData& decal) override;

private:
    void OnCreate() override;

    Ref<PresentationForDecal> _presentationForDecal;
};

} // namespace yard
