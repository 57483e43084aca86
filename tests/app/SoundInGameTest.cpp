#include <gmock/gmock.h>

#include <map>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/ioc/EventDispatcher.h"
#include "framework/ioc/FrameworkEvents.h"
#include "framework/singletons/SharedBehaviour.h"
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
    std::vector<AudioSource*> sources;

    static Host Read() {
        Host host;
        const Transform& transform = Required(SharedBehaviour::Instance()).Owner().GetTransform();
        for (const Transform* child : transform.Children()) {
            if (auto* source = child->Owner().GetComponent<AudioSource>()) host.sources.push_back(source);
        }
        return host;
    }
    int ActiveCount() const {
        return static_cast<int>(std::ranges::count_if(sources, [](auto* s) { return s->Owner().ActiveSelf(); }));
    }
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
    HierarchicalSoundsConfig::SharedInstance()->WalkRecursively([&](const Sound& sound) {
        if (!sound.soundConfigs.empty()) configs[sound.soundEventName] = sound.soundConfigs.front().get();
    });
    std::vector<SoundName> names;
    for (int value = 1; value <= 519 && names.size() < count; ++value) {
        const auto entry = configs.find(SoundEventKey(static_cast<SoundName>(value)));
        if (entry != configs.end() && filter(*entry->second)) names.push_back(static_cast<SoundName>(value));
    }
    return names;
}

bool InGroup(const SoundConfig& config, std::string_view group) {
    return config.OutputGroup() && config.OutputGroup()->AssetName().ends_with(group);
}

class SoundInGame : public GameTest {
protected:
    SoundManagerWrapper& Sounds() { return Get<SoundManagerWrapper>(); }
    void RunStepsFor(float seconds) {
        const float end = Time::StepTime() + seconds;
        while (Time::StepTime() < end - 0.001f) Play("frames 1");
    }
};

TEST_F(SoundInGame, AmbientLoopPlaysUnderTheSharedHostThroughABurstOfInterfaceSounds) {
    Play("boot veteran");
    const Host host = Host::Read();
    EXPECT_EQ(host.sources.size(), 20u);
    AudioSource* ambient = host.Playing("ambient_sound_loop");
    ASSERT_NE(ambient, nullptr);
    EXPECT_TRUE(ambient->loop);

    for (int tap = 0; tap < 8; ++tap) {
        EXPECT_TRUE(Sounds().Play(SoundName::UiClickButtonBack));
        Play("frames 1");
    }
    Play("wait 1");
    EXPECT_EQ(host.Playing("ambient_sound_loop"), ambient);
    EXPECT_TRUE(ambient->IsPlaying());
}

TEST_F(SoundInGame, SwitchesAndAdvertsSilenceOnlyTheirKinds) {
    Play("boot veteran");
    Sounds().SetSoundEnabled(true);
    Sounds().SetMusicEnabled(true);
    const SoundName loopName = SoundName::ColdChainsawIdleLoop;
    const SoundVoice effect = Sounds().Play(loopName);
    ASSERT_TRUE(effect);
    const SoundVoice ambient = Sounds().Play(SoundName::AmbientSoundLoop);
    Play("frames 2");
    AudioSource* music = Host::Read().Playing("ambient_sound_loop");
    ASSERT_NE(music, nullptr);

    const auto expectMuted = [&](bool effectMuted, bool musicMuted, std::string_view when) {
        Play("frames 1");
        EXPECT_EQ(effect->Source()->mute, effectMuted) << when;
        EXPECT_EQ(music->mute, musicMuted) << when;
        EXPECT_TRUE(music->IsPlaying()) << when;
    };
    expectMuted(false, false, "both on");
    Sounds().SetSoundEnabled(false);
    expectMuted(true, false, "sound off");
    Sounds().SetSoundEnabled(true);
    Sounds().SetMusicEnabled(false);
    expectMuted(false, true, "music off");
    Sounds().SetMusicEnabled(true);
    expectMuted(false, false, "both on again");

    EventDispatcher::Dispatch(ChangeSoundStateEvent(true, "AdvertisingManager"));
    for (const SoundGroupType group : {SoundGroupType::Ambient, SoundGroupType::UI, SoundGroupType::Game}) {
        EXPECT_FALSE(Sounds().CheckSound(group)) << EnumName(group);
    }
    expectMuted(true, true, "during an advert");
    Sounds().SetMusicEnabled(false);
    EventDispatcher::Dispatch(ChangeSoundStateEvent(false, "AdvertisingManager"));
    expectMuted(false, true, "after the advert, with music off");
    Sounds().SetMusicEnabled(true);
    expectMuted(false, false, "music switched on after the advert");
    (void)ambient;
}

TEST_F(SoundInGame, ASixteenthStoppableGameVoiceGivesUpTheFifteenth) {
    Play("boot veteran\nallow soundconfig");
    Sounds().SetSoundEnabled(true);
    const auto names = SoundsWhere(
        [](const SoundConfig& c) { return InGroup(c, "Game") && c.CanBeStoppedAutomatically() && !c.Loop(); }, 16);
    ASSERT_EQ(names.size(), 16u);
    std::vector<SoundVoice> voices;
    for (const SoundName name : names) voices.push_back(Sounds().Play(name));
    Play("frames 1");
    const int ambientAndInterface = 5;
    EXPECT_LE(Host::Read().ActiveCount(), 15 + ambientAndInterface);
    EXPECT_FALSE(voices[14] && voices[14]->IsValid() && voices[14]->IsObjectActive());
    EXPECT_TRUE(voices[15] && voices[15]->IsObjectActive());
}

TEST_F(SoundInGame, ASwitchedOffLoopFadesOverTenStepsAndFreesItsSource) {
    Play("boot veteran");
    SoundVoice loop = Sounds().Play(SoundName::ColdChainsawIdleLoop);
    ASSERT_TRUE(loop);
    AudioSource* source = loop->Source();
    Play("frames 2");
    const float volume = source->Volume();
    Sounds().FadeOutAndForget(loop);
    RunStepsFor(0.1f);
    EXPECT_LT(source->Volume(), volume);
    EXPECT_TRUE(source->Owner().ActiveSelf());
    RunStepsFor(0.14f);
    Play("frames 2");
    EXPECT_FALSE(source->Owner().ActiveSelf());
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
    RunStepsFor(0.02f);
    EXPECT_TRUE(Sounds().Play(names[0]));
}

TEST_F(SoundInGame, StartUpFailsWithoutThePresetAsset) {
    WriteAsset("SoundConfigsHolder.json", R"({"$type": "SoundConfig"})");
    std::mutex mutex;
    std::vector<std::string> errors;
    const auto listening = Log::Listen([&](const LogEntry& entry) {
        const std::lock_guard lock(mutex);
        if (entry.level >= LogLevel::Error) errors.push_back(entry.message);
    });
    EXPECT_THROW(Play("allow SoundConfigsHolder\nallow reference\nboot veteran"), std::runtime_error);
    const std::lock_guard lock(mutex);
    EXPECT_THAT(errors, Contains(HasSubstr("There is no valid SoundConfigsHolder object")));
}

} // namespace
} // namespace yard
