/*
 * Drives a SoundManager with room for three voices through its interface, largely on generated
 * silence. Play hands out a SoundVoice that tests as false once the sound has ended; a stop takes
 * effect when frames run, so frames are run before a handle is checked. The last two tests use the
 * plain fixture, because they write the preset asset before a manager exists.
 */
#include "SoundTest.h"
#include "framework/ioc/Services.h"
#include "sound/config/SoundConfig.h"
#include "sound/keyed/SoundDecorator.h"

namespace yard {
namespace {

class SoundManagerTest : public SoundTest {
protected:
    SoundManagerTest() { _sounds.SetIsSoundEnabled(true); }

    static const AudioSourceWrapper* VoiceTemplate() {
        return Resources::LoadTemplate("Prefabs/AudioSourceWrapper").GetComponent<AudioSourceWrapper>();
    }
    std::shared_ptr<SoundConfig> ByReference(const std::string& name, const std::string& key) {
        return LoadJson<SoundConfig>(
            name, R"({"isAssetReferenceAsset": true, "soundAssetReferenceModel": {"assetReference": ")" + key + "\"}}");
    }
    VoiceCallback Count() {
        return [this](SoundVoice) { ++_finished; };
    }

    SoundManager _manager{VoiceTemplate(), 3};
    ISoundManager& _sounds = _manager;
    int _finished = 0;
};

TEST_F(SoundManagerTest, LimitsGiveUpTheNewestStoppableVoice) {
    _sounds.AddSound("pair", Silence(5), 2);
    // The key allows two voices. The third play takes the place of the second, the newest, and
    // leaves the first alone.
    const SoundVoice first = _sounds.Play("pair"), second = _sounds.Play("pair"), third = _sounds.Play("pair");
    RunFrames();
    EXPECT_TRUE(first && !second && third);

    const SoundVoice pinned = _sounds.Play(Silence(5));
    pinned->SetCanBeStoppedAutomatically(false);
    // All three places are taken by first, third and pinned. Pinned is the newest but may not be
    // stopped, so third gives way.
    const SoundVoice fourth = _sounds.Play(Silence(5));
    RunFrames();
    EXPECT_TRUE(first && !third && pinned && fourth);

    for (const SoundVoice& voice : {first, fourth}) voice->SetCanBeStoppedAutomatically(false);
    // With every voice pinned nothing can give way, and the manager goes past its three rather
    // than refuse the sound.
    const SoundVoice surplus = _sounds.Play(Silence(5));
    RunFrames();
    EXPECT_TRUE(first && pinned && fourth && surplus);
}

TEST_F(SoundManagerTest, AFinishCallbackRunsOnceAndMayPlayStopOrThrow) {
    SoundVoice other = _sounds.Play(Silence(5), {}, Count()), next;
    const SoundVoice voice = _sounds.Play(Silence(5), {}, [&](SoundVoice) {
        _sounds.Stop(other);
        next = _sounds.Play(Silence(0.1f), {}, Count());
        throw std::runtime_error("mishap");
    });
    // A stop is carried out when frames run: until then the voice plays on and a second Stop still
    // returns true, yet the callback runs once.
    EXPECT_TRUE(_sounds.Stop(voice) && _sounds.Stop(voice));
    EXPECT_TRUE(voice->IsPlaying());
    RunFrames();
    EXPECT_TRUE(!voice && !other && next);
    RunSeconds(0.2f);
    // One count is from other, stopped inside the callback, and one from next, which ran out after
    // 0.1 s.
    EXPECT_EQ(_finished, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("mishap")));
}

TEST_F(SoundManagerTest, VoicesThatAreNeverSeenPlayingStillEnd) {
    WriteAsset("NotAClip.json", "{}");
    // Four samples at 1000 a second may be over before a frame sees them playing; the next two
    // voices have no clip to play at all.
    _sounds.Play(Silence(0.004f), {}, Count());
    _sounds.Play(std::make_shared<SoundConfig>(), {}, Count());
    _sounds.Play(ByReference("Wrong", "NotAClip"), {}, Count());
    RunFrames(4);
    EXPECT_EQ(_finished, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre("Incorrect addressable type for sound AssetReference"));
}

TEST_F(SoundManagerTest, AReusedSourceOwesNothingToItsLastSound) {
    const SoundVoice old = _sounds.Play(Silence(5));
    const AudioSource* source = old->Source();
    _sounds.Mute(old, "advert");
    _sounds.Pause(old, "menu");
    _sounds.StopWithFade(old, 0.2f);
    _sounds.Stop(old);
    RunFrames();

    const SoundVoice reused = _sounds.Play(Silence(5));
    // On a different source the checks below would prove nothing.
    ASSERT_EQ(reused->Source(), source);
    EXPECT_FALSE(_sounds.Stop(old));
    _sounds.StopWithFade(old, 0.2f);
    // A leftover "advert" or "menu" reason would still hold the voice after these pairs are
    // undone, and a leftover fade would lower its volume within the 0.5 s.
    _sounds.SetIsMutedGlobally(true);
    _sounds.SetIsMutedGlobally(false);
    _sounds.PauseAll();
    _sounds.UnpauseAll();
    RunSeconds(0.5f);
    EXPECT_TRUE(reused->IsPlaying() && !reused->IsMuted());
    EXPECT_EQ(reused->Volume(), 1);
}

TEST_F(SoundManagerTest, AVoiceStoppedWhileLoadingRunsItsOwnCallbackAndNeverStarts) {
    const auto config = ByReference("Slow", kBeep);
    // Stopped before the clip has loaded, so no source may receive one.
    _sounds.Stop(_sounds.Play(config, {}, [&](SoundVoice) { ++_finished; }));
    RunFrames(3);
    EXPECT_EQ(_finished, 1);
    for (const AudioSource* source : Scenes::FindComponents<AudioSource>(true)) EXPECT_FALSE(source->Clip());

    const SoundVoice voice = _sounds.Play(config);
    _sounds.Pause(voice);
    RunFrames(3);
    EXPECT_FALSE(voice->IsPlaying());
    // A weak pointer, so the test does not keep the clip alive itself.
    const std::weak_ptr clip = voice->Source()->Clip();
    EXPECT_FALSE(clip.expired());
    _sounds.Unpause(voice);
    RunSeconds(0.6f);
    EXPECT_TRUE(clip.expired()) << "released with its voice";
}

TEST_F(SoundManagerTest, EveryPauseReasonMustBeLifted) {
    const SoundVoice voice = _sounds.Play(Silence(5));
    for (const char* reason : {"x", "x", "y"}) _sounds.Pause(voice, reason);
    // Lifts none of the named reasons. Pausing twice for "x" counts once, so after one Unpause for
    // it "y" alone holds the voice.
    _sounds.Unpause(voice);
    _sounds.Unpause(voice, "x");
    EXPECT_FALSE(voice->IsPlaying());
    _sounds.Unpause(voice, "y");
    EXPECT_TRUE(voice->IsPlaying());
}

TEST_F(SoundManagerTest, FadesRunOnRealTimeInTenStepsAndHoldWhilePaused) {
    // Game time stands still, so a fade that used it would never move.
    Time::SetScale(0);
    const SoundVoice voice = _sounds.PlayWithFade(Silence(5), 0.8f, 0.2f);
    EXPECT_EQ(voice->Volume(), 0);
    RunSeconds(0.3f);
    EXPECT_NEAR(voice->Volume(), 0.8f, 1e-5f);

    _sounds.StopWithFade(voice, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Fade Duration cannot be less or equal to 0"));

    bool faded = false;
    _sounds.StopWithFade(voice, 0.2f, [&] { faded = true; });
    _sounds.Pause(voice);
    RunSeconds(1);
    // The first of ten steps is taken before the pause holds the fade: 0.8 - 0.08 = 0.72. The
    // other nine need 0.18 s, so the voice outlasts the next 0.15 s but not the further 0.1 s.
    EXPECT_NEAR(voice->Volume(), 0.72f, 1e-5f);
    _sounds.Unpause(voice);
    RunSeconds(0.15f);
    EXPECT_TRUE(voice && !faded);
    RunSeconds(0.1f);
    EXPECT_TRUE(!voice && faded);
}

TEST_F(SoundManagerTest, ErrorsAreRaisedOnlyWhenNotSilenced) {
    EXPECT_TRUE(_sounds.Play("unknown").IsNone());

    // The false makes this manager throw where the fixture's one returns an empty voice.
    SoundManager manager(VoiceTemplate(), 1, false);
    ISoundManager& strict = manager;
    const auto raises = [](const char* text) {
        return ::testing::ThrowsMessage<std::exception>(::testing::StrEq(text));
    };
    const auto empty = std::make_shared<SoundConfig>();
    EXPECT_THAT([&] { strict.Play("unknown"); }, raises("Sound with key unknown not found"));
    EXPECT_THAT([&] { strict.AddSoundAndPlay("empty", empty); }, raises("SoundConfig with key empty has no sound"));
    EXPECT_THAT([&] { strict.Play(empty); }, raises("SoundConfig is invalid"));
}

using SoundStartUpTest = SoundTest;

TEST_F(SoundStartUpTest, AManagerNeedsThePresetAsset) {
    WriteAsset("SoundConfigsHolder.json", R"({"$type": "SoundConfig"})");
    const auto* voiceTemplate =
        Resources::LoadTemplate("Prefabs/AudioSourceWrapper").GetComponent<AudioSourceWrapper>();
    EXPECT_THAT(
        [&] { SoundManager{voiceTemplate}; },
        ::testing::ThrowsMessage<std::exception>(::testing::StrEq("There is no valid SoundConfigsHolder object")));
}

TEST_F(SoundStartUpTest, TheDecoratorStartsMutedThenSwitchesOnAndPreloads) {
    WriteAsset("SoundConfigsHolder.json", R"({"presetSoundConfigs": {"keysList": ["beep"], "valuesList": [
        {"isAssetReferenceAsset": true,
         "soundAssetReferenceModel": {"assetReference": "Audio/Interface/error", "shouldBePreloaded": true}}]}})");
    auto& decorator =
        Spawn(R"({"components": {"SoundDecorator": {"sourceWrapperTemplate": "Prefabs/AudioSourceWrapper"}}})")
            .RequireComponent<SoundDecorator>();
    ISoundManager& sounds = decorator;
    // Plays already, but muted until InitializeService has completed.
    const SoundVoice early = sounds.Play(Silence(5));
    EXPECT_TRUE(early->IsMuted());

    bool completed = false;
    decorator.InitializeService(
        Services::Container(), [&] { completed = true; }, nullptr);
    RunFrames(2);
    EXPECT_TRUE(completed && !early->IsMuted());
    // The clip is preloaded, so no frames are needed between Play and the check.
    EXPECT_TRUE(sounds.Play("beep")->IsPlaying());
}

} // namespace
} // namespace yard
