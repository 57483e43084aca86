/*
 * Enters the audio classes in the given registry with a single call.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.Add<AudioClip, AudioGroup, AudioMixer, AudioSource, AudioListener, AudioReverb>();
}

} // namespace yard
