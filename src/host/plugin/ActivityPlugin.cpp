/*
 * Answers the game's calls to the native activity class: a debug flag, toasts, popups, visibility
 * changes and the facts of the installation. DefineActivityPlugin creates the class, and the
 * helpers add further methods to the same object. What several handlers share sits in shared
 * pointers that they capture, so it lives as long as they do.
 */
#include "engine/scene/Engine.h"
#include "host/plugin/PluginClasses.h"
#include "host/runtime/HostRuntime.h"
#include "host/ui/HostDialogs.h"

namespace yard {
namespace {

void ShowPopup(const HostText& title, const HostText& message, bool isCancelable, const HostTextArray& labels,
               HostProxyPtr positive, HostProxyPtr negative, HostProxyPtr neutral, bool isAcceptBold) {
    HostDialog dialog{title.value_or(""), message.value_or(""), isCancelable, isAcceptBold};
    // The loop below is bounded by the labels but also indexes the buttons and the proxies, so a
    // wrong count has to be refused first.
    if (labels.size() != dialog.buttons.size()) throw HostCallError("A popup takes exactly three labels");
    const std::array proxies = {positive, negative, neutral};
    for (size_t slot = 0; slot < labels.size(); ++slot) {
        // A null label leaves its slot untouched: with "OK", null and "Later", slots 0 and 2 call
        // the positive and the neutral proxy, and the negative one goes unused.
        if (labels[slot]) dialog.buttons[slot] = {*labels[slot], [proxy = proxies[slot]] { CallBackNow(proxy); }};
    }
    HostDialogs::Current().Show(std::move(dialog));
}

/// Visibility is minimising and restoring. Focus is left out on purpose: switching windows must not end a session.
void DefineVisibility(HostObject& activity) {
    // Null until the game registers a proxy; changes before that are dropped. Registering again
    // replaces the proxy without a second subscription.
    const auto listener = std::make_shared<HostProxyPtr>();
    Engine::Current().visibilityChanged += [listener](bool isVisible) { CallBackNow(*listener, {isVisible}); };
    activity.Define("WuxActivitySetCallbackChangeVisibleState",
                    [listener](HostProxyPtr proxy) { *listener = std::move(proxy); });
}

/// This installation came from no store and no campaign: processing its referrer finds an organic install.
void DefineInstallAnswers(HostObject& activity) {
    const auto isProcessed = std::make_shared<bool>(false);
    // Makes a handler that gives an empty text until the referrer is processed. It keeps only the
    // pointer, so the answer must be a literal or live as long.
    const auto onceProcessed = [isProcessed](const char* answer) {
        return [isProcessed, answer] { return *isProcessed ? answer : ""; };
    };
    activity.Define("WuxActivityIsNeedToUpdate", [] { return false; })
        .Define("WuxActivityProcessReferrer", [isProcessed] { *isProcessed = true; })
        .Define("WuxActivityGetIsReferrerInfoValid", [isProcessed] { return *isProcessed; })
        .Define("WuxActivityGetReferrerScheme", onceProcessed("direct"))
        .Define("WuxActivityGetReferrerInfo", onceProcessed("organic"))
        .Define("WuxActivityGetReferrerString", onceProcessed("source=direct&medium=organic"));
}

} // namespace

void DefineActivityPlugin(HostRuntime& runtime) {
    HostObject& activity = runtime.DefineClass("com.quorkit.WuxActivity.WuxActivity");
    activity.SetField("isDebugEnabled", false)
        .Define("WuxActivitySetDebugEnable", [&activity](bool enable) { activity.SetField("isDebugEnabled", enable); })
        .Define("WuxActivityShowToast", [](const std::string& text) { HostDialogs::Current().ShowToast(text); })
        .Define("WuxActivityShowPopup", ShowPopup);
    DefineVisibility(activity);
    DefineInstallAnswers(activity);
}

} // namespace yard
