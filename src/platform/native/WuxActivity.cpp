/*
 * Wraps the plug-in's activity class: each request becomes a static call by method name through
 * `Plugin`. Visibility travels the other way, from a proxy registered with the plug-in to
 * `InvokeOnChangeVisibleState`, which raises the event kept for this run. Button clicks also come
 * back through proxies, one for each filled slot of the popup.
 */
#include "platform/native/WuxActivity.h"

#include "engine/core/PerRun.h"
#include "framework/logging/CustomDebug.h"
#include "framework/scheduler/Scheduler.h"
#include "platform/native/WuxAndroidJavaCallback.h"
#include "platform/native/WuxAndroidJavaSingletone.h"

namespace yard {
namespace {

using Plugin = WuxAndroidJavaSingletone<WuxActivity>;

// The plug-in's methods are found by these strings at run time. A misspelt name still compiles and
// fails only when the call is made.
constexpr std::string_view kSetDebugEnable = "WuxActivitySetDebugEnable";
constexpr std::string_view kSetVisibilityCallback = "WuxActivitySetCallbackChangeVisibleState";
constexpr std::string_view kShowToast = "WuxActivityShowToast";
constexpr std::string_view kShowPopup = "WuxActivityShowPopup";
constexpr std::string_view kIsNeedToUpdate = "WuxActivityIsNeedToUpdate";
constexpr std::string_view kProcessReferrer = "WuxActivityProcessReferrer";
constexpr std::string_view kIsReferrerInfoValid = "WuxActivityGetIsReferrerInfoValid";
constexpr std::string_view kGetReferrerScheme = "WuxActivityGetReferrerScheme";
constexpr std::string_view kGetReferrerInfo = "WuxActivityGetReferrerInfo";
constexpr std::string_view kGetReferrerString = "WuxActivityGetReferrerString";

// One slot for each `ButtonIndex` value, 0 to 2. A new index needs a larger count here and another
// proxy in the call that shows the popup.
constexpr size_t kButtonSlotCount = 3;

void RegisterVisibilityCallback() {
    // No delay is given, so the plug-in's thread enters the handler directly. That lets hiding be
    // reported at once; the handler itself defers the return.
    Plugin::CallStatic(kSetVisibilityCallback,
                       {WuxAndroidJavaCallback::ProxyCallback<bool>(WuxActivity::InvokeOnChangeVisibleState)});
}

struct VisibilityHandlers {
    LockedEvent<bool> callbackChangeVisibleState{RegisterVisibilityCallback};
};

} // namespace

LockedEvent<bool>& WuxActivity::OnChangeVisibleState() {
    return PerRun<VisibilityHandlers>().callbackChangeVisibleState;
}

void WuxActivity::InvokeOnChangeVisibleState(bool isVisible) {
    // With no handlers there is nothing to deliver, so the scheduler is not touched.
    if (OnChangeVisibleState().Empty()) return;
    if (!isVisible) {
        // The app may be suspended before there is another frame.
        OnChangeVisibleState()(false);
        return;
    }
    IScheduler& scheduler = Scheduler::Instance();
    // A delay of 0 still goes through the scheduler, which moves the call off the plug-in's
    // thread. The lambda looks the event up when it runs, so it reaches the handlers subscribed at
    // that moment.
    scheduler.CallMethodWithDelay(
        &scheduler, [] { OnChangeVisibleState()(true); }, 0, false);
}

void WuxActivity::ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                            const std::vector<WuxAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton) {
    CustomDebug::Log("ShowPopup " + title + ": " + message);
    HostTextArray labels(kButtonSlotCount);
    std::array<HostProxyPtr, kButtonSlotCount> proxies;
    for (const WuxAndroidButtonOnPopup& button : buttons) {
        // The cast to an unsigned type lets one comparison catch both ends: `Neutral` gives slot 2
        // and is kept, while 3, or -1 turned into a huge number, is skipped.
        const auto slot = static_cast<size_t>(button.index);
        if (slot >= kButtonSlotCount) continue;
        labels[slot] = button.label;
        // A button without a click handler still gets a proxy, which ignores the click. Slots that
        // no button fills keep a null proxy.
        proxies[slot] = WuxAndroidJavaCallback::ProxyCallback<>(button.clickCallback);
    }
    // The names follow the numeric order of `ButtonIndex`. Reordering the enum without changing
    // this line would swap the buttons' callbacks.
    const auto& [positive, negative, neutral] = proxies;
    Plugin::CallStatic(kShowPopup,
                       {title, message, isCancelable, labels, positive, negative, neutral, isBoldAcceptButton});
}

void WuxActivity::ShowToast(const std::string& text) {
    Plugin::CallStatic(kShowToast, {text});
}

void WuxActivity::SetDebugEnable(bool enable) {
    Plugin::CallStatic(kSetDebugEnable, {enable});
}

bool WuxActivity::IsNeedUpdate() {
    return Plugin::CallStatic<bool>(kIsNeedToUpdate);
}

void WuxActivity::ProcessReferrer() {
    Plugin::CallStatic(kProcessReferrer);
}

bool WuxActivity::IsReferrerInfoValid() {
    return Plugin::CallStatic<bool>(kIsReferrerInfoValid);
}

// The result is an optional string, so callers must handle a missing value as well as an empty
// one.
HostText WuxActivity::ReferrerScheme() {
    return Plugin::CallStatic<HostText>(kGetReferrerScheme);
}

HostText WuxActivity::ReferrerInfo() {
    return Plugin::CallStatic<HostText>(kGetReferrerInfo);
}

HostText WuxActivity::ReferrerString() {
    return Plugin::CallStatic<HostText>(kGetReferrerString);
}

} // namespace yard
