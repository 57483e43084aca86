/*
 * Plays generated tones and measures what the mixer puts out, without a sound device. Tests that
 * listen must first start the recording; after that, Listen runs some time and turns the recorded
 * frames into a level and a frequency. The other tests read only the play position and state. Each
 * tone is a 440 Hz sine, so a change of pitch shows as another frequency and a change of volume as
 * another level.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "support/EngineTest.h"

namespace yard {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kRate = AudioOutput::kOfflineRate;
constexpr float kToneHertz = 440;

std::shared_ptr<AudioClip> Tone(float seconds) {
    Waveform waveform;
    for (int i = 0; i < RoundToInt(seconds * kRate); ++i) {
        // A peak of 8000 is about a quarter of the 16-bit range. One second holds 440 whole waves,
        // so a looped tone has no jump at its seam.
        waveform.samples.push_back(static_cast<std::int16_t>(8000 * std::sin(2 * kPi * kToneHertz * i / kRate)));
    }
    return AudioClip::FromWaveform("tone", std::move(waveform));
}

struct Heard {
    Vec2 level; ///< Left and right, as RMS.
    float hertz = 0;

    float Level() const { return level.x + level.y; }
};

class AudioTest : public EngineTest {
protected:
    AudioSource& MakeSource(float seconds, bool loop = false) {
        auto& source = SceneObject::Create("Source").AddComponent<AudioSource>();
        source.SetClip(Tone(seconds));
        source.loop = loop;
        return source;
    }

    Heard Listen(float seconds) {
        // Throws away what was recorded before, so that only the coming seconds are measured.
        AudioSystem::Current().TakeRecording();
        RunSeconds(seconds);
        const std::vector<Vec2> frames = AudioSystem::Current().TakeRecording();
        Heard heard;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            heard.level += frames[i] * frames[i];
            // Counts upward crossings of zero, on the left channel only. Over 0.3 seconds a 440 Hz
            // tone has 132 of them, and 132 / 0.3 gives 440 again.
            heard.hertz += frames[i - 1].x < 0 && frames[i].x >= 0;
        }
        const auto count = static_cast<float>(frames.size());
        // Both results are divided by the number of frames, so the span must yield at least one.
        return {glm::sqrt(heard.level / count), heard.hertz * kRate / count};
    }
    /// After the last change has taken hold.
    Heard ListenSettled() { return RunSeconds(0.1f), Listen(0.3f); }
};

TEST_F(AudioTest, PositionAdvancesOnRealTimeWithoutADeviceAndReturnsToZero) {
    AudioSource& source = MakeSource(1);
    // With the time scale at 0 and the source muted, the position must still move on.
    Time::SetScale(0);
    source.mute = true;
    source.Play();
    RunSeconds(0.5f);
    EXPECT_NEAR(source.PlayPosition(), 0.5f, 0.02f);

    source.Pause();
    RunSeconds(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.PlayPosition(), 0.5f, 0.02f);

    source.Unpause();
    // 0.5 and 0.55 seconds run past the end of the one second clip, so it has finished. The second
    // Unpause must not start it again.
    RunSeconds(0.55f);
    source.Unpause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayPosition(), 0);
}

TEST_F(AudioTest, OneShotsCountAsPlayingAndDeactivationEndsEverything) {
    AudioSource& source = MakeSource(0.5f, true);
    source.PlayOneShot(Tone(0.2f));
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.25f);
    EXPECT_FALSE(source.IsPlaying()) << "a one-shot does not loop";

    source.Play();
    RunSeconds(1.2f);
    // The clip loops every 0.5 seconds, so after 1.2 seconds it is 0.2 into its third round.
    EXPECT_NEAR(source.PlayPosition(), 0.2f, 0.02f);
    source.Owner().SetActive(false);
    // Play on an inactive object is dropped, not kept for when the object becomes active again.
    source.Play();
    source.Owner().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PitchAndGroupSpeedChangeTheHeardFrequency) {
    AudioSystem::Current().StartRecording();
    AudioSource& source = MakeSource(1, true);
    source.outputGroup = std::make_shared<AudioGroup>();
    source.Play();
    // Pitch and group speed multiply, and the sign is ignored: 440, 880, 88 and 660 Hz. One
    // crossing more or less in 0.3 seconds is about 3.3 Hz, which the tolerance of 5 allows for.
    for (const auto& [pitch, speed] : {std::pair(1.0f, 1.0f), {2, 1}, {1, 0.2f}, {-1.5f, 1}}) {
        source.SetPitch(pitch);
        source.outputGroup->speed = speed;
        EXPECT_NEAR(ListenSettled().hertz, kToneHertz * std::abs(pitch) * speed, 5) << pitch << " " << speed;
    }
}

TEST_F(AudioTest, ASoundSilencedInItsFirstFrameNeverLeaksButOneShorterThanAFrameIsHeard) {
    AudioSystem::Current().StartRecording();
    AudioSource &muted = MakeSource(1), &paused = MakeSource(1);
    // Muted and paused only after Play, yet within the same frame, so not even the first samples
    // may be heard.
    muted.Play();
    muted.mute = true;
    paused.Play();
    paused.Pause();
    EXPECT_EQ(Listen(0.2f).Level(), 0);

    MakeSource(0.005f).Play();
    EXPECT_GT(Listen(0.05f).Level(), 0.01f);

    paused.Unpause();
    EXPECT_GT(ListenSettled().Level(), 0.1f);
    Destroy(paused.Owner());
    EXPECT_LT(ListenSettled().Level(), 0.0001f);
}

TEST_F(AudioTest, PositionedSoundsPanAndFadeWhateverTheListenersDepth) {
    AudioSystem::Current().StartRecording();
    // The listener stands 40 units off in depth. If depth counted, the centre would already lie at
    // the maximum distance.
    Spawn(R"({"position": [100, 0, -40], "components": {"AudioListener": {}}})");
    AudioSource& source = MakeSource(1, true);
    source.spatialBlend = 1;
    source.minDistance = 10;
    source.maxDistance = 40;
    source.Play();
    const auto hearAt = [&](float x) {
        source.GetTransform().SetPosition(Vec2(100 + x, 0));
        return ListenSettled();
    };

    const Heard centre = hearAt(0), right = hearAt(10);
    EXPECT_NEAR(centre.level.x, centre.level.y, 0.005f);
    EXPECT_GT(right.level.y, 2 * right.level.x);
    // Beyond minDistance the level falls as minDistance / distance: 10 / 40 against 10 / 20 gives
    // one half.
    EXPECT_NEAR(hearAt(-40).level.x / hearAt(-20).level.x, 0.5f, 0.06f);
    source.rolloffMode = RolloffMode::Linear;
    // Linear rolloff reaches zero at maxDistance, and 45 lies past the 40.
    EXPECT_LT(hearAt(45).Level(), 0.0001f);
}

TEST_F(AudioTest, ListenerVolumeAndReverbShapeTheMix) {
    AudioSystem::Current().StartRecording();
    auto& reverb = Spawn(R"({"components": {"AudioListener": {}, "AudioReverb": {}}})").RequireComponent<AudioReverb>();
    AudioSource& source = MakeSource(1, true);
    source.Play();
    const float full = ListenSettled().Level();
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(ListenSettled().Level() / full, 0.5f, 0.02f);
    // The level is in hundredths of a decibel, so -2000 is -20 dB or a tenth. With the listener at
    // one half that leaves 0.05 of the full level.
    reverb.dryLevel = -2000;
    EXPECT_NEAR(ListenSettled().Level() / full, 0.05f, 0.005f);

    reverb.room = 0;
    // Gives the echo time to build up before the source stops.
    RunSeconds(0.3f);
    source.Stop();
    EXPECT_GT(ListenSettled().Level(), 0.001f) << "the echo outlasts the sound";
}

TEST_F(AudioTest, TheMostImportantSoundsAreHeardWhenChannelsRunOut) {
    AudioSystem::Current().StartRecording();
    AudioSource& crowd = MakeSource(1);
    crowd.SetVolume(0.001f);
    // Twice as many quiet tones as there are channels fill every one of them. The important sound
    // plays at double pitch, so hearing 880 Hz proves that it got a channel.
    for (std::size_t i = 0; i < 2 * AudioOutput::kChannelCount; ++i) crowd.PlayOneShot(crowd.Clip());
    RunFrames();
    AudioSource& important = MakeSource(1);
    important.priority = 0;
    important.SetPitch(2);
    important.Play();
    EXPECT_NEAR(ListenSettled().hertz, 2 * kToneHertz, 5);
}

TEST_F(AudioTest, OggFilesDecodeAndABrokenOneIsNamedOnce) {
    const auto clip = Resources::Load<AudioClip>("Audio/Machines/heart_monitor_loop");
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_EQ(clip->Decode().samples.size(), kRate / 2);

    WriteAsset("Audio/Broken.ogg", "OggS but no more");
    auto& source = Spawn(R"({"components": {"AudioSource": {"clip": "Audio/Broken", "playOnEnable": true}}})")
                       .RequireComponent<AudioSource>();
    // playOnEnable has already tried the broken clip once; this second try must not log the error
    // again.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Audio/Broken")));
}

} // namespace
} // namespace yard
