/*
 * Plays a list of voices through OpenAL, on a real device or into memory. Each Commit is given
 * every voice that should sound and matches it by id with a fixed set of channels: those no longer
 * listed are freed, known ones updated and new ones started. Samples are uploaded once per clip
 * and direction and shared by the channels. A voice marked by LetRingOut plays on unlisted until
 * it ends or its channel is needed.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <map>

#include "engine/audio/AudioClip.h"

namespace yard {

namespace {

constexpr float kRoomDecaySeconds = 2.2f;
/// How far to the side a fully panned voice stands.
constexpr float kFullPanRadians = kPi / 2;

class OpenAlOutput final : public AudioOutput {
public:
    // Takes over the device and closes it on failure. The attributes are pairs, ended by the 0
    // appended here, so callers pass theirs without a terminator.
    static std::unique_ptr<AudioOutput> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
        ALCcontext* context = alcCreateContext(device, attributes.data());
        if (context && alcMakeContextCurrent(context)) return std::make_unique<OpenAlOutput>(device, context);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }

    OpenAlOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        // Loudness comes wholly from each playback's gain, so distance must not change it;
        // positions are relative to the listener and only express pan.
        alDistanceModel(AL_NONE);
        for (Channel& channel : _channels) {
            alGenSources(1, &channel.source);
            alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
        }
        alGenEffects(1, &_reverb);
        alEffecti(_reverb, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
        alEffectf(_reverb, AL_REVERB_GAIN, 1);
        alEffectf(_reverb, AL_REVERB_DECAY_TIME, kRoomDecaySeconds);
        alGenAuxiliaryEffectSlots(1, &_room);
        // The slot copies the effect's settings when it is attached, so they have to be set before
        // this.
        alAuxiliaryEffectSloti(_room, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(_reverb));
        alGenFilters(1, &_dryFilter);
        alFilteri(_dryFilter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }

    ~OpenAlOutput() override {
        // Sources go first because buffers and effect slots cannot be deleted while a source uses
        // them. The context must stay current until all its objects are gone.
        for (Channel& channel : _channels) alDeleteSources(1, &channel.source);
        for (auto& [key, buffer] : _buffers) alDeleteBuffers(1, &buffer.name);
        alDeleteAuxiliaryEffectSlots(1, &_room);
        alDeleteEffects(1, &_reverb);
        alDeleteFilters(1, &_dryFilter);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    void Commit(std::span<const Playback> playbacks, RoomLevels room) override {
        alFilterf(_dryFilter, AL_LOWPASS_GAIN, Clamp01(room.dry));
        alAuxiliaryEffectSlotf(_room, AL_EFFECTSLOT_GAIN, Clamp01(room.wet));
        // Freed before anything starts, so that new voices find room. A voice whose rate changes
        // sign is freed here too, and started again below with the other buffer.
        for (Channel& channel : _channels) {
            if (channel.clip && !IsStillNeeded(channel, playbacks)) Free(channel);
        }
        for (const Playback& playback : playbacks) {
            if (const Channel* channel = Find(playback.id)) {
                // Also renews the dry filter: a source copies the filter's settings when it is
                // assigned. A voice that has played out is not restarted while its id stays
                // listed.
                Apply(channel->source, playback);
            } else {
                Start(playback);
            }
        }
    }

    void LetRingOut(std::uint64_t id) override {
        if (Channel* channel = Find(id)) channel->isRingingOut = true;
    }

    void SetMasterGain(float gain) override { alListenerf(AL_GAIN, gain); }

    // Needs the loopback device of OpenOffline, whose stereo float format matches one Vec2 per
    // frame.
    void Render(std::span<Vec2> frames) override {
        alcRenderSamplesSOFT(_device, frames.data(), static_cast<ALCsizei>(frames.size()));
    }

private:
    struct Channel {
        ALuint source = 0;
        // 0 marks a free channel, so no playback may use it as its id.
        std::uint64_t id = 0;
        std::shared_ptr<AudioClip> clip; ///< Null while the channel is free.
        bool isBackwards = false;
        bool isRingingOut = false;
    };
    struct Buffer {
        ALuint name = 0;
        std::weak_ptr<AudioClip> clip;
    };

    Channel* Find(std::uint64_t id) {
        const auto found = std::ranges::find(_channels, id, &Channel::id);
        return found == _channels.end() ? nullptr : &*found;
    }

    static bool IsStillNeeded(const Channel& channel, std::span<const Playback> playbacks) {
        if (channel.isRingingOut) {
            ALint state = AL_STOPPED;
            alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
            return state == AL_PLAYING;
        }
        const auto playback = std::ranges::find(playbacks, channel.id, &Playback::id);
        return playback != playbacks.end() && (playback->rate < 0) == channel.isBackwards;
    }

    static void Free(Channel& channel) {
        alSourceStop(channel.source);
        // Detaching lets the buffer be deleted later, and is only allowed once the source has
        // stopped.
        alSourcei(channel.source, AL_BUFFER, AL_NONE);
        channel = {channel.source};
    }

    /// A free channel, or else one that is only ringing out.
    Channel& TakeChannel() {
        if (Channel* free = Find(0)) return *free;
        // Relies on Commit getting no more than kChannelCount playbacks: if none is free while a
        // listed voice still lacks a channel, at least one must be ringing out.
        Channel& taken = *std::ranges::find(_channels, true, &Channel::isRingingOut);
        Free(taken);
        return taken;
    }

    void Start(const Playback& playback) {
        Channel& channel = TakeChannel();
        channel = {channel.source, playback.id, playback.clip, playback.rate < 0};
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(playback.clip, channel.isBackwards)));
        Apply(channel.source, playback);
        // Positions count from the clip's beginning in both directions: at 3 s of a 10 s clip, the
        // reversed buffer starts at 7 s.
        const float offset = channel.isBackwards ? playback.clip->Length() - playback.position : playback.position;
        alSourcef(channel.source, AL_SEC_OFFSET, offset);
        alSourcePlay(channel.source);
    }

    void Apply(ALuint source, const Playback& playback) const {
        const float bearing = playback.pan * kFullPanRadians;
        alSourcef(source, AL_GAIN, playback.gain);
        alSourcef(source, AL_PITCH, std::abs(playback.rate));
        alSourcei(source, AL_LOOPING, playback.loop);
        // Places the voice on a half circle of radius 1: pan 0 is straight ahead at (0, 0, -1),
        // pan 1 is at (1, 0, 0) on the right. OpenAL pans only mono buffers this way.
        alSource3f(source, AL_POSITION, std::sin(bearing), 0, -std::cos(bearing));
        alSourcei(source, AL_DIRECT_FILTER, playback.reverberates ? static_cast<ALint>(_dryFilter) : AL_FILTER_NULL);
        alSource3i(source, AL_AUXILIARY_SEND_FILTER,
                   playback.reverberates ? static_cast<ALint>(_room) : AL_EFFECTSLOT_NULL, 0, AL_FILTER_NULL);
    }

    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip, bool backwards) {
        const std::pair key(clip->InstanceId(), backwards);
        if (const auto known = _buffers.find(key); known != _buffers.end()) return known->second.name;
        DeleteBuffersOfDeadClips();

        Waveform waveform = clip->Decode();
        if (backwards) std::ranges::reverse(waveform.samples);
        ALuint name = 0;
        alGenBuffers(1, &name);
        // OpenAL copies the samples, so the waveform can go at the end of this call.
        alBufferData(name, waveform.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, waveform.samples.data(),
                     static_cast<ALsizei>(std::span(waveform.samples).size_bytes()), waveform.rate);
        _buffers[key] = {name, clip};
        return name;
    }

    // A channel in use holds its clip, so an expired clip's buffer is attached to no source and
    // can be deleted.
    void DeleteBuffersOfDeadClips() {
        std::erase_if(_buffers, [](const auto& entry) {
            if (!entry.second.clip.expired()) return false;
            alDeleteBuffers(1, &entry.second.name);
            return true;
        });
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::array<Channel, kChannelCount> _channels;
    std::map<std::pair<int, bool>, Buffer> _buffers; ///< By clip and direction.
    ALuint _reverb = 0;
    ALuint _room = 0;
    ALuint _dryFilter = 0;
};

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    return OpenAlOutput::Open(alcOpenDevice(nullptr), {});
}

// A loopback device has no format of its own, so channels, sample type and rate are all given
// here.
std::unique_ptr<AudioOutput> AudioOutput::OpenOffline() {
    return OpenAlOutput::Open(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kOfflineRate});
}

} // namespace yard
