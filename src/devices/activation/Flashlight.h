#pragma once

#include <vector>

#include "devices/activation/IActivatable.h"
#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "sound/SoundName.h"

namespace yard {

class PhysicalBeh;
class SoundManagerWrapper;
class SpriteRenderer;

/// A lamp that is switched by activation, and glows the brighter the more charge it carries.
class Flashlight final : public Component, public IActivatable {
public:
    /// A sprite that glows while the lamp is on, and that charge turns white.
    struct Highlight {
        Ref<SpriteRenderer> display;
        /// Without any charge.
        Color colour = Color::White();
        float intensity = 1;

        static void Describe(TypeBuilder<Highlight>& type);
    };

    /// Shown while the lamp is on.
    Ref<SceneObject> toToggle;
    Ref<PhysicalBeh> physicalBeh;
    /// Optional; it glows with `power`.
    Ref<SpriteRenderer> mainDisplay;
    std::vector<Highlight> highlights;
    float power = 1;
    float chargeMultiplier = 1;
    SoundName onSound = SoundName::None;
    SoundName offSound = SoundName::None;

    static void Describe(TypeBuilder<Flashlight>& type);
    void Construct(SoundManagerWrapper& sounds) { _sounds = &sounds; }

    bool Activated() const { return _activated; }
    void UpdateActivated(bool isActivated) override { UpdateActivated(isActivated, true); }
    void UpdateActivated(bool isActivated, bool playSound);

private:
    void OnStart() override { UpdateActivated(_activated, false); }
    void OnFrame() override;
    void OnDestroy() override;

    void ShowGlow(float charge);

    SoundManagerWrapper* _sounds = nullptr;
    bool _toldNoSounds = false;
    bool _toldNoPhysicalBeh = false;
    bool _activated = false;
};

} // namespace yard
