/*
 * Checks the wrappers around the Android plug-in against the simulated host: class lookup,
 * callbacks, visibility, reachability, pop-ups, stored handlers and rotation. A test changes the
 * host or the engine, such as its focus, network or dialogs, and then looks at what the handlers
 * heard. Several tests depend on whether a report comes inside the call or only after frames have
 * run, so the places where they run frames matter. Others call in from a second thread, as the
 * plug-in does.
 */
#include <atomic>
#include <thread>

#include "engine/core/Version.h"
#include "framework/helpers/Errors.h"
#include "framework/ioc/Services.h"
#include "host/runtime/HostRuntime.h"
#include "host/runtime/ThreadAttachment.h"
#include "host/system/HostSystem.h"
#include "host/ui/HostDialogs.h"
#include "platform/PlatformTest.h"
#include "platform/native/AndroidAutoRotationLock.h"
#include "platform/native/ReachabilityEditor.h"
#include "platform/native/SystemPopupService.h"
#include "platform/native/TargetSettings.h"
#include "platform/native/WuxActivity.h"
#include "platform/native/WuxAndroidJavaCallback.h"
#include "platform/native/WuxAndroidJavaSingletone.h"
#include "platform/native/WuxApplicationStateRegister.h"
#include "platform/native/WuxOptionalManagers.h"
#include "platform/native/WuxSystemPopupManager.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using NativeTest = PlatformTest;

// Markers that select a plug-in class. The name Foo counts, as it yields com.quorkit.Foo.Foo by
// default, while Renamed gets its class through RegisterClassName.
struct Foo {};
struct Renamed {};

TEST_F(NativeTest, AMarkerNamesItsClassUntilItIsOpenAndWorkersAreAttachedForTheCall) {
    HostRuntime::Current().DefineClass("com.quorkit.Foo.Foo").Define("Depth", ThreadAttachment::Depth);
    HostRuntime::Current().DefineClass("com.quorkit.baz.Bar");
    using Plugin = WuxAndroidJavaSingletone<Foo>;

    EXPECT_EQ(Plugin::Instance()->Name(), "com.quorkit.Foo.Foo");
    // Has no effect, because the class is already open; a name must be registered before the first
    // Instance().
    Plugin::RegisterClassName("Late");
    EXPECT_EQ(Plugin::Instance()->Name(), "com.quorkit.Foo.Foo");
    WuxAndroidJavaSingletone<Renamed>::RegisterClassName("Bar", "baz");
    EXPECT_EQ(WuxAndroidJavaSingletone<Renamed>::Instance()->Name(), "com.quorkit.baz.Bar");

    std::thread([] {
        // Depth runs inside the call and sees one attachment. A call that throws must release its
        // own too, so the depth is back at 0 afterwards.
        EXPECT_EQ(Plugin::CallStatic<int>("Depth"), 1);
        EXPECT_THROW(Plugin::CallStatic("Missing"), HostCallError);
        EXPECT_EQ(ThreadAttachment::Depth(), 0);
    }).join();
}

TEST_F(NativeTest, CallbacksArriveAtOnceOrAfterTheirUnscaledDelay) {
    std::vector<std::string> heard;
    const auto handler = [&](const HostText& text, int number) { heard.push_back(*text + std::to_string(number)); };
    const auto proxy = [&](float delay) {
        return WuxAndroidJavaCallback::ProxyCallback<HostText, int>(handler, delay);
    };
    // Stops scaled time, so the delayed callback can arrive only if it counts unscaled seconds.
    Time::SetScale(0);

    proxy(2)->Invoke("OnCallback", {"late", 2});
    proxy(0)->Invoke("OnCallback", {"next", 0});
    // A negative delay calls the handler inside Invoke, while 0 waits for a frame. That is why
    // "now7" is heard first although it was sent last.
    proxy(-1)->Invoke("OnCallback", {"now", 7});
    // Arguments of the wrong types are refused before the handler runs, so nothing is added to
    // heard.
    EXPECT_THROW(proxy(-1)->Invoke("OnCallback", {7, "swapped"}), HostCallError);
    EXPECT_THAT(heard, ElementsAre("now7"));
    // 1.9 s is short of the delay of 2 s, and the 0.2 s that follow take it past.
    RunSeconds(1.9f);
    EXPECT_THAT(heard, ElementsAre("now7", "next0"));
    RunSeconds(0.2f);
    EXPECT_EQ(heard.back(), "late2");

    // The object that serves the callbacks may be destroyed along with a scene; creating the next
    // proxy makes it again. The frames let the destruction take effect.
    Destroy(Scenes::FindObject("AndroidCallbacksDummy"));
    RunFrames();
    proxy(-1);
    EXPECT_TRUE(Scenes::FindObject("AndroidCallbacksDummy"));
}

TEST_F(NativeTest, HidingIsReportedAtOnceTheReturnLaterAndFocusNever) {
    std::vector<bool> heard;
    // Kept in a variable, because removal needs the same delegate that was added.
    const Delegate<void(bool)> removed = [](bool) { ADD_FAILURE(); };
    auto& event = WuxApplicationStateRegister::OnApplicationEnteredBackground();
    event += removed;
    event -= removed;
    event += [&](bool entered) { heard.push_back(entered); };

    Engine::Current().SetFocused(false);
    Engine::Current().SetFocused(true);
    RunFrames();
    EXPECT_THAT(heard, IsEmpty());
    // Both changes happen before a frame runs. Hiding is heard inside its call, and the return
    // only after the frames below.
    Engine::Current().SetVisible(false);
    Engine::Current().SetVisible(true);
    EXPECT_THAT(heard, ElementsAre(true));
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(NativeTest, EveryLiveReachabilitySourceHearsEachChangeOnce) {
    using enum NetworkStatus;
    std::vector<NetworkStatus> handler, second, polling;
    ReachabilityHandler::Instance().NetworkReachabilityStatusChanged += [&](NetworkStatus s) { handler.push_back(s); };
    auto source = std::make_unique<ReachabilityAndroid>([&](NetworkStatus s) { second.push_back(s); });
    // This source polls. The network goes off and on again with no time passing in between, so it
    // hears only the final state.
    const ReachabilityEditor editor([&](NetworkStatus s) { polling.push_back(s); });

    Connectivity::Override(NetworkKind::None);
    EXPECT_EQ(source->GetNetworkStatus(), NotReachable);
    // Destroying the source ends its subscription, so it misses the change to mobile.
    source.reset();
    Connectivity::Override(NetworkKind::Mobile);
    // Repeats the status that the override has already reported; an equal value must not raise the
    // event again.
    ReachabilityHandler::Instance().SetNetworkStatus(ReachableViaWwan);
    RunSeconds(2.5f);

    EXPECT_THAT(handler, ElementsAre(NotReachable, ReachableViaWwan));
    EXPECT_THAT(second, ElementsAre(NotReachable));
    EXPECT_THAT(polling, ElementsAre(ReachableViaWwan));
}

// The plug-in tells of changes on a thread of its own while the game reads the status on the main one.
TEST_F(NativeTest, TheStatusMayChangeOnThePluginsThreadWhileTheGameReadsIt) {
    using enum NetworkStatus;
    constexpr int kChanges = 2000;
    ReachabilityHandler& handler = ReachabilityHandler::Instance();
    handler.SetNetworkStatus(NotReachable);
    // Atomic because the handler runs on the plug-in's thread.
    std::atomic<int> heard = 0;
    handler.NetworkReachabilityStatusChanged += [&](NetworkStatus) { ++heard; };
    std::atomic<bool> done = false;
    std::thread plugin([&] {
        for (int i = 0; i < kChanges; ++i) {
            // Starting from NotReachable, even steps give WiFi and odd ones NotReachable. Each
            // step is therefore a real change, and step 1999 ends on NotReachable, so kChanges
            // must stay even.
            ReachabilityAndroid::NetworkReachabilityChanged(static_cast<int>(i % 2 ? NotReachable : ReachableViaWiFi));
        }
        done = true;
    });
    int readings = 0;
    while (!done) readings += handler.NetworkStatus() == ReachableViaWiFi ? 1 : 0;
    plugin.join();
    EXPECT_EQ(handler.NetworkStatus(), NotReachable);
    EXPECT_EQ(heard, kChanges) << readings;
}

TEST_F(NativeTest, PopupButtonsGoToTheirSlots) {
    using Index = WuxAndroidButtonOnPopup::ButtonIndex;
    int clicks = 0;
    // Two buttons want the positive slot and the later one wins. An index outside the enum is
    // dropped, and a button without an action can still be shown and pressed.
    const std::vector<WuxAndroidButtonOnPopup> buttons = {{"Replaced", [] { ADD_FAILURE(); }, Index::Positive},
                                                          {"Later", nullptr, Index::Neutral},
                                                          {"Stray", nullptr, static_cast<Index>(-1)},
                                                          {"Now", [&] { ++clicks; }, Index::Positive}};
    // The neutral press runs no action and the positive one runs Now, so two rounds make one
    // click.
    for (const HostButtonSlot slot : {HostButtonSlot::Neutral, HostButtonSlot::Positive}) {
        WuxActivity::ShowPopup("Title", "Message", false, buttons);
        const auto& [positive, negative, neutral] = HostDialogs::Current().Front()->buttons;
        EXPECT_EQ(positive->label + neutral->label, "NowLater");
        EXPECT_FALSE(negative);
        HostDialogs::Current().Press(slot);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(NativeTest, OnlyTheButtonlessSystemPopupShowsAndItStays) {
    SystemPopupService popups;
    // The service refuses to show anything before InitializeService.
    EXPECT_THROW(popups.ShowPopupWithoutButtons("Too", "early"), InvalidOperationError);
    popups.InitializeService(Services::Container(), nullptr, nullptr);

    // Pop-ups with buttons are ignored by this service: no dialog appears and the action is not
    // run.
    popups.ShowPopUp("a", "b", "c", [] { ADD_FAILURE(); });
    popups.ShowPopUpWithTwoButtons("a", "b", "c", "d");
    EXPECT_FALSE(HostDialogs::Current().Front());

    popups.ShowPopupWithoutButtons("Error", "Sorry");
    // Neither hiding, cancelling nor pressing a button closes the message; it must still be in
    // front afterwards.
    popups.HidePopupWithoutButtons();
    HostDialogs::Current().Cancel();
    HostDialogs::Current().Press(HostButtonSlot::Positive);
    ASSERT_TRUE(HostDialogs::Current().Front());
    EXPECT_EQ(HostDialogs::Current().Front()->message, "Sorry");
}

TEST_F(NativeTest, TheRarelyUsedPluginCallsReachTheHost) {
    WuxActivity::SetDebugEnable(true);
    WuxActivity::ShowToast("Hello");
    EXPECT_TRUE(Scenes::FindObject("HostToast"));
    EXPECT_FALSE(WuxActivity::IsNeedUpdate());
    EXPECT_FALSE(WuxActivity::IsReferrerInfoValid());
    // Until this call the referrer information counts as not valid.
    WuxActivity::ProcessReferrer();
    EXPECT_TRUE(WuxActivity::IsReferrerInfoValid());
    // A missing value is turned into an empty string, so absent and empty both fail the check.
    for (const auto ask : {WuxActivity::ReferrerScheme, WuxActivity::ReferrerInfo, WuxActivity::ReferrerString}) {
        EXPECT_NE(ask().value_or(""), "");
    }
}

TEST_F(NativeTest, StoredHandlersRunUntilTheyAreTakenAway) {
    int calls = 0;
    // The returned name is the key by which the plug-in calls the handler back. The handler is
    // used up by the first call.
    const std::string name = WuxSystemPopupManager::CheckCallback([&] { ++calls; });
    // Kept as a named Action so that the same one can be passed to both registering and
    // unregistering.
    const Action onWarning = [&] { calls += 10; };
    WuxMemoryWarningManager::RegisterMemoryWarning(onWarning);
    WuxTextureManager::WuxTextureLoader loader;
    loader.Init([&](std::uintptr_t id, NativeTexture) { calls += static_cast<int>(id); }, nullptr);

    // The first round adds 1 + 10 + 100 = 111. The failure adds nothing, having no handler. In the
    // second round all handlers are gone and the sum stays, and removing them again does no harm.
    for (int round = 0; round < 2; ++round) {
        WuxSystemPopupManager::PopUpManagerCallback(name);
        WuxMemoryWarningManager::MemoryWarningCallback();
        loader.OnTextureLoad(100, 0);
        loader.OnTextureFail(1000, 0);
        EXPECT_EQ(calls, 111);
        WuxMemoryWarningManager::UnregisterMemoryWarning(onWarning);
        loader.Deinit();
    }
}

TEST_F(NativeTest, TheRotationLockFollowsTheSystemSwitchOnRegainedFocus) {
    HostSystem& system = HostSystem::Current();
    AndroidAutoRotationLockService service;
    // With a single orientation there is nothing to lock, so the service creates no object.
    system.autoRotation = {.portrait = true};
    service.InitializeService(Services::Container(), nullptr, nullptr);
    EXPECT_FALSE(Scenes::FindObject("AndroidAutoRotationLock"));

    const ScreenRotationFlags allowed{.portrait = true, .portraitUpsideDown = true};
    system.autoRotation = allowed;
    system.isAutoRotateSwitchOn = false;
    service.InitializeService(Services::Container(), nullptr, nullptr);
    // Turning the switch on changes nothing by itself, nor does losing focus: no orientation is
    // allowed until focus returns, and then the original flags are back.
    system.isAutoRotateSwitchOn = true;
    Engine::Current().SetFocused(false);
    EXPECT_EQ(system.autoRotation.AllowedCount(), 0);
    Engine::Current().SetFocused(true);
    EXPECT_EQ(system.autoRotation, allowed);
}

TEST_F(NativeTest, TheShippedTargetSettingsAgreeWithTheProgram) {
    // The identifier and version exist both in the shipped settings and in the program, so a
    // change to one must be made in the other.
    EXPECT_EQ(TargetSettings::ApplicationIdentifier(), HostSystem::kApplicationIdentifier);
    EXPECT_EQ(TargetSettings::VersionName(), ProgramVersion());
}

} // namespace
} // namespace yard
