/*
 * Checks the facade through which the game plays its named sounds, using the game's own managers
 * and assets. A SoundName leads to a voice in a group: game sounds obey pause, speed and the sound
 * switch, interface sounds ignore the game group's pause and speed, and music has a switch of its
 * own. Mutes from a switch and from an advert are kept apart, so lifting one leaves the other.
 */
#include "sound/SoundManagerWrapper.h"

#include "SoundTest.h"
#include "engine/audio/AudioSystem.h"
#include "framework/ioc/EventDispatcher.h"
#include "framework/ioc/FrameworkEvents.h"
#include "framework/singletons/SharedBehaviour.h"

namespace yard {
namespace {

/// The facade on the game's own sounds.
class GameSoundsTest : public SoundTest {
protected:
    GameSoundsTest() {
        _sounds->SetSoundEnabled(true);
        _sounds->SetMusicEnabled(true);
    }

    static void SetAdvertShowing(bool showing) {
        EventDispatcher::Dispatch(ChangeSoundStateEvent(showing, "AdvertisingManager"));
    }
    static auto ActiveSources() { return SharedBehaviour::Instance()->GetComponentsInChildren<AudioSource>().size(); }
    // The first tenth of a second is recorded and thrown away, so that sound from before a change
    // is not counted. Recording must have been started beforehand.
    bool HearsAnything() {
        RunSeconds(0.1f);
        AudioSystem::Current().TakeRecording();
        RunSeconds(0.1f);
        return std::ranges::any_of(AudioSystem::Current().TakeRecording(), [](Vec2 frame) { return frame.x > 0.001f; });
    }

    // Built after the base constructor has registered the types and before this class's own
    // constructor body uses it.
    std::shared_ptr<SoundManagerWrapper> _sounds = SoundManagerWrapper::CreateWithGameManagers();
};

TEST_F(GameSoundsTest, EveryNamedSoundPlays) {
    EXPECT_EQ(SharedBehaviour::Instance()->GetTransform().ChildCount(), 20);
    EXPECT_EQ(ActiveSources(), 0);
    EXPECT_EQ(ParseEnum<SoundName>("UIMainhubClickLocked"), SoundName::UIMainhubClickLocked);

    const auto& names = TypeOf<SoundName>().enumerators;
    ASSERT_EQ(names.size(), 519);
    for (const Enumerator& name : std::span(names).subspan(1)) {
        const SoundVoice voice = _sounds->Play(static_cast<SoundName>(name.value));
        ASSERT_TRUE(voice && voice->IsPlaying()) << name.name;
        // A loop has to be stopped by its caller: it must not be given up when voices run short.
        if (name.name.ends_with("Loop")) {
            EXPECT_TRUE(voice->Loop() && !voice->CanBeStoppedAutomatically()) << name.name;
        }
        // Frees the source before the next name, or hundreds of sounds would compete for the
        // voices.
        _sounds->Stop(voice);
        RunFrames();
    }
    EXPECT_EQ(ActiveSources(), 0);
}

TEST_F(GameSoundsTest, MusicSurvivesTapsAndFollowsOnlyItsOwnSwitch) {
    const SoundVoice music = _sounds->Play(SoundName::AmbientSoundLoop);
    for (int i = 0; i < 8; ++i) _sounds->Play(SoundName::UiClickButtonPlay);
    const SoundVoice jet = _sounds->Play(SoundName::TurbineJetLoop);
    RunFrames();
    // The music and eight taps are held to five sources, so taps gave way while the music stayed;
    // the jet adds one more.
    EXPECT_EQ(ActiveSources(), 5 + 1);

    _sounds->SetSoundEnabled(false);
    EXPECT_TRUE(jet->IsMuted() && !music->IsMuted());
    _sounds->SetSoundEnabled(true);
    _sounds->SetMusicEnabled(false);
    EXPECT_TRUE(!jet->IsMuted() && music->IsMuted());

    SetAdvertShowing(true);
    // Switching sound on during the advert must not lift the advert's mute.
    _sounds->SetSoundEnabled(true);
    EXPECT_TRUE(jet->IsMuted() && !_sounds->CheckSound(SoundGroupType::Game));
    SetAdvertShowing(false);
    EXPECT_TRUE(!jet->IsMuted() && music->IsMuted());
    _sounds->SetMusicEnabled(true);
    EXPECT_FALSE(music->IsMuted()) << "the advert's reason must be gone although music was off";
}

TEST_F(GameSoundsTest, PauseAndSlowMotionAffectOnlyTheGameGroup) {
    const SoundVoice jet = _sounds->Play(SoundName::TurbineJetLoop);
    _sounds->PauseAllSounds(SoundGroupType::Game);
    // Started while the group is paused, the shot has to wait as well.
    const SoundVoice shot = _sounds->Play(SoundName::AK47), button = _sounds->Play(SoundName::UiClickButtonPlay);
    RunSeconds(0.2f);
    EXPECT_TRUE(!jet->IsPlaying() && !shot->IsPlaying() && button->IsPlaying());

    _sounds->UnpauseAllSounds(SoundGroupType::Game);
    _sounds->SetSoundsSpeed(SoundGroupType::Game, 0.2f);
    RunSeconds(0.5f);
    // The shot got 0.5 s at speed 0.2, which is 0.1 s; the button ran at full speed for 0.2 + 0.5
    // = 0.7 s.
    EXPECT_NEAR(shot->Time(), 0.1f, 0.01f);
    EXPECT_NEAR(button->Time(), 0.7f, 0.02f);
}

TEST_F(GameSoundsTest, AnObjectsOwnSourceFollowsTheSwitchAdvertsPauseAndSlowMotion) {
    AudioSystem::Current().StartRecording();
    // This source belongs to a scene object and is not played through the facade.
    const auto& source = Spawn(R"({"components": {"AudioSource":
        {"clip": "Audio/Weather/rain_loop", "loop": true, "playOnEnable": true}}})")
                             .RequireComponent<AudioSource>();
    const std::function<void(bool)> silencers[] = {[&](bool on) { _sounds->SetSoundEnabled(!on); }, &SetAdvertShowing,
                                                   [&](bool on) {
                                                       on ? _sounds->PauseAllSounds(SoundGroupType::Game)
                                                          : _sounds->UnpauseAllSounds(SoundGroupType::Game);
                                                   }};
    for (const auto& silence : silencers) {
        silence(true);
        EXPECT_FALSE(HearsAnything());
        silence(false);
        EXPECT_TRUE(HearsAnything());
    }

    const float before = source.PlayPosition();
    _sounds->SetSoundsSpeed(SoundGroupType::Game, 0.2f);
    RunSeconds(1);
    EXPECT_NEAR(source.PlayPosition() - before, 0.2f, 0.01f);
}

TEST_F(GameSoundsTest, ACollisionSoundRepeatsOnlyAfterMoreThanATenthOfASecond) {
    for (int round = 0; round < 20; ++round) {
        EXPECT_TRUE(_sounds->Play(SoundName::CollisionBody1));
        RunSteps(5);
        // Five steps are too few and the sixth suffices. The refused play must not restart the
        // wait, or the next round would fail at once.
        EXPECT_FALSE(_sounds->Play(SoundName::CollisionBody1));
        RunSteps(1);
    }
}

TEST_F(GameSoundsTest, AFadedLoopFreesItsSourceAndMissingThingsAreReported) {
    SoundVoice saw = _sounds->Play(SoundName::ColdChainsawIdleLoop);
    // Keeps a handle to the ended voice, whatever FadeOutAndForget does to saw.
    const SoundVoice stale = saw;
    _sounds->FadeOutAndForget(saw);
    RunSeconds(0.25f);
    EXPECT_EQ(ActiveSources(), 0);

    _sounds->StopWithFade(stale, 0.2f);
    _sounds->Stop(saw);
    _sounds->StopWithFade(saw, 0.2f);
    _sounds->Play(static_cast<SoundName>(466));
    _sounds->SetSoundsSpeed(SoundGroupType::UI, 1);
    EXPECT_FALSE(_sounds->CheckSound(SoundGroupType::None));
    // The list is exact: of the three calls on ended voices just one reports.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("StopSoundWithFade error. Wrapper is null", "soundconfig doesn't exist for sound = \"\"",
                            "Set speed to group type UI not implemented", "Can't get sound manager for group None"));
}

} // namespace
} // namespace yard
