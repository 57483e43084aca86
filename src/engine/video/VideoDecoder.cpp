#include "engine/video/VideoDecoder.h"

#include <webp/demux.h>

#include <stdexcept>

#include "engine/render/Bitmap.h"
#include "engine/video/VideoClip.h"

namespace yard {

VideoDecoder::VideoDecoder(std::shared_ptr<const VideoClip> clip)
    : _clip(std::move(clip)), _decoder(nullptr, WebPAnimDecoderDelete) {
    const WebPData data{reinterpret_cast<const std::uint8_t*>(_clip->Bytes().data()), _clip->Bytes().size()};
    _decoder.reset(WebPAnimDecoderNew(&data, nullptr));
    if (!_decoder) Fail();
}

bool VideoDecoder::Seek(int milliseconds) {
    if (milliseconds < _frameStart) {
        WebPAnimDecoderReset(_decoder.get());
        _pixels = nullptr;
        _frameEnd = 0;
    }
    bool changed = false;
    while ((!_pixels || milliseconds >= _frameEnd) && WebPAnimDecoderHasMoreFrames(_decoder.get())) {
        _frameStart = _frameEnd;
        if (!WebPAnimDecoderGetNext(_decoder.get(), &_pixels, &_frameEnd)) Fail();
        changed = true;
    }
    return changed;
}

Bitmap VideoDecoder::Frame() const {
    return Bitmap::FromTopDown(_clip->Width(), _clip->Height(), _pixels, _clip->Width() * Bitmap::kBytesPerPixel);
}

void VideoDecoder::Fail() const {
    throw std::runtime_error("The video clip \"" + _clip->ResourcePath() + "\" is damaged");
}

} // namespace yard
