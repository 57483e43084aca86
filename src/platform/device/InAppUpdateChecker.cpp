/*
 * Decides at start-up whether the player must see an update popup before the stored callback runs.
 * InitializeService takes over the A/B data, CheckForUpdates stores the callback, and Check waits
 * for the store's page, parses three versions and chooses between the popup and Pass. Only Pass
 * runs the callback, so a forced popup, which has no skip button, does not release start-up.
 */
#include "platform/device/InAppUpdateChecker.h"

#include <regex>

#include "engine/core/Clock.h"
#include "engine/net/Connectivity.h"
#include "framework/abstraction/IAbTestService.h"
#include "framework/helpers/Errors.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/ioc/Services.h"
#include "framework/state/CustomPlayerPrefs.h"
#include "host/system/HostSystem.h"
#include "platform/http/TaskExtensions.h"
#include "platform/native/TargetSettings.h"
#include "platform/native/WuxActivity.h"

namespace yard {
namespace {

constexpr int kPollMilliseconds = 250;
constexpr std::chrono::seconds kStoreTimeout(15);

std::string VersionSearchPattern() {
    // The parenthesis opened in the first literal and closed in the last makes the version group
    // 1, which GetVersion returns. The last literal needs its "-" delimiter because its text
    // begins with the two characters that would end a plain raw string.
    return std::string(R"(\[\[\["()") + InAppUpdateChecker::VersionPattern + R"-()"\]\])-";
}

/// Null when there is no A/B service, it is not ready, or it has no such record.
std::shared_ptr<InAppUpdateAbTestData> FindAbTestData() {
    const std::shared_ptr<IAbTestService> service = Services::AbTestService();
    try {
        return service ? service->GetTestData<InAppUpdateAbTestData>() : nullptr;
    } catch (const InvalidOperationError&) {
        return nullptr;
    } catch (const KeyNotFoundError&) {
        return nullptr;
    }
}

std::optional<Version> ParseVersion(const std::optional<std::string>& text) {
    // A missing text and one that does not parse both give nullopt, which switches off the update
    // tests that need that version.
    return text ? Version::TryParse(*text) : std::nullopt;
}

} // namespace

void InAppUpdateAbTestData::Describe(TypeBuilder<InAppUpdateAbTestData>& type) {
    type.Field("IsSoftUpdateEnabled", &InAppUpdateAbTestData::IsSoftUpdateEnabled);
    type.Field("ForcedUpdateVersion", &InAppUpdateAbTestData::ForcedUpdateVersion);
}

void InAppUpdateChecker::Describe(TypeBuilder<InAppUpdateChecker>& type) {
    type.Attribute(InitQueueServiceAttribute(3, TypeIdOf<IInAppUpdateChecker>()));
}

std::string InAppUpdateChecker::AppInfoUrl() {
    return AppUpdateUrl() + "&hl=en";
}

std::string InAppUpdateChecker::AppUpdateUrl() {
    return HostSettings::Current().storeUrl + "/store/apps/details?id=" + TargetSettings::ApplicationIdentifier();
}

std::optional<std::string> InAppUpdateChecker::GetVersion(const std::string& text) {
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(VersionSearchPattern()))) return std::nullopt;
    return match.str(1);
}

void InAppUpdateChecker::InitializeService(IServiceContainer&, CompleteCallback onComplete, ErrorCallback onError) {
    // Without a record the default one stays, so the pointer is not null when the methods below
    // use it untested.
    if (auto data = FindAbTestData()) _inAppUpdateAbTestData = std::move(data);
    CheckForUpdates([this, onComplete, onError](bool mayGoOn) {
        if (mayGoOn && onComplete) onComplete();
        if (!mayGoOn && onError) onError(*this, InitializationStatus::Failed);
    });
}

void InAppUpdateChecker::CheckForUpdates(std::function<void(bool)> callback) {
    _callback = std::move(callback);
    if (Connectivity::IsOnline()) {
        Check();
    } else {
        Pass();
    }
}

Task<> InAppUpdateChecker::Check() {
    co_await Initialize();
    // Kept in a field because ShowUpdatePopup needs it again when the popup returns after "Update
    // now".
    _isForcedUpdate = IsForcedUpdateEnabled();
    if (_isForcedUpdate || IsSoftUpdateEnabled()) {
        ShowUpdatePopup();
    } else {
        Pass();
    }
}

Task<> InAppUpdateChecker::Initialize() {
    const std::optional<std::string> storeVersion = co_await CheckStoreVersion();
    _storeVersion = ParseVersion(storeVersion);
    _forcedUpdateVersion = ParseVersion(_inAppUpdateAbTestData->ForcedUpdateVersion);
    _appVersion = ParseVersion(TargetSettings::VersionName());
}

Task<std::optional<std::string>> InAppUpdateChecker::CheckStoreVersion() {
    const WebRequest request{.url = AppInfoUrl(), .timeout = kStoreTimeout};
    try {
        const auto transfer = co_await TaskExtensions::RunTransfer(request, kPollMilliseconds);
        // A network error, an HTTP error, an exception and a page without a version all end as
        // nullopt, and both update tests are then false.
        if (!transfer->IsNetworkError() && !transfer->IsHttpError()) co_return GetVersion(transfer->Body());
    } catch (const std::exception&) {
        CustomDebug::Log("[InAppUpdateChecker - CheckVersion] request aborted");
    }
    co_return std::nullopt;
}

bool InAppUpdateChecker::IsForcedUpdateEnabled() const {
    if (!_appVersion || !_forcedUpdateVersion || !_storeVersion) return false;
    // The second comparison avoids demanding a version that the store does not offer yet. With
    // 1.2.0 installed and 1.4.0 demanded, a store at 1.3.0 forces nothing, while one at 1.4.0
    // does.
    return *_appVersion < *_forcedUpdateVersion && *_forcedUpdateVersion <= *_storeVersion;
}

bool InAppUpdateChecker::IsSoftUpdateEnabled() const {
    if (!_inAppUpdateAbTestData->IsSoftUpdateEnabled || !_appVersion || !_storeVersion) return false;
    // If no popup was ever recorded, the smallest date makes the first one due at once.
    const DateTime lastShown = CustomPlayerPrefs::GetDateTime(LastSoftUpdateDateKey, DateTime::Min());
    return *_storeVersion > *_appVersion && (Clock::Now() - lastShown).Days() >= SoftUpdateCooldown;
}

void InAppUpdateChecker::ShowUpdatePopup() {
    using enum WuxAndroidButtonOnPopup::ButtonIndex;
    std::vector<WuxAndroidButtonOnPopup> buttons;
    if (!_isForcedUpdate) {
        // Saved when the popup is shown, not when a button is pressed, so the cooldown also runs
        // for a player who closes the game without choosing.
        CustomPlayerPrefs::SetDateTime(LastSoftUpdateDateKey, Clock::Now());
        buttons.push_back({SkipButtonText, Action(this, &InAppUpdateChecker::OnSkipButtonClick), Neutral});
    }
    buttons.push_back({UpdateButtonText, Action(this, &InAppUpdateChecker::OnUpdateButtonClick), Positive});
    WuxActivity::ShowPopup(HeaderText, MessageText, false, buttons, true);
}

void InAppUpdateChecker::OnUpdateButtonClick() {
    HostSystem::Current().OpenUrl(AppUpdateUrl());
    // Shown again so that a player who comes back from the store without updating still meets it.
    // A soft popup can then be skipped; a forced one cannot.
    ShowUpdatePopup();
}

void InAppUpdateChecker::Pass() {
    // The field is emptied before the call, so a second Pass does nothing, and a callback that
    // starts a new check can store its own without losing it.
    if (const auto callback = std::exchange(_callback, nullptr)) callback(true);
}

} // namespace yard
