/*
 * Plays a sound object on an AudioSource, with a variant that loads its clip first. The source's
 * own playing state is copied into `_isPlaying` in each frame, and the base class decides from it
 * when the object is finished. The streaming variant holds the start back until its clip arrives,
 * then goes through the normal Play.
 */
#include "sound/categories/SingleSoundObject.h"

#include "sound/categories/SoundsManager.h"
#include "sound/categories/StreamingAudioBuffer.h"

namespace yard {

void SingleSoundObject::Describe(TypeBuilder<SingleSoundObject>& type) {
    type.Base<SoundObject>();
}

AudioSource& SingleSoundObject::Source() {
    if (!_source) {
        _source = GetComponent<AudioSource>();
        if (!_source) _source = Owner().AddComponent<AudioSource>();
        _source->independent = true;
    }
    return *_source;
}

void SingleSoundObject::StopSound() {
    // Tests the field rather than calling Source(), so stopping an object that never played does
    // not add an audio source to it.
    if (_source) {
        _source->SetClip(nullptr);
        _source->Stop();
    }
    SoundObject::StopSound();
}

void SingleSoundObject::OnFrame() {
    // Read before the base runs, which counts playing time only while this flag is set.
    _isPlaying = Source().IsPlaying();
    SoundObject::OnFrame();
}

void StreamingSoundObject::Describe(TypeBuilder<StreamingSoundObject>& type) {
    type.Base<SingleSoundObject>();
}

void StreamingSoundObject::Play(float delay, float fadeIn) {
    // Being paused keeps the playing time from running, and makes a Stop during loading take
    // effect at once, without a fade. PlayAfter clears the pause when the sound starts.
    _waitForLoading = _isPaused = true;
    // Objects are reused, so a clip may arrive late. If request 1 is stopped and the object then
    // plays request 2, the clip of request 1 finds 1 != 2 and is dropped.
    const auto onLoaded = [this, request = ++_request, delay, fadeIn](std::shared_ptr<AudioClip> clip) {
        if (_waitForLoading && request == _request) PlayLoaded(std::move(clip), delay, fadeIn);
    };
    const SoundSubItem& subItem = Required(SubItem());
    SoundsManager::GetStreamingAudioBuffer().LoadClip(subItem.clipref.Name(), subItem.clipref.FullPath(),
                                                      subItem.androidIsStreaming, {this, onLoaded});
}

void StreamingSoundObject::PlayLoaded(std::shared_ptr<AudioClip> clip, float delay, float fadeIn) {
    _waitForLoading = false;
    if (!clip) {
        Log::Warning("Loaded audio clip is null. Name : {}", Required(SubItem()).clipref.Name());
        // Stopping clears the playing and paused flags, so IsFinish turns true and the callback
        // still runs for a clip that failed to load.
        return Stop(0);
    }
    Source().SetClip(std::move(clip));
    // The delay is counted from here, so loading time is added to it.
    SingleSoundObject::Play(delay, fadeIn);
}

void StreamingSoundObject::StopSound() {
    _waitForLoading = false;
    SingleSoundObject::StopSound();
}

bool StreamingSoundObject::IsFinish() {
    if (_waitForLoading || !SingleSoundObject::IsFinish()) return false;
    onStopCallback();
    return true;
}

} // namespace yard
