#pragma once

#include <set>

#include "engine/async/Routine.h"
#include "framework/pools/RegisteredComponent.h"
#include "sound/categories/SoundFader.h"
#include "sound/categories/SoundsCategory.h"

namespace yard {

/// One play of a sub-item, with its delay, fades and pauses. It goes back to its pool by itself when it has finished.
/// This class keeps the state; a subclass makes it heard.
class SoundObject : public RegisteredComponent {
public:
    bool isMusic = false;
    /// When an item has too many instances, the one with the smallest goes. The manager leaves it at 0.
    float startPlayingTime = 0;
    /// Above 0, the sound is cut off after playing this long.
    float playingDuration = 0;
    Action onStopCallback;

    static void Describe(TypeBuilder<SoundObject>& type);

    bool Mute() const { return _mute; }
    void SetMute(bool value) { Change(_mute, value, &SoundObject::ApplyMuteChange); }
    bool Loop() const { return _loop; }
    void SetLoop(bool value) { Change(_loop, value, &SoundObject::ApplyLoopChange); }
    int Priority() const { return _priority; }
    void SetPriority(int value) { Change(_priority, value, &SoundObject::ApplyPriorityChange); }
    float Volume() const { return _volume; }
    void SetVolume(float value) { Change(_volume, value, &SoundObject::ApplyVolumeChange); }
    float Pitch() const { return _pitch; }
    void SetPitch(float value) { Change(_pitch, value, &SoundObject::ApplyPitchChange); }
    float Pan() const { return _pan; }
    void SetPan(float value) { Change(_pan, value, &SoundObject::ApplyPanChange); }
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float value) { Change(_spatialBlend, value, &SoundObject::ApplySpatialBlendChange); }
    float Spread() const { return _spread; }
    void SetSpread(float value) { Change(_spread, value, &SoundObject::ApplySpreadChange); }
    float MinDistance() const { return _minDistance; }
    void SetMinDistance(float value) { Change(_minDistance, value, &SoundObject::ApplyMinDistanceChange); }
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float value) { Change(_maxDistance, value, &SoundObject::ApplyMaxDistanceChange); }
    bool OverrideZAxis() const { return _overrideZAxis; }
    void SetOverrideZAxis(bool value) { Change(_overrideZAxis, value, &SoundObject::ApplyOverrideZAxisChange); }
    float ZAxisPosition() const { return _zAxisPosition; }
    void SetZAxisPosition(float value) { Change(_zAxisPosition, value, &SoundObject::ApplyZAxisPositionChange); }
    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float value) { Change(_masterVolume, value, &SoundObject::ApplyVolumeChange); }
    SoundSubItem* SubItem() const { return _subItem; }
    void SetSubItem(SoundSubItem* value) { Change(_subItem, Ref(value), &SoundObject::ApplySubItem); }

    float TotalVolume() const { return _volume * _masterVolume * _fader.Fade(); }
    /// The name of the item; empty without one.
    std::string SoundID() const;
    bool IsPlaying() const { return _isPlaying; }
    bool IsPaused() const { return _isPaused; }

    /// Forgets the previous use of a pooled object.
    void PrepareForPlay();
    /// Copies the settings of a template, all but the loop flag.
    virtual void ApplySettings(const SoundObject& source);
    /// The delay is real time; fades run on game time.
    virtual void Play(float delay, float fadeIn = 0);
    /// It is paused while any source asks for it. Once stopped, it ignores this and Stop.
    void Pause(bool pause, const std::string& source, float fadeTime = 0);
    /// At once, and for no source.
    void Pause();
    virtual void Stop(float fadeOut = 0);
    /// Gives it back to its pool.
    virtual void DestroyAudioObject();
    virtual bool IsFinish();
    /// Takes the master volume from the manager, the category and the item.
    void RefreshMasterVolume();

protected:
    virtual void ApplySubItem() {}
    virtual void ApplyPause() {}
    virtual void ApplyMuteChange() {}
    virtual void ApplyLoopChange() {}
    virtual void ApplyPriorityChange() {}
    virtual void ApplyVolumeChange() {}
    virtual void ApplyPitchChange() {}
    virtual void ApplyPanChange() {}
    virtual void ApplySpatialBlendChange() {}
    virtual void ApplySpreadChange() {}
    virtual void ApplyMinDistanceChange() {}
    virtual void ApplyMaxDistanceChange() {}
    virtual void ApplyOverrideZAxisChange() {}
    virtual void ApplyZAxisPositionChange() {}
    virtual void OnPlay() {}
    virtual void StopSound();

    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnLateFrame() override;

    bool _isDirty = false; ///< A setting has changed in this frame.
    bool _isPaused = false;
    bool _isPlaying = true;

private:
    template <class T>
    void Change(T& setting, T value, void (SoundObject::*apply)()) {
        if (setting == value) return;
        setting = value;
        _isDirty = true;
        (this->*apply)();
    }

    void CancelRoutines();
    Routine PlayAfter(float delay, float fadeIn);
    Routine ElapseFader(float time, Action action);
    void SetPaused(bool paused);
    void PlayOverlap();

    bool _mute = false;
    bool _loop = false;
    int _priority = 128;
    float _volume = 1;
    float _pitch = 1;
    float _pan = 0;
    float _spatialBlend = 0;
    float _spread = 0;
    float _minDistance = 1;
    float _maxDistance = 500;
    bool _overrideZAxis = false;
    float _zAxisPosition = 0;

    Ref<SoundSubItem> _subItem;
    float _masterVolume = 1;
    bool _isWaiting = false; ///< For its delay to pass.
    bool _isStopped = false;
    bool _scheduledNextItem = false;
    float _playingTime = 0;
    float _totalPlayingTime = 0;
    std::set<std::string> _pauseSources;
    SoundFader _fader;
};

/// Never played: a template of settings for ApplySettings.
class SoundSettings final : public SoundObject {
public:
    static void Describe(TypeBuilder<SoundSettings>& type);
};

} // namespace yard
