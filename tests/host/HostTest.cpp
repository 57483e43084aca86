/*
 * Exercises the host services: methods called by name, settings from a file, addresses to open, a
 * sound player, dialogs and toasts. The tests reach the services through their Current() instances
 * or by opening a class. A changed settings file is looked at after a restart, while dialogs get
 * frames to run before fingers and keys are sent to them.
 */
#include <gmock/gmock.h>

#include "engine/input/InputFeed.h"
#include "engine/io/Files.h"
#include "engine/widgets/UiEventSystem.h"
#include "host/runtime/HostRuntime.h"
#include "host/system/HostSystem.h"
#include "host/ui/HostDialogs.h"
#include "support/EngineTest.h"
#include "support/Fingers.h"

namespace yard {
namespace {

using HostTest = EngineTest;

// Queues both strokes, then runs frames until the feed is empty, so that the key has taken effect
// when the caller looks at the result.
void PressEscape() {
    InputFeed::KeyDown(KeyCode::Escape);
    InputFeed::KeyUp(KeyCode::Escape);
    while (!InputFeed::IsIdle()) Engine::Current().RunFrame(1.0f / 60);
}

TEST_F(HostTest, CallsAreCheckedByNameCountAndKind) {
    HostRuntime::Current().DefineClass("a.B").Define(
        "Join", [](const HostText& text, int64_t number) { return text.value_or("none") + std::to_string(number); });
    const HostObjectPtr target = HostRuntime::OpenClass("a.B");

    EXPECT_EQ(target->Call("Join", {"n", int64_t{7}}).As<std::string>(), "n7");
    EXPECT_EQ(target->Call("Join", {HostText(), int64_t{7}}).As<std::string>(), "none7");
    // A plain 7 is an int, not the int64_t that Join declares, and it is refused rather than
    // widened.
    EXPECT_THROW(target->Call("Join", {"n", 7}), HostCallError);
    EXPECT_THROW(target->Call("Join", {"n"}), HostCallError);
    EXPECT_THROW(target->Call("Split"), HostCallError);
    EXPECT_THROW(HostRuntime::OpenClass("a.C"), HostCallError);
}

TEST_F(HostTest, NoServiceShipsAndThePlayersFileOverridesSingleSettings) {
    const HostSettings shipped = HostSettings::Current();
    EXPECT_EQ(shipped.timeServiceUrl + shipped.storeUrl + shipped.manifestUrl, "");

    files::Write(DataFolder() / "settings.json", R"({"storeUrl": "https://example.org/"})");
    // The file takes effect through a restart. The closing slash of the address is dropped, and a
    // setting that the file leaves out keeps its shipped value.
    Restart();
    EXPECT_EQ(HostSettings::Current().storeUrl, "https://example.org");
    EXPECT_EQ(HostSettings::Current().autoRotation, shipped.autoRotation);

    // One value that cannot be used, here 3 for autoRotation, discards the whole file: the
    // storeUrl beside it is not taken over.
    files::Write(DataFolder() / "settings.json", R"({"storeUrl": "https://example.org", "autoRotation": 3})");
    Restart();
    EXPECT_EQ(HostSettings::Current().storeUrl, "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("settings.json")));
}

TEST_F(HostTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    HostSystem::Current().urlOpened += [&](const std::string& url) { opened.push_back(url); };
    for (const char* url : {"/store/apps", "file:///etc/passwd", "--help", "https://example.org/?a=1&b"}) {
        HostSystem::Current().OpenUrl(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?a=1&b"));
}

TEST_F(HostTest, TheIndependentPlayerTakesOnlyWaveFiles) {
    // Four silent samples: mono, 8 bits, 8 kHz.
    using namespace std::string_literals;
    const std::string path = (DataFolder() / "beep.wav").string();
    files::Write(path,
                 "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
                 "data\4\0\0\0\x80\x80\x80\x80"s);
    const HostObjectPtr player = HostRuntime::OpenClass("com.quorkit.WuxIndependentSound.WuxIndependentSound");

    player->Call("Play", {path});
    EXPECT_EQ(player->Field("currentFile").As<HostText>(), path);
    player->Call("Stop");
    EXPECT_TRUE(player->Field("currentFile").IsNull());
    player->Call("Play", {path + ".missing"});
    EXPECT_TRUE(player->Field("currentFile").IsNull());
}

TEST_F(HostTest, ADialogTakesAllFingersAndMayReturnFromItsOwnButton) {
    int clicks = 0;
    HostDialog dialog{.title = "Title", .message = "Message"};
    // The first click shows the same dialog again from inside its own handler; the second does
    // not, so clicks ends at 2.
    dialog.buttons.front() = {"Again", [&] {
                                  if (++clicks == 1) HostDialogs::Current().Show(dialog);
                              }};
    HostDialogs::Current().Show(dialog);
    RunFrames(2);

    TapAt({5, 5});
    PressEscape();
    ASSERT_TRUE(HostDialogs::Current().Front());
    EXPECT_TRUE(UiEventSystem::ElementAt({5, 5}));
    EXPECT_FALSE(Scenes::FindObject("Neutral"));

    TapElement(*Scenes::FindObject("Positive"));
    // Closing the clicked dialog must not take away the one that its handler has just shown.
    ASSERT_TRUE(HostDialogs::Current().Front());
    TapElement(*Scenes::FindObject("Positive"));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(HostDialogs::Current().Front());
    EXPECT_FALSE(UiEventSystem::ElementAt({5, 5}));
}

TEST_F(HostTest, CancellingADialogUncoversTheOneBelow) {
    HostDialogs& dialogs = HostDialogs::Current();
    dialogs.Show({.title = "Fixed"});
    dialogs.Show({.title = "By tap", .isCancelable = true});
    dialogs.Show({.title = "By key", .isCancelable = true});
    RunFrames(2);

    // The dialog shown last lies in front. Escape takes off only that one, the tap takes off the
    // next, and the one not marked cancelable stays.
    PressEscape();
    EXPECT_EQ(dialogs.Front()->title, "By tap");
    TapAt({5, 5});
    EXPECT_EQ(dialogs.Front()->title, "Fixed");
}

TEST_F(HostTest, AToastLetsFingersThroughAndGoesEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    HostDialogs::Current().ShowToast("Saved");
    // The toast runs on unscaled time: with the scale at 0 its message is still found after 1
    // second, and the toast is gone after 1 + 3 = 4.
    RunSeconds(1);
    EXPECT_FALSE(UiEventSystem::ElementAt(PointOf(*Scenes::FindObject("Message"))));
    RunSeconds(3);
    EXPECT_FALSE(Scenes::FindObject("HostToast", true));
}

} // namespace
} // namespace yard
