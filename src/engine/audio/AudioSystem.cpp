/*
 * Turns the sounding sources into one list of playbacks a frame. Update sends the playing ones
 * through UpdateSource, which works out gain, pan and rate once and has UpdateVoice list and
 * advance their voices. Commit then hands _playbacks and _finished to the output, and both are
 * emptied for the next frame. Positions advance by unscaled frame time even when there is no
 * output.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace yard {

namespace {

constexpr float kSpeedOfSound = 340; ///< Units per second.
constexpr float kMaxDopplerShift = 0.5f;
constexpr float kInaudibleGain = 0.0005f;

// A factor of ten per 2000 millibels: 0 gives 1 and -2000 gives 0.1.
float MillibelsToGain(float millibels) {
    return std::pow(10.0f, millibels / 2000);
}

float Rolloff(const AudioSource& source, float distance) {
    switch (source.rolloffMode) {
        case RolloffMode::Linear: return 1 - InverseLerp(source.minDistance, source.maxDistance, distance);
        case RolloffMode::Custom: return source.rolloffCurve.Evaluate(InverseLerp(0, source.maxDistance, distance));
        case RolloffMode::Logarithmic: break;
    }
    // Past the maximum the gain stays level instead of falling to zero: with distances 1 and 500
    // it is 0.25 at 4 and 0.002 from 500 on. The test against the minimum also keeps a distance of
    // 0 out of the division.
    distance = std::min(distance, source.maxDistance);
    return distance <= source.minDistance ? 1 : source.minDistance / distance;
}

} // namespace

AudioSystem& AudioSystem::Current() {
    return PerRun<AudioSystem>();
}

AudioSystem::AudioSystem() {
    if (!Engine::Config().simulated) {
        _output = AudioOutput::OpenDevice();
        if (!_output) Log::Warning("No sound card was found: the game runs silent");
    }
    Engine::On(Phase::Effects) += {this, &AudioSystem::Update};
    // A hidden window may get no more frames.
    Engine::Current().visibilityChanged += {this, [this](bool) { ApplyMasterGain(); }};
}

void AudioSystem::StartRecording() {
    _output.reset();
    _output = AudioOutput::OpenOffline();
    // Record relies on this flag implying an output. After a failure there is none, and Update
    // goes on without it.
    _isRecording = _output != nullptr;
    if (!_isRecording) throw std::runtime_error("The sound library cannot mix offline");
}

void AudioSystem::Update() {
    const float seconds = Time::UnscaledDelta();
    // The last listener in the list is the one that hears; without one the ear is at the origin.
    const Vec2 ear = _listeners.empty() ? Vec2() : Vec2(_listeners.back()->GetTransform().Position());
    for (AudioSource* source : _sounding) {
        if (source && source->IsPlaying()) UpdateSource(*source, ear, seconds);
    }
    // The test also refreshes _isListed, by which StartVoice knows whether to list the source
    // again. Paused sources are not stopped, so they stay.
    std::erase_if(_sounding, [](AudioSource* source) {
        if (source) source->_isListed = !source->IsStopped();
        return !source || !source->_isListed;
    });

    // Runs with an empty list too, since leaving a voice out is what silences a stopped or paused
    // one.
    if (_output) Commit();
    if (_isRecording) Record(seconds);
    _playbacks.clear();
    _finished.clear();
}

void AudioSystem::UpdateSource(AudioSource& source, Vec2 ear, float seconds) {
    const AudioGroup* group = (source.outputGroup ? source.outputGroup : defaultGroup).get();
    // Independence covers only `held` and `muted`; the group's speed and reverb setting apply
    // regardless.
    const bool followsGroup = group && !source.independent;
    if (followsGroup && group->held) return;

    const bool muted = source.mute || (followsGroup && group->muted);
    const Perspective perspective = Locate(source, ear, seconds);
    Playback playback{.gain = muted ? 0 : source._volume * perspective.gain,
                      .pan = perspective.pan,
                      .rate = source._pitch * (group ? group->speed : 1) * perspective.rate,
                      .reverberates = !(group && group->bypassReverb),
                      .priority = source.priority};
    // Clip time, not real time: pitch -1 in a group at speed 0.5 moves a 0.02 second frame by
    // -0.01.
    const float clipSeconds = playback.rate * seconds;

    std::erase_if(source._oneShots,
                  [&](AudioSource::Voice& voice) { return !UpdateVoice(voice, playback, clipSeconds); });
    // Set after the one-shots are done, which thus keep the default of false; looping, they would
    // never end.
    playback.loop = source.loop;
    if (source._main && !UpdateVoice(*source._main, playback, clipSeconds)) source._main.reset();
}

// The playback is a copy, so one voice's scale does not leak into the source's next voice.
bool AudioSystem::UpdateVoice(AudioSource::Voice& voice, Playback playback, float clipSeconds) {
    // Listed before it advances, so that a clip shorter than a frame is heard too.
    playback.gain *= voice.volumeScale;
    // Muted, faint or motionless voices take up no channel, but still pass through the advance
    // below.
    if (_output && playback.gain > kInaudibleGain && playback.rate != 0) {
        playback.id = voice.id;
        playback.clip = voice.clip;
        playback.position = voice.position;
        _playbacks.push_back(playback);
    }

    const float length = voice.clip->Length();
    voice.position += clipSeconds;
    if (playback.loop) voice.position = Repeat(voice.position, length);
    // Backwards, a voice ends on falling below 0, so one started at 0 with a negative rate ends in
    // its first frame.
    if (playback.loop || (voice.position >= 0 && voice.position < length)) return true;
    _finished.push_back(voice.id);
    return false;
}

AudioSystem::Perspective AudioSystem::Locate(AudioSource& source, Vec2 ear, float seconds) {
    const float blend = Clamp01(source.spatialBlend);
    const float flatPan = Clamp(source.stereoPan, -1, 1);
    if (blend == 0) return {.pan = flatPan};

    const Vec2 offset = Vec2(source.GetTransform().Position()) - ear;
    const float distance = Length(offset);
    // Positive when moving away. The first frame has no earlier distance and counts as standing
    // still, and a frame of zero length must not divide.
    const float retreatSpeed = seconds > 0 ? (distance - source._lastDistance.value_or(distance)) / seconds : 0;
    source._lastDistance = distance;

    // At level 1, retreating at 34 units per second gives a shift of 0.1 and a rate of about 0.91.
    // The clamp keeps 1 + shift at 0.5 or more, so the rate is at most 2.
    const float shift = Clamp(source.dopplerLevel * retreatSpeed / kSpeedOfSound, -kMaxDopplerShift, kMaxDopplerShift);
    // The ear hovers in front of the plane, so a sound that passes it glides from one side to the other.
    const float side = offset.x / std::hypot(distance, std::max(source.minDistance, 1.0f));
    return {.gain = Lerp(1, Rolloff(source, distance), blend),
            .pan = Lerp(flatPan, side * std::cos(source.spread * kDegToRad / 2), blend),
            .rate = Lerp(1, 1 / (1 + shift), blend)};
}

RoomLevels AudioSystem::Room() const {
    const auto* reverb = _listeners.empty() ? nullptr : _listeners.back()->GetComponent<AudioReverb>();
    if (!reverb || !reverb->IsActiveAndEnabled()) return {};
    return {MillibelsToGain(reverb->dryLevel), MillibelsToGain(reverb->room)};
}

void AudioSystem::Commit() {
    if (_playbacks.size() > AudioOutput::kChannelCount) {
        // Lowest priority number first, then loudest. A stable sort keeps equals in their listed
        // order, so the cut does not shuffle them.
        std::ranges::stable_sort(_playbacks, {}, [](const Playback& p) { return std::pair(p.priority, -p.gain); });
        _playbacks.resize(AudioOutput::kChannelCount);
    }
    ApplyMasterGain();
    _output->Commit(_playbacks, Room());
    // Follows the commit, so a voice that began and ended in this frame is already known to the
    // output. The ids include voices that were too quiet to list or lost their channel.
    for (const std::uint64_t id : _finished) _output->LetRingOut(id);
}

void AudioSystem::ApplyMasterGain() {
    if (_output) _output->SetMasterGain(Engine::Current().IsVisible() ? _volume : 0);
}

void AudioSystem::Record(float seconds) {
    // A frame of 1/60 second yields 735 samples.
    const auto count = static_cast<std::size_t>(RoundToInt(seconds * AudioOutput::kOfflineRate));
    _recording.resize(_recording.size() + count);
    _output->Render(std::span(_recording).last(count));
}

} // namespace yard
