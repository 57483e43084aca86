#pragma once

#include <memory>

#include "devices/activation/IActivatable.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class PhysicalBeh;
class Sprite;
class SpriteRenderer;
class UseSignal;

/// A switch. Each single use throws it, and while it is on it holds a use of its own object on all channels.
class ActivationSwitcher final : public Component, public IActivatable {
public:
    std::shared_ptr<Sprite> deactivatedSprite;
    std::shared_ptr<Sprite> activatedSprite;

    static void Describe(TypeBuilder<ActivationSwitcher>& type);

    bool Activated() const { return _activated; }
    void UpdateActivated(bool isActivated) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { UpdateActivated(false); }
    void OnDestroy() override;

    void Toggle(const UseSignal& signal);
    void OnContinuousUpdate(float seconds);

    Ref<PhysicalBeh> _phys;
    Ref<SpriteRenderer> _spriteRenderer;
    bool _activated = false;
};

} // namespace yard
