#pragma once

#include "engine/async/Task.h"
#include "framework/abstraction/IInAppUpdateChecker.h"
#include "framework/helpers/Version.h"
#include "framework/init_queue/IInitializableService.h"
#include "platform/device/InAppUpdateAbTestData.h"

namespace yard {

/// Compares this version with the store's and with the one an A/B test demands, and holds start-up while it asks the
/// player to update: for good when the update is forced, otherwise until "Remind later". Whatever cannot be found
/// out lets start-up go on.
class InAppUpdateChecker final : public IInAppUpdateChecker, public IInitializableService, public Object {
public:
    static constexpr const char* LastSoftUpdateDateKey = "lastSoftUpdateDate";
    static constexpr const char* HeaderText = "Update your app";
    static constexpr const char* MessageText = "Please update your app to enjoy latest features!";
    static constexpr const char* UpdateButtonText = "Update now";
    static constexpr const char* SkipButtonText = "Remind later";
    static constexpr const char* VersionPattern = R"(\d{1,3}\.\d{1,3}\.\d{1,3})";
    /// The days between two soft popups.
    static constexpr int SoftUpdateCooldown = 7;

    static void Describe(TypeBuilder<InAppUpdateChecker>& type);

    static std::string AppInfoUrl();
    static std::string AppUpdateUrl();
    /// The version on the store's page, which holds it as `[[["1.3.0"]]`.
    static std::optional<std::string> GetVersion(const std::string& text);

    /// Only ever calls back with true.
    void CheckForUpdates(std::function<void(bool)> callback) override;
    void InitializeService(IServiceContainer& container, CompleteCallback onComplete, ErrorCallback onError) override;

private:
    static Task<std::optional<std::string>> CheckStoreVersion();

    Task<> Check();
    Task<> Initialize();
    bool IsForcedUpdateEnabled() const;
    bool IsSoftUpdateEnabled() const;
    void ShowUpdatePopup();
    void OnUpdateButtonClick();
    void OnSkipButtonClick() { Pass(); }
    void Pass();

    std::function<void(bool)> _callback;
    std::shared_ptr<InAppUpdateAbTestData> _inAppUpdateAbTestData = std::make_shared<InAppUpdateAbTestData>();
    std::optional<Version> _forcedUpdateVersion;
    std::optional<Version> _appVersion;
    std::optional<Version> _storeVersion;
    bool _isForcedUpdate = false;
};

} // namespace yard
