/*
 * Counts voices against a key's limit or the overall maximum, and queues one voice for removal
 * when a new one would go over.
 */
#include "sound/keyed/SoundLimiter.h"

#include <ranges>

namespace yard {

void SoundLimiter::CheckDictionaryLimit(const std::string& key, VoiceList& voicesOfKey) {
    std::erase_if(voicesOfKey, [](const SoundVoice& voice) { return !voice || !voice->IsValid(); });
    const auto limit = _soundsLimiter.find(key);
    if (limit == _soundsLimiter.end() || std::ssize(voicesOfKey) < limit->second) return;
    // With a limit of 3 and 3 voices, one is given up, so that a new one makes 3 again. If none is
    // stoppable, the empty voice erases nothing, as empty ones are already gone.
    std::erase(voicesOfKey, GiveUpNewestStoppable(voicesOfKey));
}

void SoundLimiter::CheckSoundLimit() {
    if (std::ssize(_activeSounds) >= _maxSoundsCount) GiveUpNewestStoppable(_activeSounds);
}

SoundVoice SoundLimiter::GiveUpNewestStoppable(const VoiceList& voices) {
    for (const SoundVoice& voice : std::views::reverse(voices)) {
        if (voice && voice->CanBeStoppedAutomatically()) return _soundsToRemove.emplace_back(voice);
    }
    return {};
}

} // namespace yard
