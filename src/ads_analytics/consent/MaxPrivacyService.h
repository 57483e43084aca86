#pragma once

#include "framework/abstraction/Privacy.h"
#include "framework/init_queue/IInitializableService.h"
#include "framework/singletons/SingletonComponent.h"
#include "host/adverts/IAdMediation.h"

namespace yard {

enum class PrivacyPluginResponse { None = 0, AppInitializationAvailable = 1 };

/// The attribute by which a class named in `WuxMaxSettings::consentApiClasses` takes the player's consent. Either
/// operation may be missing.
struct ConsentReceiver {
    std::string (*getVendorId)() = nullptr;
    void (*setUserConsent)(bool) = nullptr;
};

/// Starts the advert mediation and settles consent, with the mediation's popup where the law asks for one. Start-up
/// waits for the answer.
class MaxPrivacyService final : public SingletonComponent<MaxPrivacyService>,
                                public IPrivacyManager,
                                public IInitializableService {
public:
    static constexpr const char* kFirstPopupShownKey = "[max] isFirstCmpPopupShown";

    static void Describe(TypeBuilder<MaxPrivacyService>& type);
    static void DisableEngineAnalyticsOnLoad();
    static void LogVendorConsentStatus(int vendorId);
    /// Gives each receiver the popup's answer for its vendor, or yes when overriding. True if all of them got yes.
    static bool SetUserConsent(bool isOverride);

    void InitializeService(IServiceContainer& container, CompleteCallback onComplete, ErrorCallback onError) override;

    ConsentGeography ConsentFlowUserGeography() const { return _geography; }
    /// Whether the settings should offer the popup.
    bool IsCmpAvailableForUser() const { return _geography == ConsentGeography::Gdpr; }
    /// The popup has been answered once, here or from the settings.
    static bool IsFirstCmpPopupShown();
    bool NeedToShowCMPWindowOnStart() const;
    void ShowCmpWindowFromSettings();

private:
    /// The popup belongs to the mediation, which brings its own texts: those of the game are taken but not shown.
    void Initialize(std::function<void(PrivacyPluginResponse)> onInitCallback,
                    std::shared_ptr<const IPrivacyPopupContentTexts> popupTexts);
    void OnMediationStarted(const MediationConfiguration& configuration);
    void ShowPopup();
    void OnPopupClosed(const std::optional<MediationError>& error);
    void Conclude(bool isOverride);

    ConsentGeography _geography = ConsentGeography::Unknown;
    std::function<void(PrivacyPluginResponse)> _onInitCallback;
    bool _isUserConsentAvailable = false;
    bool _isShowingFromSettings = false;
    bool _isUserConsentGranted = false;
    std::shared_ptr<const IPrivacyPopupContentTexts> _popupTexts;
};

} // namespace yard
