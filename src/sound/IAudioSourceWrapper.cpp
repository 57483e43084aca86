/*
 * Implements the handle to a pooled voice and the joining of two voice callbacks.
 */
#include "sound/IAudioSourceWrapper.h"

namespace yard {

SoundVoice::SoundVoice(IAudioSourceWrapper& wrapper) : _wrapper(wrapper), _generation(wrapper.Generation()) {}

IAudioSourceWrapper* SoundVoice::Get() const {
    // A handle taken at generation 3 reads as null once the wrapper counts 4, even though the
    // wrapper still exists.
    return _wrapper && _wrapper->Generation() == _generation ? _wrapper.Get() : nullptr;
}

VoiceCallback Chain(VoiceCallback first, VoiceCallback second) {
    if (!first) return second;
    if (!second) return first;
    return [first = std::move(first), second = std::move(second)](SoundVoice voice) {
        // Guarded, so that a throw here cannot skip the second callback.
        Guarded([&] { first(voice); });
        second(voice);
    };
}

} // namespace yard
