#pragma once

#include "sound/SoundTables.h"

namespace yard {

/// Makes room for one more voice by marking the newest stoppable one for removal. If none may be stopped, the limit
/// is exceeded.
class ISoundLimiter {
public:
    virtual ~ISoundLimiter() = default;

    /// Against the key's own limit. What is given up, or no longer valid, leaves `voicesOfKey` at once.
    virtual void CheckDictionaryLimit(const std::string& key, VoiceList& voicesOfKey) = 0;
    /// Against the manager's maximum.
    virtual void CheckSoundLimit() = 0;
};

class SoundLimiter final : public ISoundLimiter {
public:
    SoundLimiter(const SoundLimitMap& soundsLimiter, int maxSoundsCount, const VoiceList& activeSounds,
                 VoiceList& soundsToRemove)
        : _soundsLimiter(soundsLimiter),
          _maxSoundsCount(maxSoundsCount),
          _activeSounds(activeSounds),
          _soundsToRemove(soundsToRemove) {}

    void CheckDictionaryLimit(const std::string& key, VoiceList& voicesOfKey) override;
    void CheckSoundLimit() override;

private:
    /// The voice that was marked, if any.
    SoundVoice GiveUpNewestStoppable(const VoiceList& voices);

    const SoundLimitMap& _soundsLimiter;
    int _maxSoundsCount;
    const VoiceList& _activeSounds;
    VoiceList& _soundsToRemove;
};

} // namespace yard
