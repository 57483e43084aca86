/*
 * Keeps the master volume and the list of enabled listeners in the current AudioSystem, newest
 * last; disabling one puts its predecessor back in place.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {

float AudioListener::Volume() {
    return AudioSystem::Current()._volume;
}

void AudioListener::SetVolume(float volume) {
    // The comparison is false for NaN, which therefore becomes 0.
    AudioSystem::Current()._volume = volume > 0 ? Clamp01(volume) : 0;
}

void AudioListener::OnEnable() {
    AudioSystem::Current()._listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(AudioSystem::Current()._listeners, this);
}

void AudioReverb::Describe(TypeBuilder<AudioReverb>& type) {
    type.Field("dryLevel", &AudioReverb::dryLevel);
    type.Field("room", &AudioReverb::room);
}

} // namespace yard
