/*
 * Plays short interface sounds through one audio source and hooks them to the widgets of the
 * scene. OnStart publishes the component as main and calls Refresh, which binds button clicks to
 * Blip and slider changes to SliderCallback on that instance. Refresh has to run again to reach
 * widgets created later. Slider changes pass a time check before they reach Scroll, while the
 * other sounds play on each call.
 */
#include "interaction/legacy_ui/UISoundBehaviour.h"

#include "catalogue/GameContentNames.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"

namespace yard {

namespace {

constexpr std::string_view kSilentButtonTag = GameTags::kSilentButton;
/// The share of the scroll clip that must pass before a moving slider ticks again.
constexpr float kScrollRepeatShare = 0.2f;

} // namespace

void UISoundBehaviour::Describe(TypeBuilder<UISoundBehaviour>& type) {
    type.Field("SoundSource", &UISoundBehaviour::soundSource);
    type.Field("DefaultClip", &UISoundBehaviour::defaultClip);
    type.Field("WarningClip", &UISoundBehaviour::warningClip);
    type.Field("ErrorClip", &UISoundBehaviour::errorClip);
    type.Field("ScrollClip", &UISoundBehaviour::scrollClip);
    type.Method("Blip", &UISoundBehaviour::Blip);
    type.Method("Warning", &UISoundBehaviour::Warning);
    type.Method("Error", &UISoundBehaviour::Error);
    type.Method("Scroll", &UISoundBehaviour::Scroll);
}

void UISoundBehaviour::OnStart() {
    // Refresh takes its target from main and returns when that is empty, so main must be set
    // first.
    main = this;
    Refresh();
}

void UISoundBehaviour::Refresh() {
    UISoundBehaviour* sound = main.Get();
    if (!sound) return;
    for (Button* button : Scenes::FindComponents<Button>(true)) {
        if (button->Owner().HasTag(kSilentButtonTag)) continue;
        // Unbinding first keeps one Blip per click, however many times Refresh runs.
        button->clicked -= {sound, &UISoundBehaviour::Blip};
        button->clicked += {sound, &UISoundBehaviour::Blip};
    }
    for (Slider* slider : Scenes::FindComponents<Slider>(true)) {
        slider->changed -= {sound, &UISoundBehaviour::SliderCallback};
        slider->changed += {sound, &UISoundBehaviour::SliderCallback};
    }
}

void UISoundBehaviour::Blip() {
    if (soundSource && defaultClip) soundSource->PlayOneShot(defaultClip);
}

void UISoundBehaviour::Warning() {
    if (soundSource && warningClip) soundSource->PlayOneShot(warningClip);
}

void UISoundBehaviour::Error() {
    if (soundSource && errorClip) soundSource->PlayOneShot(errorClip);
}

void UISoundBehaviour::Scroll() {
    if (soundSource && scrollClip) soundSource->PlayOneShot(scrollClip);
    _lastScrollTime = Time::Unscaled();
}

// A clip of length 0.5 gives a window of 0.1 in which further changes are dropped, provided the
// source is still playing. Without a clip the window is 0, so nothing is dropped.
void UISoundBehaviour::SliderCallback(float) {
    const float clipLength = scrollClip ? scrollClip->Length() : 0;
    const bool justBegun = Time::Unscaled() - _lastScrollTime < kScrollRepeatShare * clipLength;
    if (soundSource && soundSource->IsPlaying() && justBegun) return;
    Scroll();
}

} // namespace yard
