/*
 * Keeps a sound either compressed or decoded and gives out its length and samples. A clip made by
 * the asset loader knows only its path; the first call of Length reads the file and caches both
 * the bytes and the length. Decode goes through Length for that reason and unpacks the bytes anew
 * each time, unless the clip was made from a waveform.
 */
#include "engine/audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {

namespace {

/// Reads Ogg Vorbis from memory.
class OggReader {
public:
    // The stream keeps `this` as its data source and the reader only views the bytes, so the
    // reader must stay where it is and the bytes must outlive it.
    explicit OggReader(std::string_view bytes) : _bytes(bytes) {
        if (ov_open_callbacks(this, &_stream, nullptr, 0, {&Read, &Seek, nullptr, &Tell}) != 0) {
            throw std::runtime_error("not an Ogg Vorbis stream");
        }
        if (ov_info(&_stream, -1)->channels > 2) {
            // The destructor does not run when a constructor throws, so the opened stream is
            // cleared here.
            ov_clear(&_stream);
            throw std::runtime_error("more than two channels");
        }
    }
    ~OggReader() { ov_clear(&_stream); }
    OggReader(const OggReader&) = delete;

    float Length() { return static_cast<float>(ov_time_total(&_stream, -1)); }

    /// Stops where the stream is damaged.
    Waveform Decode() {
        const vorbis_info& info = *ov_info(&_stream, -1);
        Waveform waveform{{}, static_cast<int>(info.rate), info.channels};
        std::array<std::int16_t, 4096> chunk;
        while (true) {
            const long bytes = ov_read(&_stream, reinterpret_cast<char*>(chunk.data()), sizeof chunk,
                                       std::endian::native == std::endian::big, sizeof chunk[0], true, nullptr);
            if (bytes <= 0) return waveform;
            // ov_read counts bytes and may give fewer than asked: 4096 bytes are 2048 samples,
            // counted over both channels.
            waveform.samples.insert(waveform.samples.end(), chunk.begin(), chunk.begin() + bytes / sizeof chunk[0]);
        }
    }

private:
    static std::size_t Read(void* into, std::size_t size, std::size_t count, void* source) {
        auto& self = *static_cast<OggReader*>(source);
        // Seek keeps the offset within the bytes, which copy requires. At the very end it copies
        // nothing, and the 0 returned tells the decoder that the data is over.
        const std::size_t copied = self._bytes.copy(static_cast<char*>(into), size * count, self._offset);
        self._offset += copied;
        return copied / size;
    }
    static int Seek(void* source, ogg_int64_t offset, int origin) {
        auto& self = *static_cast<OggReader*>(source);
        const ogg_int64_t from = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? self._offset : self._bytes.size();
        // The end itself is a valid position: in 1000 bytes, -100 from the end gives 900, while 1
        // past the end is refused and leaves the offset alone.
        if (from + offset < 0 || from + offset > std::ssize(self._bytes)) return -1;
        self._offset = static_cast<std::size_t>(from + offset);
        return 0;
    }
    static long Tell(void* source) { return static_cast<long>(static_cast<OggReader*>(source)->_offset); }

    std::string_view _bytes;
    std::size_t _offset = 0;
    OggVorbis_File _stream;
};

} // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Base<Asset>();
    type.Attribute(AssetLoader{{".ogg"}, [](const AssetSource& source) -> std::shared_ptr<Asset> {
                                   auto clip = std::make_shared<AudioClip>();
                                   clip->_file = source.file;
                                   return clip;
                               }});
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::string name, std::string bytes, bool decodeNow) {
    if (decodeNow) return FromWaveform(std::move(name), OggReader(bytes).Decode());
    auto clip = std::make_shared<AudioClip>();
    clip->SetAssetName(std::move(name));
    // Must come before the bytes are moved away. It also makes a bad stream throw here rather than
    // at first use.
    clip->_length = OggReader(bytes).Length();
    clip->_ogg = std::move(bytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWaveform(std::string name, Waveform waveform) {
    auto clip = std::make_shared<AudioClip>();
    clip->SetAssetName(std::move(name));
    // Samples are counted over all channels: 88200 of them in stereo at 44100 last one second.
    // Rate and channels must not be 0.
    clip->_length = static_cast<float>(waveform.samples.size()) / static_cast<float>(waveform.rate * waveform.channels);
    clip->_decoded = std::move(waveform);
    return clip;
}

float AudioClip::Length() const {
    if (_length) return *_length;
    try {
        _ogg = files::Read(_file);
        _length = OggReader(_ogg).Length();
    } catch (const std::exception& error) {
        Log::Error("The clip \"{}\" cannot be played: {}", ResourcePath(), error.what());
        // Caching 0 keeps the file from being tried and logged again, and makes Decode return an
        // empty waveform.
        _length = 0;
    }
    return *_length;
}

Waveform AudioClip::Decode() const {
    if (_decoded) return *_decoded;
    // Length has to be asked first, as it is what loads `_ogg`.
    return Length() > 0 ? OggReader(_ogg).Decode() : Waveform{};
}

} // namespace yard
