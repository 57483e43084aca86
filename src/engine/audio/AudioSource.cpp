/*
 * Starts, stops and repositions the voices of one source without touching the mixer: the calls
 * here change state that AudioSystem::Update reads once a frame. Play and PlayOneShot ask CanPlay
 * first and then have StartVoice number the voice and list the source with the system. The system
 * takes it off that list after its main voice and one-shots are gone.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {

namespace {
constexpr float kMaxPitch = 3;
constexpr int kExecutionOrder = -1100;
} // namespace

void Describe(EnumBuilder<RolloffMode>& type) {
    type.Names({"Logarithmic", "Linear", "Custom"});
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.ExecutionOrder(kExecutionOrder);
    type.Property("clip", &AudioSource::Clip, &AudioSource::SetClip);
    type.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    type.Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
    type.Field("outputGroup", &AudioSource::outputGroup);
    type.Field("independent", &AudioSource::independent);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("loop", &AudioSource::loop);
    type.Field("mute", &AudioSource::mute);
    type.Field("priority", &AudioSource::priority);
    type.Field("stereoPan", &AudioSource::stereoPan);
    type.Field("spatialBlend", &AudioSource::spatialBlend);
    type.Field("dopplerLevel", &AudioSource::dopplerLevel);
    type.Field("spread", &AudioSource::spread);
    type.Field("rolloffMode", &AudioSource::rolloffMode);
    type.Field("minDistance", &AudioSource::minDistance);
    type.Field("maxDistance", &AudioSource::maxDistance);
    type.Field("rolloffCurve", &AudioSource::rolloffCurve);
    type.Property("IsPlaying", &AudioSource::IsPlaying);
    type.Property("PlayPosition", &AudioSource::PlayPosition);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // One-shots hold their own clip and go on.
    if (clip != _clip) _main.reset();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::isnan(volume) ? 0 : Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isnan(pitch)) _pitch = Clamp(pitch, -kMaxPitch, kMaxPitch);
}

void AudioSource::Play() {
    if (!CanPlay(_clip)) return;
    // A position set while stopped serves one Play; the next begins at 0.
    _main = StartVoice(_clip, std::exchange(_startPosition, 0), 1);
    _paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!CanPlay(clip)) return;
    // A pause can outlive its voices, as when SetClip drops the paused one, and must not hold back
    // a new sound. With voices still under way, the one-shot joins their pause.
    if (IsStopped()) _paused = false;
    _oneShots.push_back(StartVoice(std::move(clip), 0, volumeScale));
}

void AudioSource::Stop() {
    _main.reset();
    _oneShots.clear();
    _startPosition = 0;
    _paused = false;
}

void AudioSource::Pause() {
    _paused = !IsStopped();
}

void AudioSource::SetPlayPosition(float seconds) {
    // The comparison also turns NaN into 0.
    seconds = seconds > 0 ? seconds : 0;
    if (_main) {
        // Seeking needs a new voice id, because the output reads the position only of voices new
        // to it.
        _main = StartVoice(_clip, seconds, 1);
    } else {
        _startPosition = seconds;
    }
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

bool AudioSource::CanPlay(const std::shared_ptr<AudioClip>& clip) const {
    return IsActiveAndEnabled() && clip && clip->Length() > 0;
}

AudioSource::Voice AudioSource::StartVoice(std::shared_ptr<AudioClip> clip, float position, float volumeScale) {
    AudioSystem& system = AudioSystem::Current();
    // The flag keeps a source from being listed twice, for instance when it stops and restarts
    // within a frame. A distance remembered from before an idle spell would look like sudden
    // movement and bend the pitch.
    if (!std::exchange(_isListed, true)) {
        system._sounding.emplace_back(this);
        _lastDistance.reset();
    }
    position = std::min(position, clip->Length());
    return {++system._lastVoiceId, std::move(clip), position, volumeScale};
}

} // namespace yard
