/*
 * Runs the life of one play. PrepareForPlay clears a reused object, the setters fill it, and Play
 * starts a routine that waits out the delay, calls OnPlay and fades in. OnFrame counts the time
 * played, while OnLateFrame starts an overlapping successor and returns a finished object to its
 * pool. Play, Pause and Stop each cancel the running routines first, so a single delay or fade is
 * in charge at a time.
 */
#include "sound/categories/SoundObject.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "framework/pools/ObjectPoolController.h"
#include "sound/categories/SoundsManager.h"

namespace yard {

void SoundObject::Describe(TypeBuilder<SoundObject>& type) {
    type.Base<RegisteredComponent>();
    type.Field("mute", &SoundObject::_mute);
    type.Field("loop", &SoundObject::_loop);
    type.Field("priority", &SoundObject::_priority);
    type.Field("volume", &SoundObject::_volume);
    type.Field("pitch", &SoundObject::_pitch);
    type.Field("pan", &SoundObject::_pan);
    type.Field("spatialBlend", &SoundObject::_spatialBlend);
    type.Field("spread", &SoundObject::_spread);
    type.Field("minDistance", &SoundObject::_minDistance);
    type.Field("maxDistance", &SoundObject::_maxDistance);
    type.Field("overrideZAxis", &SoundObject::_overrideZAxis);
    type.Field("zAxisPosition", &SoundObject::_zAxisPosition);
    type.Field("masterVolume", &SoundObject::_masterVolume);
}

void SoundSettings::Describe(TypeBuilder<SoundSettings>& type) {
    type.Base<SoundObject>();
}

std::string SoundObject::SoundID() const {
    return _subItem && _subItem->item ? _subItem->item->name : "";
}

void SoundObject::PrepareForPlay() {
    // Set directly, not through SetSubItem. The next SetSubItem then sees a change even for the
    // same sub-item and applies its clip again, which StopSound may have taken off the source.
    _subItem = nullptr;
    _isPlaying = true;
    _isStopped = isMusic = false;
    _totalPlayingTime = playingDuration = 0;
    onStopCallback = {};
}

void SoundObject::ApplySettings(const SoundObject& source) {
    SetMute(source._mute);
    SetPriority(source._priority);
    SetVolume(source._volume);
    SetPitch(source._pitch);
    SetPan(source._pan);
    SetSpatialBlend(source._spatialBlend);
    SetSpread(source._spread);
    SetMinDistance(source._minDistance);
    SetMaxDistance(source._maxDistance);
    SetOverrideZAxis(source._overrideZAxis);
    SetZAxisPosition(source._zAxisPosition);
    SetMasterVolume(source._masterVolume);
}

void SoundObject::RefreshMasterVolume() {
    const SoundsManager* manager = SoundsManager::InstanceIfExist();
    // OnFrame calls this while the sound plays, so a volume changed in the manager is heard in
    // sounds already running.
    if (manager && _subItem && _subItem->item) SetMasterVolume(manager->MasterVolumeOf(*_subItem->item));
}

void SoundObject::Play(float delay, float fadeIn) {
    CancelRoutines();
    StartRoutine(PlayAfter(delay, fadeIn));
}

Routine SoundObject::PlayAfter(float delay, float fadeIn) {
    if (delay > 0) {
        _isWaiting = true;
        co_await Wait::RealSeconds(delay);
        _isWaiting = false;
    }
    _playingTime = 0;
    _isPaused = false;
    _isPlaying = true;
    _pauseSources.clear();
    // FadeIn would otherwise continue from an unfinished fade of the previous use; after the reset
    // it starts from 0.
    _fader.Reset();
    _fader.FadeIn(fadeIn);
    // Comes after the fader is set up, because a subclass may send TotalVolume() along with the
    // start, as NativeSoundObject does.
    OnPlay();
    StartRoutine(ElapseFader(fadeIn, {}));
}

// Moves the fader along and runs `action` at the end. Even a fade of length 0 waits for the next
// frame before its action. With a time of 0.05 and frames of 0.02, it sets 0, 0.02 and 0.04,
// leaves the loop at 0.06 and then sets exactly 0.05.
Routine SoundObject::ElapseFader(float time, Action action) {
    const auto fadeTo = [this](float elapsed) {
        _fader.elapsed = elapsed;
        _isDirty = true;
        ApplyVolumeChange();
    };
    time = std::max(time, 0.0f);
    for (float elapsed = 0; elapsed <= time; elapsed += Time::Delta()) {
        fadeTo(elapsed);
        co_await Wait::NextFrame();
    }
    fadeTo(time); // The last frame rarely falls on the very end.
    action();
}

void SoundObject::Pause(bool pause, const std::string& source, float fadeTime) {
    if (_isStopped) return;
    if (pause) {
        _pauseSources.insert(source);
        _fader.FadeOut(fadeTime);
    } else {
        // With two sources holding the pause, releasing one changes nothing; the sound resumes
        // when the last is released. A source that never paused it has no effect either.
        if (_pauseSources.erase(source) == 0 || !_pauseSources.empty()) return;
        _fader.FadeIn(fadeTime);
    }
    CancelRoutines();
    StartRoutine(ElapseFader(fadeTime, [this, pause] { SetPaused(pause); }));
}

void SoundObject::Pause() {
    if (!_isStopped) SetPaused(true);
}

void SoundObject::SetPaused(bool paused) {
    _isPaused = paused;
    ApplyPause();
    // The flag was last read from a paused source, and would make the object look finished.
    if (!paused) _isPlaying = true;
}

void SoundObject::Stop(float fadeOut) {
    // The flag stays set until PrepareForPlay, so a second Stop can neither restart the fade nor
    // stop the sound twice.
    if (std::exchange(_isStopped, true)) return;
    CancelRoutines();
    // A sound stopped during its fade-in goes down from where it is: at 0.4 of a one-second
    // fade-in, it falls from 0.4 to 0, not from 1.
    _fader.FadeOut(fadeOut);
    // An inactive or paused object skips the fade and stops at once.
    if (fadeOut > 0 && Owner().ActiveInHierarchy() && !_isPaused) {
        StartRoutine(ElapseFader(fadeOut, [this] { StopSound(); }));
    } else {
        StopSound();
    }
}

// Clearing these flags makes IsFinish true, so the next late frame returns the object to its pool.
// Overrides must call this version.
void SoundObject::StopSound() {
    _playingTime = 0;
    _isPaused = _isPlaying = _scheduledNextItem = false;
    _pauseSources.clear();
}

void SoundObject::CancelRoutines() {
    StopAllRoutines();
    // A cancelled PlayAfter never reaches its own reset. With the flag left set, IsFinish would
    // stay false and the object would not go back to its pool.
    _isWaiting = false;
}

void SoundObject::DestroyAudioObject() {
    CancelRoutines();
    ObjectPoolController::Destroy(Owner());
}

// A paused or delayed sound is silent but not finished, so the playing flag alone is not enough.
bool SoundObject::IsFinish() {
    return !_isPlaying && !_isPaused && !_isWaiting;
}

void SoundObject::OnFrame() {
    if (!_isPlaying || _isPaused || _isWaiting) return;
    RefreshMasterVolume();
    _playingTime += Time::UnscaledDelta();
    // Unlike `_playingTime`, which restarts with each start or stop, this total runs until
    // PrepareForPlay, and `playingDuration` is measured against it.
    _totalPlayingTime += Time::UnscaledDelta();
    if (playingDuration > 0 && _totalPlayingTime > playingDuration) DestroyAudioObject();
}

void SoundObject::OnLateFrame() {
    const float overlapTime = _subItem && _subItem->item ? _subItem->item->overlapTime : 0;
    if (overlapTime > 0 && _playingTime > overlapTime && !_isStopped && !_scheduledNextItem) PlayOverlap();
    if (IsFinish()) DestroyAudioObject();
    _isDirty = false;
}

// Starts the same item again while this one fades out. With an overlap time of 10 and a fade-out
// of 2, the successor starts once 10 seconds have been played, and both sound together for about 2
// seconds.
void SoundObject::PlayOverlap() {
    _scheduledNextItem = true;
    if (isMusic) {
        SoundsManager::PlayMusic(SoundID());
    } else {
        SoundsManager::Play(SoundID(), GetTransform().Position(), GetTransform().Parent(), 1);
    }
    Stop(_subItem->fadeOut);
}

void SoundObject::OnDisable() {
    Stop(0);
    // An object that was merely disabled goes back to its pool. One already being destroyed, or
    // caught in a scene teardown or shutdown, is left alone.
    if (!IsPendingDestroy() && !Scenes::IsTearingDown() && Engine::IsRunning()) DestroyAudioObject();
}

void SoundObject::OnDestroy() {
    RegisteredComponent::OnDestroy();
    Stop(0);
}

} // namespace yard
