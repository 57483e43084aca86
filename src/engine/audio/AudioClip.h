#pragma once

#include <cstdint>
#include <optional>

#include "engine/assets/Asset.h"

namespace yard {

/// Decoded sound: 16-bit samples, interleaved if there are two channels.
struct Waveform {
    std::vector<std::int16_t> samples;
    int rate = 44100;
    int channels = 1;
};

/// A sound from an Ogg Vorbis file. The file is not opened before the clip is first used, so naming hundreds of clips
/// costs nothing. A broken file is then logged, once, and counts as a clip of length 0.
class AudioClip final : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);
    /// From the content of an Ogg Vorbis file; throws if it is not one. Unless `decodeNow`, it stays compressed until
    /// it is heard.
    static std::shared_ptr<AudioClip> FromOgg(std::string name, std::string bytes, bool decodeNow = false);
    static std::shared_ptr<AudioClip> FromWaveform(std::string name, Waveform waveform);

    /// In seconds.
    float Length() const;
    /// The result is the caller's: the clip does not keep it.
    Waveform Decode() const;

private:
    std::filesystem::path _file;
    mutable std::string _ogg;
    mutable std::optional<float> _length;
    std::optional<Waveform> _decoded;
};

} // namespace yard
