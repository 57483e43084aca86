#include "engine/video/VideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"

namespace yard {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
    type.Property("clip", &VideoPlayer::Clip, &VideoPlayer::SetClip);
    type.Field("targetTexture", &VideoPlayer::targetTexture);
    type.Field("looping", &VideoPlayer::looping);
    type.Field("playOnEnable", &VideoPlayer::playOnEnable);
    type.Property("IsPlaying", &VideoPlayer::IsPlaying);
    type.Property("Position", &VideoPlayer::Position);
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    if (clip != _clip) Stop();
    _clip = std::move(clip);
}

void VideoPlayer::Play() {
    if (IsPlaying() || !_clip) return;
    _seconds = 0;
    _decoder = std::make_unique<VideoDecoder>(_clip);
}

void VideoPlayer::Stop() {
    _decoder.reset();
    _seconds = 0;
}

void VideoPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void VideoPlayer::OnLateFrame() {
    if (!IsPlaying()) return;
    const bool shown = Guarded([this] { ShowFrame(); }, ObjectName());
    _seconds += Time::UnscaledDelta();
    if (!shown || (!looping && _seconds >= _clip->Seconds())) return Stop();
    _seconds = _clip->Seconds() > 0 ? Repeat(_seconds, _clip->Seconds()) : 0;
}

void VideoPlayer::ShowFrame() {
    if (targetTexture && _decoder->Seek(FloorToInt(_seconds * 1000))) targetTexture->SetPixels(_decoder->Frame());
}

} // namespace yard
