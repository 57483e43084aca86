#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace yard {

class AudioClip;
class AudioSource;

/// The sounds of the dialogs and the settings screen, and the warning of an overloaded wire.
class UISoundBehaviour final : public Component {
public:
    static inline Ref<UISoundBehaviour> main;

    Ref<AudioSource> soundSource;
    std::shared_ptr<AudioClip> defaultClip, warningClip, errorClip, scrollClip;

    static void Describe(TypeBuilder<UISoundBehaviour>& type);

    /// Gives every slider, and every button that is not tagged "NoSoundButton", its sound, once.
    static void Refresh();

    void Blip();
    void Warning();
    void Error();
    void Scroll();
    /// Scroll, unless one has only just begun.
    void SliderCallback(float value);

private:
    void OnStart() override;

    float _lastScrollTime = 0;
};

} // namespace yard
