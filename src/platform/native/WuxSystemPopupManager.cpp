/*
 * Checks that the manager was initialized, then shows the buttonless popup through `WuxActivity`;
 * the other popup requests end after the check. Apart from that, it stores callbacks under
 * generated names and runs one when its name comes back.
 */
#include "platform/native/WuxSystemPopupManager.h"

#include <map>

#include "engine/core/PerRun.h"
#include "engine/io/Identity.h"
#include "framework/helpers/Errors.h"
#include "framework/logging/CustomDebug.h"
#include "platform/native/WuxActivity.h"

namespace yard {
namespace {

struct PopupManagerState {
    bool isInitialized = false;
    std::map<std::string, WuxSystemPopupManager::Callback> sendersCallback;
};

// Called first by each popup request, even those that do nothing more, so a forgotten `Initialize`
// shows up here too. Storing and running callbacks by name does not need it.
void RequireInitialized() {
    if (!PerRun<PopupManagerState>().isInitialized) {
        throw InvalidOperationError(WuxSystemPopupManager::NoSystemPopupManagerText);
    }
}

// A missing text is logged and shown as an empty one instead of stopping the popup.
std::string OrEmpty(const std::optional<std::string>& text) {
    if (!text) CustomDebug::LogWarning("Provided value is null");
    return text.value_or("");
}

} // namespace

void WuxSystemPopupManager::Initialize() {
    PerRun<PopupManagerState>().isInitialized = true;
}

void WuxSystemPopupManager::ShowPopupWithoutButtons(const std::optional<std::string>& title,
                                                    const std::optional<std::string>& message) {
    RequireInitialized();
    const std::string shownTitle = OrEmpty(title);
    const std::string shownMessage = OrEmpty(message);
    // The empty list leaves the three button slots unused, and the first `false` makes the popup
    // not cancelable.
    WuxActivity::ShowPopup(shownTitle, shownMessage, false, {}, false);
}

void WuxSystemPopupManager::HidePopupWithoutButtons() {
    RequireInitialized();
}

void WuxSystemPopupManager::ShowPopUp(const std::string&, const std::string&, const std::string&, const Callback&) {
    RequireInitialized();
}

void WuxSystemPopupManager::ShowPopUpWithTwoButtons(const std::string&, const std::string&, const std::string&,
                                                    const std::string&, const Callback&, const Callback&, bool, bool) {
    RequireInitialized();
}

std::string WuxSystemPopupManager::CheckCallback(Callback callback) {
    if (!callback) return {};
    const std::string name = NewGuid();
    PerRun<PopupManagerState>().sendersCallback.emplace(name, std::move(callback));
    return name;
}

void WuxSystemPopupManager::PopUpManagerCallback(const std::string& callbackName) {
    // `extract` takes the entry out of the map before the callback runs. The callback therefore
    // runs at most once and may store new callbacks meanwhile, and an unknown name gives an empty
    // node and does nothing.
    if (const auto entry = PerRun<PopupManagerState>().sendersCallback.extract(callbackName)) entry.mapped()();
}

} // namespace yard
