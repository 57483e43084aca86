#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace yard {

class BodyPartBehaviour;
class PhysicalBeh;
class Sprite;
class SpriteRenderer;

/// A small health bar that floats over a limb, without turning, while the world shows limb status.
class BodyPartStatusBehaviour final : public Component {
public:
    static constexpr float kSpritePixelSize = 50;
    static constexpr float kBarSpriteScaleModifier = 0.25f;

    Ref<BodyPartBehaviour> bodyPart;
    std::shared_ptr<Sprite> deadSprite;
    /// The frame around the bar.
    std::shared_ptr<Sprite> barSprite;
    Ref<Transform> bar;
    float barMaxWidth = 1;

    static void Describe(TypeBuilder<BodyPartStatusBehaviour>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void OnLimbStatusToggled(bool show);
    void OnDisintegration(PhysicalBeh& limb);
    void ShowHealth();

    Ref<SpriteRenderer> _renderer;
};

} // namespace yard
