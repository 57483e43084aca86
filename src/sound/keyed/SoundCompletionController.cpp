/*
 * Updates each active voice once per Check and retires the finished ones. Stops requested
 * elsewhere arrive through the shared _soundsToRemove list, so natural ends and explicit stops
 * leave by the same path.
 */
#include "sound/keyed/SoundCompletionController.h"

#include "engine/core/Time.h"
#include "framework/helpers/AsyncOperationExtension.h"
#include "sound/keyed/AudioSourcePool.h"

namespace yard {

SoundCompletionController::SoundCompletionController(VoiceList& activeSounds, VoiceList& soundsToRemove,
                                                     IAudioSourcePool& audioSourcePool)
    : _activeSounds(activeSounds), _soundsToRemove(soundsToRemove), _audioSourcePool(audioSourcePool) {
    AsyncOperationExtension::StartRoutine(Delegate<bool()>(this, &SoundCompletionController::Check));
}

bool SoundCompletionController::Check() {
    for (const SoundVoice& voice : _activeSounds) {
        if (voice) voice->CustomUpdate(Time::Delta());
        if (!voice || voice->IsDone()) _soundsToRemove.push_back(voice);
    }
    // By index: a finish callback may stop more voices.
    for (std::size_t i = 0; i < _soundsToRemove.size(); ++i) Remove(_soundsToRemove[i]);
    _soundsToRemove.clear();
    return true;
}

// Takes the voice by value, since a callback that queues more voices can reallocate the list it
// came from. A voice queued twice is not found in _activeSounds the second time, so its callback
// runs once.
void SoundCompletionController::Remove(SoundVoice voice) {
    if (std::erase(_activeSounds, voice) == 0 || !voice) return;
    Guarded([&] { voice->FinishPlayCallback()(voice); }, "a sound's finish callback");
    _audioSourcePool.DisposeSource(voice);
}

} // namespace yard
