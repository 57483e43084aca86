#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace yard {

/// A silent clip: an animated WebP file, kept compressed. A VideoPlayer shows it.
class VideoClip final : public Asset {
public:
    /// Throws std::runtime_error when the bytes are no WebP file.
    explicit VideoClip(std::string bytes);

    static void Describe(TypeBuilder<VideoClip>& type);

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Zero for a still picture.
    float Seconds() const { return static_cast<float>(_milliseconds) / 1000; }
    int Milliseconds() const { return _milliseconds; }
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
    int _width = 0;
    int _height = 0;
    int _milliseconds = 0;
};

} // namespace yard
