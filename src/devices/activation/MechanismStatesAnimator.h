#pragma once

#include <memory>

#include "devices/activation/IActivatable.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class AnimationClip;
class Animator;
class DamagableMachanism;

/// Plays one of four clips, by whether its machine is on and whether it is damaged.
class MechanismStatesAnimator final : public Component, public IActivatable {
public:
    std::shared_ptr<AnimationClip> deactivated;
    std::shared_ptr<AnimationClip> activated;
    std::shared_ptr<AnimationClip> deactivatedDamaged;
    std::shared_ptr<AnimationClip> activatedDamaged;

    static void Describe(TypeBuilder<MechanismStatesAnimator>& type);

    void UpdateActivated(bool isActivated) override;

private:
    void OnStart() override;
    void OnDisable() override;

    void SetDamaged(bool isDamaged);
    void PlayCurrentLook();

    Ref<Animator> _animator;
    Ref<DamagableMachanism> _damagable;
    bool _isActivated = false;
    bool _isDamaged = false;
};

} // namespace yard
