/*
 * Checks SoundsManager on a small tree of categories that the fixture writes as JSON and spawns,
 * with Effects lying under All. Play returns a poolable SoundObject, or null when the item
 * refuses, and the tests read the AudioSource beside it. Streamed clips pass through the manager's
 * buffer and are read on another thread, so those tests also wait in real time. The last two tests
 * cover sounds that are handed to the native side.
 */
#include "sound/categories/SoundsManager.h"

#include <thread>

#include "SoundTest.h"
#include "engine/io/Files.h"
#include "platform/native/WuxAndroidJavaSingletone.h"
#include "sound/categories/NativeSoundObject.h"
#include "sound/categories/SingleSoundObject.h"
#include "sound/categories/StreamingAudioBuffer.h"
#include "sound/native/WuxIndependentSound.h"

namespace yard {
namespace {

class SoundsManagerTest : public SoundTest {
protected:
    SoundsManagerTest() {
        WriteAsset("Simple.json", R"({"components": {"SingleSoundObject": {}, "PoolableObject": {}}})");
        WriteAsset("Streaming.json", R"({"components": {"StreamingSoundObject": {}, "PoolableObject": {}}})");
        WriteAsset("Settings.json", R"({"components": {"SoundSettings": {"priority": 5}}})");
        WriteAsset("Beep.ogg", Beep());
        AddStreamingAsset("unused", ""); // Makes the test's folder the streaming-assets folder.
        Spawn(R"({"components": {"AudioListener": {}, "SoundsManager": {
            "SimpleSoundTemplate": "Simple", "StreamingSoundTemplate": "Streaming", "SoundSettings": "Settings",
            "AudioCategories": [
                {"Name": "All", "volume": 0.5},
                {"Name": "Effects", "parentCategoryName": "All", "AudioItems": [
                    {"Name": "beep", "subItems": [{"clip": "Beep", "Volume": 0.5, "PitchShift": -12}]},
                    {"Name": "three", "subItems": [{"clip": "Beep"}, {"clip": "Beep"}, {"clip": "Beep"}]},
                    {"Name": "stream", "MinTimeBetweenPlays": 0,
                     "subItems": [{"clipref": {"fullPath": "Assets/StreamingAssets/a.ogg"}}]}]}]}}})");
        SoundsManager::ValidateSounds();
        RunFrames(3);
    }

    static std::string Beep() { return files::Read(*Resources::Locate(std::string(kBeep) + ".ogg")); }
    // Index 0 is beep, 1 is three, 2 is stream. The reference is to the live item, so a change
    // counts from the next Play.
    static SoundItem& Item(int index) { return SoundsManager::GetCategory("Effects")->audioItems[index]; }
    static AudioSource& SourceOf(SoundObject* object) { return Required(object).RequireComponent<AudioSource>(); }
    void AddStreamingAsset(const std::string& name, std::string_view bytes) {
        WriteAsset("StreamingAssets/" + name, bytes);
    }
    /// Files are read on a thread of their own, which simulated time does not wait for.
    bool RunUntilLoaded(FunctionRef<bool()> isLoaded) {
        // The comma makes each poll sleep a real millisecond before it asks, which gives the
        // reading thread time.
        return RunUntil([&] { return std::this_thread::sleep_for(std::chrono::milliseconds(1)), isLoaded(); }, 300);
    }
};

TEST_F(SoundsManagerTest, APlayTakesItsSettingsFromSubItemCategoriesAndTemplate) {
    const AudioSource& source = SourceOf(SoundsManager::Play("beep"));
    // Sub-item 0.5 times All 0.5 is 0.25. A shift of -12 semitones is one octave down, so the
    // pitch is 0.5.
    EXPECT_FLOAT_EQ(source.Volume(), 0.25f);
    EXPECT_FLOAT_EQ(source.Pitch(), 0.5f);
    EXPECT_EQ(source.priority, 5);
    EXPECT_EQ(SoundsManager::Play("beep"), nullptr) << "too soon";

    SoundsManager::SetCategoryVolume("All", 1);
    RunFrames();
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    // At half pitch the half-second clip lasts a second, after which its object is switched off.
    RunSeconds(1.1f);
    EXPECT_FALSE(source.Owner().ActiveSelf());
}

TEST_F(SoundsManagerTest, SubItemsAreChosenByMode) {
    SoundItem& item = Item(1);
    std::array<int, 3> counts{};
    for (int i = 0; i < 600; ++i) {
        const int previous = item.lastChosen;
        item.ChooseSubItems(SoundPickSubItemMode::RandomNotSameTwice);
        ASSERT_NE(item.lastChosen, previous);
        ++counts[item.lastChosen];
    }
    for (const int count : counts) EXPECT_NEAR(count, 200, 40);

    item.subItemPickMode = SoundPickSubItemMode::Simultaneously;
    // One Play starts all three sub-items and returns the object of the first.
    EXPECT_EQ(SoundsManager::Play("three")->SubItem(), &item.subItems[0]);
    EXPECT_EQ(SoundsManager::GetPlayingAudioObjects("three").size(), 3);
}

TEST_F(SoundsManagerTest, AtTheInstanceLimitAPlayIsSkippedOrReplacesTheFirst) {
    // Otherwise the second play would be refused as too soon, before the limit matters.
    Item(0).minTimeBetweenPlays = 0;
    Item(0).maxInstanceCount = 2;
    Item(0).skipWhenExeeded = true;
    SoundsManager::Play("beep");
    SoundObject* second = SoundsManager::Play("beep");
    EXPECT_EQ(SoundsManager::Play("beep"), nullptr);
    // Now the newcomer wins and the first object is stopped, which leaves second and third.
    Item(0).skipWhenExeeded = false;
    SoundObject* third = SoundsManager::Play("beep");
    EXPECT_THAT(SoundsManager::GetPlayingAudioObjects("beep"), ElementsAre(second, third));
}

TEST_F(SoundsManagerTest, AReusedObjectWaitsOutItsDelayAndObeysAgain) {
    SoundObject* first = SoundsManager::Play("beep");
    RunSeconds(0.5f);
    SoundsManager::Stop("beep", 0.1f);
    RunSeconds(0.2f);

    Item(0).delay = 0.2f;
    SoundObject* again = SoundsManager::Play("beep");
    ASSERT_EQ(again, first);
    again->playingDuration = 0.4f;
    RunSeconds(0.1f);
    EXPECT_FALSE(SourceOf(again).IsPlaying());
    // By the next check, 0.4 s after Play, the 0.2 s delay is over and half of the playing
    // duration is used. Were the duration counted from Play, the sound would be ending there.
    RunSeconds(0.3f);
    EXPECT_TRUE(SourceOf(again).IsPlaying());
    SoundsManager::Stop("beep");
    EXPECT_FALSE(SourceOf(again).IsPlaying());
}

TEST_F(SoundsManagerTest, MusicResumesOnlyWhenNoPauseSourceIsLeftAndOverlapsItself) {
    SoundObject* music = SoundsManager::PlayMusic("beep");
    SoundsManager::PauseCategory("All");
    Engine::Current().SetVisible(false);
    // Longer than the whole sound, so the music outlives it only because it is paused.
    // UnpauseMusic lifts one source of the pause; the invisible engine still holds the other.
    RunSeconds(2);
    SoundsManager::UnpauseMusic();
    RunFrames(3);
    EXPECT_TRUE(SoundsManager::IsMusicPaused());
    Engine::Current().SetVisible(true);
    RunFrames(3);
    EXPECT_TRUE(SourceOf(music).IsPlaying());
    EXPECT_FLOAT_EQ(SourceOf(music).Volume(), 0.25f);

    Item(0).overlapTime = 0.3f;
    RunSeconds(0.4f);
    // Another object has taken over the same item, and the old one no longer counts as playing.
    EXPECT_NE(SoundsManager::GetCurrentMusic(), music);
    EXPECT_THAT(SoundsManager::GetPlayingAudioObjects("beep"), ElementsAre(SoundsManager::GetCurrentMusic()));
}

TEST_F(SoundsManagerTest, EveryRequesterOfAStreamedClipIsAnsweredAlsoOnFailure) {
    // The file does not exist yet. The object must still be switched off, and the failure must not
    // stick: the same item loads once the file is there.
    const SoundObject* failing = SoundsManager::Play("stream");
    EXPECT_TRUE(RunUntilLoaded([&] { return !failing->Owner().ActiveSelf(); }));
    EXPECT_TRUE(Logged("Loaded audio clip is null. Name : a"));

    AddStreamingAsset("a.ogg", Beep());
    // Both ask before the clip is loaded, and each must get it.
    SoundObject *first = SoundsManager::Play("stream"), *second = SoundsManager::Play("stream");
    bool stopped = false;
    second->onStopCallback = [&] { stopped = true; };
    EXPECT_TRUE(RunUntilLoaded([&] { return SourceOf(first).IsPlaying() && SourceOf(second).IsPlaying(); }));
    RunSeconds(0.6f);
    EXPECT_TRUE(stopped);
}

TEST_F(SoundsManagerTest, AFullBufferDropsTheOldestClipThatIsNotInUse) {
    const float clipSize = static_cast<float>(Beep().size()) * StreamingAudioBuffer::MB_MULTIPLIER;
    // Two clips fit, a third does not. Dropping one clip covers the amount to unload.
    WuxSoundsSettings::Instance().maxBufferSize = 2.5f * clipSize;
    WuxSoundsSettings::Instance().clipsSizeToUnload = 0.5f * clipSize;
    StreamingAudioBuffer& buffer = SoundsManager::GetStreamingAudioBuffer();
    // Keeps clip a in use for the rest of the test.
    Item(2).loop = SoundLoopMode::LoopSubitem;

    std::map<std::string, std::weak_ptr<AudioClip>> clips;
    for (const std::string name : {"a", "b", "c"}) {
        AddStreamingAsset(name + ".ogg", Beep());
        buffer.LoadClip(name, "StreamingAssets/" + name + ".ogg", true, [&](auto clip) { clips[name] = clip; });
        ASSERT_TRUE(RunUntilLoaded([&] { return clips.contains(name); }));
        if (name == "a") SoundsManager::Play("stream");
    }
    // Clip a is older but playing, so b goes when c arrives and two clips remain.
    EXPECT_TRUE(clips["b"].expired() && !clips["c"].expired());
    EXPECT_FLOAT_EQ(buffer.CurrentBufferSize(), 2 * clipSize);
}

TEST_F(SoundsManagerTest, ANativeSoundPlaysUntilTheBridgeReportsItsId) {
    const Ref sound(SceneObject::Create("Native").AddComponent<NativeSoundObject>());
    bool stopped = false;
    sound->onStopCallback = [&] { stopped = true; };
    sound->SetSubItem(&Item(2).subItems[0]);
    sound->Play(0);
    // A report with a foreign id must leave the sound alone.
    WuxSoundManager::ReportStopped("another");
    RunSeconds(1);
    WuxSoundManager::ReportStopped(sound->NativeId());
    RunFrames();
    EXPECT_TRUE(stopped && !sound);
}

TEST_F(SoundsManagerTest, AnIndependentSoundIsCopiedOnceAndHandedToThePlugIn) {
    WuxIndependentSound::PlaySound("chime.mp3");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UWR Error: ")));

    using namespace std::string_view_literals;
    // The sv suffix keeps the full length; as a plain C string the text would end at its first
    // zero byte.
    const auto wave = "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\2\0\0\0\0\0"sv;
    AddStreamingAsset("chime.wav", wave);
    WuxIndependentSound::PlaySound("../elsewhere/chime.mp3");
    AddStreamingAsset("chime.wav", "changed");
    WuxIndependentSound::PlaySound("chime");
    // The bare name "chime" ends up as chime.wav in the data folder, with the extension of the
    // streaming asset.
    EXPECT_EQ(WuxAndroidJavaSingletone<WuxIndependentSound>::Instance()->Field("currentFile").As<std::string>(),
              DataFolder() / "chime.wav");
}

} // namespace
} // namespace yard
