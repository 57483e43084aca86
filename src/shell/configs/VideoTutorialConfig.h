/*
 * Holds the video tutorials, each tying a type to a clip and a name.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "shell/configs/TutorialTypes.h"

namespace yard {

class RenderTexture;
class VideoClip;

class VideoTutorialConfig final : public Asset {
public:
    struct VideoTutorialData {
        VideoTutorialType videoTutorialTypeType = VideoTutorialType::None;
        std::shared_ptr<VideoClip> videoClip;
        std::string name;

        static void Describe(TypeBuilder<VideoTutorialData>& type);
    };

    // A plain list: nothing here keeps a type from appearing twice or from being absent, so a
    // search by type has to allow for both.
    std::vector<VideoTutorialData> videoTutorials;
    /// What all the videos play into.
    std::shared_ptr<RenderTexture> videoRt;

    static void Describe(TypeBuilder<VideoTutorialConfig>& type);
};

} // namespace yard
