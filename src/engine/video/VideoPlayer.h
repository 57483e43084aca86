#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace yard {

class RenderTexture;
class VideoClip;
class VideoDecoder;

/// Plays a clip into a render texture, on unscaled time. Players may share a texture: only one that plays writes to it,
/// and it keeps the last frame when they stop.
class VideoPlayer final : public Component {
public:
    /// Takes the clip's size.
    std::shared_ptr<RenderTexture> targetTexture;
    bool looping = true;
    bool playOnEnable = false;

    VideoPlayer();
    ~VideoPlayer() override;
    static void Describe(TypeBuilder<VideoPlayer>& type);

    const std::shared_ptr<VideoClip>& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<VideoClip> clip);

    /// Starts from the beginning, unless it is playing already. On an inactive object it waits to be activated.
    void Play();
    /// Deactivation stops it too.
    void Stop();
    bool IsPlaying() const { return _decoder != nullptr; }
    /// Seconds into the clip.
    float Position() const { return _seconds; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateFrame() override;
    void ShowFrame();

    std::shared_ptr<VideoClip> _clip;
    std::unique_ptr<VideoDecoder> _decoder;
    float _seconds = 0;
};

} // namespace yard
