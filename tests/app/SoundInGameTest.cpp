/*
 * Plays the game by script and checks what reaches the pooled audio sources: which clip they hold,
 * and their mute, volume and position. Sounds start either from the game itself, through presses
 * and items, or directly through the SoundManagerWrapper, and Host then finds the sources under
 * the SharedBehaviour object. Most checks first run a frame or more, because changes reach the
 * sources as the game advances.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/singletons/SharedBehaviour.h"
#include "interaction/preferences/PreferencesManager.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "sound/SoundManagerWrapper.h"
#include "sound/config/HierarchicalSoundsConfig.h"
#include "sound/config/SoundConfig.h"
#include "support/game/GameTest.h"

namespace yard {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

/// The pooled sources of both managers, and what they play.
struct Host {
    // Not owned. The list is taken once by Read(), but state is read live through the pointers, so
    // one Host can be asked again after more frames. A source added later would be missing from
    // it.
    std::vector<AudioSource*> sources;

    // Looks at direct children only and passes over those without an AudioSource.
    static Host Read() {
        Host host;
        const Transform& transform = Required(SharedBehaviour::Instance()).Owner().GetTransform();
        for (const Transform* child : transform.Children()) {
            if (auto* source = child->Owner().GetComponent<AudioSource>()) host.sources.push_back(source);
        }
        return host;
    }
    // An active object marks a source in use. One that is back in the pool is inactive.
    int ActiveCount() const {
        return static_cast<int>(std::ranges::count_if(sources, [](auto* s) { return s->Owner().ActiveSelf(); }));
    }
    // Compares the whole group name, and leaves out sources that are paused or have no group.
    int PlayingIn(std::string_view group) const {
        return static_cast<int>(std::ranges::count_if(sources, [&](const AudioSource* source) {
            return source->IsPlaying() && source->outputGroup && source->outputGroup->AssetName() == group;
        }));
    }
    // Does not ask whether the source is playing, so a paused one is found too. The name need only
    // match the end of the clip's name; the first match wins, and null means none.
    AudioSource* Playing(std::string_view clipName) const {
        for (AudioSource* source : sources) {
            if (source->Owner().ActiveSelf() && source->Clip() && source->Clip()->AssetName().ends_with(clipName)) {
                return source;
            }
        }
        return nullptr;
    }
};

/// The first configured sounds that pass the filter, in key order.
std::vector<SoundName> SoundsWhere(const std::function<bool(const SoundConfig&)>& filter, std::size_t count) {
    std::map<std::string, const SoundConfig*, std::less<>> configs;
    // Only a sound's first config is considered, and a sound without configs is left out. Should
    // two share an event name, the one visited last counts.
    HierarchicalSoundsConfig::SharedInstance()->WalkRecursively([&](const Sound& sound) {
        if (!sound.soundConfigs.empty()) configs[sound.soundEventName] = sound.soundConfigs.front().get();
    });
    std::vector<SoundName> names;
    // Candidates are tried by rising SoundName value, and a value above 519 would never be
    // reached. The result can be shorter than count, so callers assert its size.
    for (int value = 1; value <= 519 && names.size() < count; ++value) {
        const auto entry = configs.find(SoundEventKey(static_cast<SoundName>(value)));
        if (entry != configs.end() && filter(*entry->second)) names.push_back(static_cast<SoundName>(value));
    }
    return names;
}

// A config without an output group belongs to no group.
bool InGroup(const SoundConfig& config, std::string_view group) {
    return config.OutputGroup() && config.OutputGroup()->AssetName().ends_with(group);
}

class SoundInGame : public GameTest {
protected:
    SoundManagerWrapper& Sounds() { return Get<SoundManagerWrapper>(); }
    // Goes by fixed-step time, not by a number of frames, since that is what fades and repeat
    // guards are measured in. The 0.001 absorbs float rounding, which could otherwise cost a frame
    // too many. It does not return while step time stands still.
    void RunStepsFor(float seconds) {
        const float end = Time::StepTime() + seconds;
        while (Time::StepTime() < end - 0.001f) Play("frames 1");
    }
};

TEST_F(SoundInGame, AmbientLoopPlaysUnderTheSharedHostThroughABurstOfInterfaceSounds) {
    // With nowait the pool is seen before anything sounds, so all 20 sources must be idle.
    Play("boot veteran nowait");
    const Host host = Host::Read();
    EXPECT_EQ(host.sources.size(), 20u);
    EXPECT_EQ(host.ActiveCount(), 0);
    Play("wait 3\npress PlayButton\nwait 1");
    AudioSource* ambient = host.Playing("ambient_sound_loop");
    ASSERT_NE(ambient, nullptr);
    EXPECT_TRUE(ambient->loop);

    Play(
        "press Ui/MainScreen/RightPanel/VerticalGroup/Column/Settings\nframes 60\n"
        "press Ui/SettingsWindow/Panel/Close\nframes 60");
    // Each catalogue tab clicks when it is chosen.
    std::istringstream controls(Play("ui"));
    int taps = 0;
    int clicks = 0;
    for (std::string line; std::getline(controls, line);) {
        std::istringstream fields(line);
        std::string x, y, path;
        // Lines that do not start with two fields and a path, or name no tab, are passed over. The
        // coordinates go back into the tap as the text they came in.
        if (fields >> x >> y >> path && path.find("/TabsRoot/") != std::string::npos && path.ends_with("Tab")) {
            Play(fmt::format("tap {} {}\nframes 1", x, y));
            ++taps;
            // Counted one frame after the tap, while the click still sounds. The click of an
            // earlier tab may be counted again, so the sum can exceed the taps.
            clicks += host.PlayingIn("UI");
        }
    }
    EXPECT_GT(taps, 5);
    EXPECT_GE(clicks, taps);
    // Waiting half a second longer than the clip shows that it loops: a clip played once would
    // have ended. The same source must still hold it, so the burst of clicks did not take it away.
    Play(fmt::format("wait {}", Required(ambient->Clip()).Length() + 0.5f));
    EXPECT_EQ(host.Playing("ambient_sound_loop"), ambient);
    EXPECT_TRUE(ambient->IsPlaying());
}

TEST_F(SoundInGame, SwitchesAndAFullScreenAdvertSilenceOnlyTheirKinds) {
    Play("boot veteran");
    Sounds().SetSoundEnabled(true);
    Sounds().SetMusicEnabled(true);
    // A loop, so that its voice is still there to read at every later check.
    const SoundName loopName = SoundName::ColdChainsawIdleLoop;
    const SoundVoice effect = Sounds().Play(loopName);
    ASSERT_TRUE(effect);
    Play("frames 2");
    AudioSource* music = Host::Read().Playing("ambient_sound_loop");
    ASSERT_NE(music, nullptr);

    // The music must keep playing even when muted: a switch silences a source and does not stop
    // it.
    const auto expectMuted = [&](bool effectMuted, bool musicMuted, std::string_view when) {
        Play("frames 1");
        EXPECT_EQ(effect->Source()->mute, effectMuted) << when;
        EXPECT_EQ(music->mute, musicMuted) << when;
        EXPECT_TRUE(music->IsPlaying()) << when;
    };
    expectMuted(false, false, "both on");
    const auto press = [&](std::string_view row, std::string_view button) {
        Play(fmt::format("press Ui/SettingsWindow/Panel/{}/{}\nframes 5", row, button));
    };
    Play("press Ui/MainScreen/RightPanel/VerticalGroup/Column/Settings\nframes 60");
    // The button is named for the state it shows, so pressing SoundOn switches the sound off.
    press("SoundRow", "SoundOn");
    expectMuted(true, false, "sound off");
    // A sound started while its kind is off still gets a voice. It starts muted and becomes
    // audible with the others.
    const SoundVoice startedSilent = Sounds().Play(SoundName::ColdChainsawHitLoop);
    ASSERT_TRUE(startedSilent);
    Play("frames 1");
    EXPECT_TRUE(startedSilent->Source()->mute);
    press("SoundRow", "SoundOff");
    EXPECT_FALSE(startedSilent->Source()->mute);
    press("MusicRow", "MusicOn");
    expectMuted(false, true, "music off");
    press("MusicRow", "MusicOff");
    expectMuted(false, false, "both on again");
    Play("press Ui/SettingsWindow/Panel/Close\nframes 60");

    Get<KelpAdvertisingManager>().TryShowAdByModule(AdModule::RewardedVideo, CustomAdPlacementType::BuddyRecover);
    Play("frames 10");
    for (const SoundGroupType group : {SoundGroupType::Ambient, SoundGroupType::UI, SoundGroupType::Game}) {
        // Fails if either the sound or the music check still lets the group through.
        EXPECT_FALSE(Sounds().CheckSound(group) || Sounds().CheckMusic(group)) << EnumName(group);
    }
    expectMuted(true, true, "during an advert");
    // Interface sounds that end in the advert go back to the pool with its mute.
    for (int tap = 0; tap < 4; ++tap) ASSERT_TRUE(Sounds().Play(SoundName::UiClickButtonBack));
    Play("wait 2");
    // Changed while the advert is up, so closing it must bring back the effects without undoing
    // this newer choice.
    Sounds().SetMusicEnabled(false);
    Play("press AdvertOverlay/Close");
    expectMuted(false, true, "after the advert, with music off");
    Sounds().SetMusicEnabled(true);
    expectMuted(false, false, "music switched on after the advert");
    for (int tap = 0; tap < 4; ++tap) {
        const SoundVoice click = Sounds().Play(SoundName::UiClickButtonBack);
        ASSERT_TRUE(click);
        Play("frames 1");
        EXPECT_FALSE(click->Source()->mute) << "a pooled voice after the advert";
    }
}

TEST_F(SoundInGame, PauseHoldsAJetLoopAndSlowMotionSlowsOnlyGameSounds) {
    Play("boot veteran\nspawn \"Mechanism/Jet engine\" 0 2 as jet\nuse jet\nframes 15");
    AudioSource* jet = Host::Read().Playing(SoundEventKey(SoundName::TurbineJetLoop));
    ASSERT_NE(jet, nullptr);
    // Loops wrap around, and no clip is shorter than half a second.
    const auto advance = [&](AudioSource& source) {
        const float start = source.PlayPosition();
        Play("frames 30");
        const float length = Required(source.Clip()).Length();
        return std::fmod(source.PlayPosition() - start + length, length);
    };
    const float normal = advance(*jet);
    EXPECT_NEAR(normal, 0.5f, 0.05f);

    Play("press Ui/MainScreen/RightPanel/VerticalGroup/Column/Pause");
    const SoundVoice button = Sounds().Play(SoundName::UiClickButtonBack);
    // Asked for during the pause, a game sound gets its voice but must wait for the pause to end,
    // while the interface click plays at once.
    const SoundVoice pending = Sounds().Play(SoundName::ColdChainsawIdleLoop);
    ASSERT_TRUE(button && pending);
    Play("frames 2");
    EXPECT_TRUE(button->Source()->IsPlaying());
    EXPECT_FALSE(pending->Source()->IsPlaying());
    // Exact equality works here: an unmoved position leaves fmod(length, length), which is 0.
    EXPECT_EQ(advance(*jet), 0);
    EXPECT_TRUE(jet->Owner().ActiveSelf());
    Play("press Ui/MainScreen/RightPanel/VerticalGroup/Column/Pause");
    Play("frames 2");
    EXPECT_TRUE(jet->IsPlaying());
    EXPECT_TRUE(pending->Source()->IsPlaying());

    const auto& mixer = Required(HierarchicalSoundsConfig::SharedInstance()->mixer);
    const auto speedOf = [&](std::string_view group) { return Required(mixer.FindGroup(group)).speed; };
    Play("press Ui/MainScreen/RightPanel/VerticalGroup/Column/SlowMotion");
    // The preference is a percentage: 50 would give a speed of 0.5, and the jet would advance
    // about 0.25 s instead of 0.5.
    const float slow = PreferencesManager::Current().slowMotionSpeed / 100;
    EXPECT_FLOAT_EQ(speedOf("Game"), slow);
    EXPECT_FLOAT_EQ(speedOf("UI"), 1);
    EXPECT_NEAR(advance(*jet), normal * slow, 0.02f);
    AudioSource* ambient = Host::Read().Playing("ambient_sound_loop");
    ASSERT_NE(ambient, nullptr);
    EXPECT_NEAR(advance(*ambient), normal, 0.05f);
    Play("press Ui/MainScreen/RightPanel/VerticalGroup/Column/SlowMotion");
    EXPECT_FLOAT_EQ(speedOf("Game"), 1);
}

TEST_F(SoundInGame, ASixteenthStoppableGameVoiceGivesUpTheFifteenth) {
    Play("boot veteran");
    // One-shot sounds only, and sixteen different ones, so that no two voices come from the same
    // name.
    const auto names = SoundsWhere(
        [](const SoundConfig& c) { return InGroup(c, "Game") && c.CanBeStoppedAutomatically() && !c.Loop(); }, 16);
    ASSERT_EQ(names.size(), 16u);
    std::vector<SoundVoice> voices;
    for (const SoundName name : names) voices.push_back(Sounds().Play(name));
    // All sixteen are granted at first. The surplus one is given up only by the time the next
    // frame has run.
    ASSERT_TRUE(std::ranges::all_of(voices, [](const SoundVoice& voice) { return bool(voice); }));
    Play("frames 1");
    EXPECT_EQ(Host::Read().PlayingIn("Game"), 15);
    // Index 14 is the fifteenth voice. The one before it and the newest both stay.
    EXPECT_FALSE(voices[14]);
    EXPECT_TRUE(voices[13] && voices[15]);
}

TEST_F(SoundInGame, ASwitchedOffChainsawFadesOverTenStepsAndFreesItsSource) {
    Play("boot veteran\nspawn ColdWeapon/Chainsaw 0 3 as saw\nframes 2\nuse saw\nframes 2");
    AudioSource* loop = Host::Read().Playing(SoundEventKey(SoundName::ColdChainsawIdleLoop));
    ASSERT_NE(loop, nullptr);
    const float volume = loop->Volume();
    ASSERT_GT(volume, 0);

    Play("use saw");
    RunStepsFor(0.1f);
    // Ten steps of 0.02 s make a fade of 0.2 s, so half the volume is left after 0.1 s. The
    // tolerance of 0.15 allows for a step more or less, each being a tenth.
    EXPECT_NEAR(loop->Volume(), volume / 2, volume * 0.15f);
    EXPECT_TRUE(loop->Owner().ActiveSelf());
    // Brings the total to 0.22 s, just past the end of the fade. The extra frame lets the source
    // go back to the pool.
    RunStepsFor(0.12f);
    Play("frames 1");
    EXPECT_FALSE(loop->Owner().ActiveSelf());
}

TEST_F(SoundInGame, AnUnstoppableCollisionSoundIsGuardedByFixedStepTime) {
    Play("boot veteran");
    const auto names = SoundsWhere(
        [](const SoundConfig& c) {
            return InGroup(c, "Game") && !c.CanBeStoppedAutomatically() && c.SoundLimit() == 100;
        },
        1);
    ASSERT_EQ(names.size(), 1u);
    ASSERT_TRUE(Sounds().Play(names[0]));
    RunStepsFor(0.1f);
    EXPECT_FALSE(Sounds().Play(names[0]));
    // The refused attempt must not start the guard anew, or this one, a single step later, would
    // be refused as well.
    RunStepsFor(0.02f);
    EXPECT_TRUE(Sounds().Play(names[0]));
}

// Any logged error fails a game test, among them an unknown sound or a group without a manager.
TEST_F(SoundInGame, EveryCatalogueItemFindsItsSoundsWhenDroppedAndUsedTwice) {
    Play("boot veteran\nspawn Character/Buddy 0 0 as target\nframes 5");
    std::istringstream items(Play("items"));
    int count = 0;
    for (std::string id; std::getline(items, id);) {
        if (id.empty()) continue;
        ++count;
        // The quotes keep an id with spaces in one piece. Destroying the item leaves the name free
        // for the next.
        Play(fmt::format("spawn \"{}\" 0 3 as it\nframes 3\nuse it\nframes 20\nuse it\nframes 5\ndestroy it", id));
    }
    // Keeps the test from passing on an empty or cut-off list.
    EXPECT_GT(count, 40);
}

TEST_F(SoundInGame, StartUpFailsWithoutThePresetAsset) {
    // Puts an asset of another type in the preset's place, so the file is there but holds no valid
    // preset.
    WriteAsset("SoundConfigsHolder.json", R"({"$type": "SoundConfig"})");
    std::mutex mutex;
    std::vector<std::string> errors;
    const auto listening = Log::Listen([&](const LogEntry& entry) {
        // Guards the list against entries logged from another thread.
        const std::lock_guard lock(mutex);
        if (entry.level >= LogLevel::Error) errors.push_back(entry.message);
    });
    // The allow lines let these expected errors through, as any other logged error would fail the
    // test.
    EXPECT_THROW(Play("allow SoundConfigsHolder\nallow reference\nboot veteran"), std::runtime_error);
    const std::lock_guard lock(mutex);
    EXPECT_THAT(errors, Contains(HasSubstr("There is no valid SoundConfigsHolder object")));
}

} // namespace
} // namespace yard
