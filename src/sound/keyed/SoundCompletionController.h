#pragma once

#include "sound/SoundTables.h"

namespace yard {

class IAudioSourcePool;

/// Once a frame, also in pause, removes the voices that have ended or were stopped: it runs their finish callbacks
/// and gives their sources back. It is the only place where a voice leaves the active list.
class SoundCompletionController final : public Object {
public:
    SoundCompletionController(VoiceList& activeSounds, VoiceList& soundsToRemove, IAudioSourcePool& audioSourcePool);

private:
    /// Always true: it never ends.
    bool Check();
    void Remove(SoundVoice voice);

    VoiceList& _activeSounds;
    VoiceList& _soundsToRemove;
    IAudioSourcePool& _audioSourcePool;
};

} // namespace yard
