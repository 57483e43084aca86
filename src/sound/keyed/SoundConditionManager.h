/*
 * Declares the mute, pause and stop control over a manager's voices, and the class that implements
 * it. The implementation works on two lists borrowed by reference: it reads the active voices and
 * appends to the removal queue, without taking a voice out of either. SoundManager forwards its
 * calls here, and both switches read as off while a block is set.
 */
#pragma once

#include "sound/SoundTables.h"

namespace yard {

/// The switches, and muting, pausing and stopping of a manager's voices. ISoundManager describes the operations.
class ISoundConditionManager {
public:
    virtual ~ISoundConditionManager() = default;

    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool isEnabled) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool isEnabled) = 0;
    virtual void SetIsMutedGlobally(bool isMuted) = 0;
    virtual bool Stop(SoundVoice voice) = 0;
    virtual void StopAll() = 0;
    // Unlike in ISoundManager, the reason has no default here, so callers pass one explicitly,
    // even an empty one.
    virtual void Mute(SoundVoice voice, std::string_view reason) = 0;
    virtual void MuteAll(std::string_view reason) = 0;
    virtual void Unmute(SoundVoice voice, std::string_view reason) = 0;
    virtual void UnmuteAll(std::string_view reason) = 0;
    virtual void SetMuted(SoundVoice voice, bool isMuted, std::string_view reason) = 0;
    virtual void SetMutedAll(bool isMuted, std::string_view reason) = 0;
    virtual void Pause(SoundVoice voice, std::string_view reason) = 0;
    virtual void PauseAll(std::string_view reason) = 0;
    virtual void Unpause(SoundVoice voice, std::string_view reason) = 0;
    virtual void UnpauseAll(std::string_view reason) = 0;
    virtual void SetBlocked(bool isBlocked, std::string_view reason) = 0;
};

class SoundConditionManager final : public ISoundConditionManager {
public:
    SoundConditionManager(const VoiceList& activeSounds, VoiceList& soundsToRemove)
        : _activeSounds(activeSounds), _soundsToRemove(soundsToRemove) {}

    // Combines the stored switch with the block: after SetIsSoundEnabled(true) during a block this
    // still returns false, and it returns true once the block is lifted.
    bool IsSoundEnabled() const override { return _isSoundEnabled && !_isBlocked; }
    void SetIsSoundEnabled(bool isEnabled) override;
    bool IsMusicEnabled() const override { return _isMusicEnabled && !_isBlocked; }
    void SetIsMusicEnabled(bool isEnabled) override;
    void SetIsMutedGlobally(bool isMuted) override;
    bool Stop(SoundVoice voice) override;
    void StopAll() override;
    void Mute(SoundVoice voice, std::string_view reason) override;
    void MuteAll(std::string_view reason) override { SetMutedAll(true, reason); }
    void Unmute(SoundVoice voice, std::string_view reason) override;
    void UnmuteAll(std::string_view reason) override { SetMutedAll(false, reason); }
    void SetMuted(SoundVoice voice, bool isMuted, std::string_view reason) override;
    void SetMutedAll(bool isMuted, std::string_view reason) override;
    void Pause(SoundVoice voice, std::string_view reason) override;
    void PauseAll(std::string_view reason) override;
    void Unpause(SoundVoice voice, std::string_view reason) override;
    void UnpauseAll(std::string_view reason) override;
    void SetBlocked(bool isBlocked, std::string_view reason) override;

private:
    // Touches only voices whose TypeOfSound() equals kind, so switching music leaves common sounds
    // alone.
    void SetKindMuted(SoundType kind, bool isMuted);

    // Both lists belong to the creator and must outlive this object.
    const VoiceList& _activeSounds;
    VoiceList& _soundsToRemove;
    // The requested value, kept apart from the block so that unblocking does not need to remember
    // what was on before.
    bool _isSoundEnabled = false;
    bool _isMusicEnabled = false;
    bool _isBlocked = false;
};

} // namespace yard
