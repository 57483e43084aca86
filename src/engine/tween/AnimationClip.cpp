/*
 * Registers the fields of clips and their tracks under the names used for them in data, and works
 * out how long a clip lasts.
 */
#include "engine/tween/AnimationClip.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace yard {

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Field("path", &AnimationTrack::path);
    type.Field("member", &AnimationTrack::member);
    type.Field("channels", &AnimationTrack::channels);
    type.Field("curve", &AnimationTrack::curve);
    type.Field("sprites", &AnimationTrack::sprites);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Base<Asset>();
    type.Field("seconds", &AnimationClip::seconds);
    type.Field("loop", &AnimationClip::loop);
    type.Field("tracks", &AnimationClip::tracks);
}

float AnimationClip::Duration() const {
    // A positive length set by hand wins, even over longer curves. With 0, curves ending at 0.5
    // and 1.2 give 1.2, and a clip without tracks gives 0.
    if (seconds > 0) return seconds;
    float end = 0;
    for (const AnimationTrack& track : tracks) end = std::max(end, track.curve.EndTime());
    return end;
}

} // namespace yard
