#include "engine/video/VideoClip.h"

#include <webp/demux.h>

#include <stdexcept>

#include "engine/io/Files.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {
namespace {

std::shared_ptr<Asset> LoadClip(const AssetSource& source) {
    return std::make_shared<VideoClip>(files::Read(source.file));
}

} // namespace

VideoClip::VideoClip(std::string bytes) : _bytes(std::move(bytes)) {
    const WebPData data{reinterpret_cast<const std::uint8_t*>(_bytes.data()), _bytes.size()};
    const std::unique_ptr<WebPDemuxer, decltype(&WebPDemuxDelete)> file(WebPDemux(&data), WebPDemuxDelete);
    if (!file) throw std::runtime_error("not a WebP clip");
    _width = static_cast<int>(WebPDemuxGetI(file.get(), WEBP_FF_CANVAS_WIDTH));
    _height = static_cast<int>(WebPDemuxGetI(file.get(), WEBP_FF_CANVAS_HEIGHT));

    WebPIterator frame;
    for (bool more = WebPDemuxGetFrame(file.get(), 1, &frame); more; more = WebPDemuxNextFrame(&frame)) {
        _milliseconds += frame.duration;
    }
    WebPDemuxReleaseIterator(&frame);
}

void VideoClip::Describe(TypeBuilder<VideoClip>& type) {
    type.Base<Asset>();
    type.Attribute(AssetLoader{{".webp"}, &LoadClip});
}

} // namespace yard
