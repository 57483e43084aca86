/*
 * Registers the list of video tutorials and their shared render texture with the reflection
 * builders.
 */
#include "shell/configs/VideoTutorialConfig.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"

namespace yard {

void VideoTutorialConfig::VideoTutorialData::Describe(TypeBuilder<VideoTutorialData>& type) {
    // The key repeats the member's odd spelling, and data has to use exactly this string.
    type.Field("VideoTutorialTypeType", &VideoTutorialData::videoTutorialTypeType);
    type.Field("VideoClip", &VideoTutorialData::videoClip);
    type.Field("Name", &VideoTutorialData::name);
}

void VideoTutorialConfig::Describe(TypeBuilder<VideoTutorialConfig>& type) {
    type.Base<Asset>();
    type.Field("VideoTutorials", &VideoTutorialConfig::videoTutorials);
    type.Field("VideoRt", &VideoTutorialConfig::videoRt);
}

} // namespace yard
