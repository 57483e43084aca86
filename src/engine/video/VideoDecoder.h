#pragma once

#include <cstdint>
#include <memory>

struct WebPAnimDecoder;

namespace yard {

class Bitmap;
class VideoClip;

/// Decodes a clip's frames one after another, holding only the current one.
/// Throws std::runtime_error, naming the clip, when it meets damaged data.
class VideoDecoder {
public:
    explicit VideoDecoder(std::shared_ptr<const VideoClip> clip);

    /// Moves to the frame shown at that time, or to the last one. True if that is another frame than before.
    /// Going back means decoding again from the start.
    bool Seek(int milliseconds);
    /// The frame that the last Seek found.
    Bitmap Frame() const;

private:
    [[noreturn]] void Fail() const;

    std::shared_ptr<const VideoClip> _clip;
    std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> _decoder;
    std::uint8_t* _pixels = nullptr;
    int _frameStart = 0;
    int _frameEnd = 0;
};

} // namespace yard
