/*
 * Plays a short clip of known colours into a texture and reads pixels back to tell which frame is
 * shown. The player is spawned with its clip and given the texture in the constructor, so a test
 * only has to start it and let time pass.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoClip.h"
#include "support/EngineTest.h"

namespace yard {
namespace {

/// The clip is 8 x 4 pixels with a white top row; the rest is red for 0.1 s, green for 0.2 s and blue for 0.1 s.
class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest() {
        Display::Open({.mode = DisplayMode::Offscreen, .width = 64, .height = 64});
        _player.targetTexture = _texture;
    }

    Color Shown(int y = 0) const { return _texture->ReadPixels().Pixel(0, y); }

    std::shared_ptr<RenderTexture> _texture = std::make_shared<RenderTexture>(2, 2);
    VideoPlayer& _player =
        Spawn(R"({"components": {"VideoPlayer": {"clip": "Video/Lights"}}})").RequireComponent<VideoPlayer>();
};

TEST_F(VideoPlayerTest, LoopsUprightWhileTheGameIsPaused) {
    Time::SetScale(0);
    _player.Play();
    RunSeconds(0.05f);
    // Rows count from the bottom, so the white top row of the four is row 3; a flipped picture
    // would have it at row 0.
    EXPECT_EQ(Shown(3), Color::White());
    // Samples fall at 0.05, 0.15, 0.25, 0.35 and 0.45 s, away from the frame borders; the last is
    // in the second round.
    for (const Color color : {Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 1, 0}, Color{0, 0, 1}, Color{1, 0, 0}}) {
        EXPECT_EQ(Shown(), color);
        RunSeconds(0.1f);
    }
}

TEST_F(VideoPlayerTest, WithoutLoopingItStopsOnTheLastFrameAndCanStartOver) {
    _player.looping = false;
    _player.Play();
    RunSeconds(1);
    EXPECT_FALSE(_player.IsPlaying());
    EXPECT_EQ(Shown(), (Color{0, 0, 1}));
    _player.Play();
    RunFrames();
    EXPECT_EQ(Shown(), (Color{1, 0, 0}));
}

TEST_F(VideoPlayerTest, ABrokenClipIsNamed) {
    WriteAsset("Video/Broken.webp", _player.Clip()->Bytes().substr(0, 60));
    try {
        Resources::Load<VideoClip>("Video/Broken");
        // Returns from the test without throwing, so the handler below does not swallow it.
        FAIL();
    } catch (const std::exception& error) {
        EXPECT_TRUE(std::string_view(error.what()).find("Video/Broken") != std::string_view::npos) << error.what();
    }
}

} // namespace
} // namespace yard
