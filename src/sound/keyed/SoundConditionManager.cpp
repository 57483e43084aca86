/*
 * Applies the sound and music switches, the block and per-voice requests to the voices in the
 * shared active list. Muting and pausing are passed to the voices at once, while stopping only
 * queues them in _soundsToRemove for the completion check. Group operations reach the voices
 * active at that moment.
 */
#include "sound/keyed/SoundConditionManager.h"

namespace yard {

void SoundConditionManager::SetIsSoundEnabled(bool isEnabled) {
    // Stored before the voices are touched, because Unmute reads it: with the old false still in
    // place, it would put the mute back on each voice.
    _isSoundEnabled = isEnabled;
    SetKindMuted(SoundType::Common, !IsSoundEnabled());
}

void SoundConditionManager::SetIsMusicEnabled(bool isEnabled) {
    _isMusicEnabled = isEnabled;
    SetKindMuted(SoundType::Music, !IsMusicEnabled());
}

void SoundConditionManager::SetKindMuted(SoundType kind, bool isMuted) {
    for (const SoundVoice& voice : _activeSounds) {
        if (voice && voice->TypeOfSound() == kind) SetMuted(voice, isMuted, {});
    }
}

// Leaves both switch fields as they are, so that false can restore them: with sound on, music off
// and no block, common voices are unmuted and music stays muted.
void SoundConditionManager::SetIsMutedGlobally(bool isMuted) {
    if (isMuted) return MuteAll({});
    SetIsSoundEnabled(_isSoundEnabled);
    SetIsMusicEnabled(_isMusicEnabled);
}

void SoundConditionManager::SetBlocked(bool isBlocked, std::string_view reason) {
    _isBlocked = isBlocked;
    SetMutedAll(isBlocked, reason);
}

// The same voice can be queued twice before the check, and both calls return true.
bool SoundConditionManager::Stop(SoundVoice voice) {
    if (std::ranges::count(_activeSounds, voice) == 0) return false;
    _soundsToRemove.push_back(voice);
    return true;
}

void SoundConditionManager::StopAll() {
    _soundsToRemove.insert(_soundsToRemove.end(), _activeSounds.begin(), _activeSounds.end());
}

void SoundConditionManager::Mute(SoundVoice voice, std::string_view reason) {
    if (voice) voice->Mute(reason);
}

void SoundConditionManager::Unmute(SoundVoice voice, std::string_view reason) {
    if (!voice) return;
    // The reason is forgotten even while the switch is off, or switching on would not bring the voice back.
    const bool isSwitchedOn = voice->TypeOfSound() == SoundType::Music ? _isMusicEnabled : _isSoundEnabled;
    // Read before Unmute(reason), so that a voice muted by its switch stays muted after losing the
    // reason.
    const bool wasMuted = voice->IsMuted();
    voice->Unmute(reason);
    if (!isSwitchedOn) voice->SetIsMuted(wasMuted);
}

void SoundConditionManager::SetMuted(SoundVoice voice, bool isMuted, std::string_view reason) {
    isMuted ? Mute(voice, reason) : Unmute(voice, reason);
}

void SoundConditionManager::SetMutedAll(bool isMuted, std::string_view reason) {
    for (const SoundVoice& voice : _activeSounds) SetMuted(voice, isMuted, reason);
}

void SoundConditionManager::Pause(SoundVoice voice, std::string_view reason) {
    if (voice) voice->Pause(reason);
}

void SoundConditionManager::PauseAll(std::string_view reason) {
    for (const SoundVoice& voice : _activeSounds) Pause(voice, reason);
}

void SoundConditionManager::Unpause(SoundVoice voice, std::string_view reason) {
    if (voice) voice->Unpause(reason);
}

void SoundConditionManager::UnpauseAll(std::string_view reason) {
    for (const SoundVoice& voice : _activeSounds) Unpause(voice, reason);
}

} // namespace yard
