#pragma once

#include <map>

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "host/adverts/IAdMediation.h"

namespace yard {

class SceneObject;

/// How the local adverts behave: the asset "MediationStandInSettings", for tests and trials.
class MediationStandInSettings final : public Asset {
public:
    enum class Failure { None, NoFill, DisplayFailure };

    ConsentGeography geography = ConsentGeography::Other;
    std::string countryCode = "US";
    /// Of a full-screen advert, in real seconds.
    float advertSeconds = 5;
    /// Paid per impression, in US dollars.
    double revenue = 0.02;
    Failure failure = Failure::None;
    bool isTablet = false;

    static void Describe(TypeBuilder<MediationStandInSettings>& type);
};

void Describe(EnumBuilder<MediationStandInSettings::Failure>& type);

/// Adverts made on the machine: a full-screen placeholder with a countdown over everything, which swallows input and
/// runs on real time, so also while the game is paused; a strip for banners; the consent question as a system dialog,
/// whose answer is kept in the data folder. Answers come on the main thread in a later frame.
class LocalAdMediation final : public Object, public IAdMediation {
public:
    static constexpr const char* kConsentFileName = "advert_consent.json";
    /// The vendors whose consent the dialog asks for.
    static constexpr int kVendors[] = {229, 2822};

    LocalAdMediation();
    ~LocalAdMediation() override;

    MediationStandInSettings settings;

    void Start(const std::string& key) override;
    MediationConfiguration Configuration() const override;
    std::string UserSegment() const override { return {}; }
    bool IsTablet() const override { return settings.isTablet; }
    void SetKeywords(std::vector<std::string> keywords) override { _keywords = std::move(keywords); }
    void SetDataProcessingOptions(std::vector<std::string> options, int country, int state) override;
    void ShowDebugger() override;

    void SetConsent(bool hasConsent) override { _hasConsent = hasConsent; }
    bool HasConsentDialog() const override { return true; }
    void ShowConsentDialog(ConsentCallback onClosed) override;
    std::optional<bool> VendorConsent(int vendorId) const override;

    AdFormatEvents& Events(AdFormat format) override { return _events[format]; }
    void Load(AdFormat format, const std::string& unitId) override;
    void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;

    void SetBannerWidth(const std::string& unitId, int width) override;
    void SetBannerParameter(const std::string& unitId, const std::string& name, const std::string& value) override;
    void CreateBanner(const std::string& unitId, BannerPlace place) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;

    /// What was recorded but has no effect here.
    const std::vector<std::string>& Keywords() const { return _keywords; }
    const std::vector<std::string>& DataProcessingOptions() const { return _dataProcessingOptions; }
    const std::map<std::string, std::string>& BannerParameters() const { return _bannerParameters; }
    int BannerWidth() const { return _bannerWidth; }
    bool HasConsent() const { return _hasConsent; }
    bool IsShowingFullScreen() const { return _overlay != nullptr; }
    bool IsShowingBanner() const { return _strip != nullptr; }
    /// Ends the advert on screen as its close button does.
    void CloseFullScreen();

private:
    struct Showing {
        AdFormat format;
        MediatedAd ad;
        float remaining = 0;
    };

    MediatedAd MakeAd(AdFormat format, const std::string& unitId, const std::string& placement) const;
    void Soon(std::function<void()> call);
    void OpenOverlay(AdFormat format);
    void Tick(float seconds);
    void Finish(bool isComplete);
    void SaveConsent(bool granted);

    std::map<AdFormat, AdFormatEvents> _events;
    std::map<AdFormat, bool> _isLoaded;
    std::vector<std::string> _keywords;
    std::vector<std::string> _dataProcessingOptions;
    std::map<std::string, std::string> _bannerParameters;
    int _bannerWidth = 0;
    std::string _bannerUnit;
    BannerPlace _bannerPlace = BannerPlace::BottomCenter;
    bool _hasConsent = false;
    std::optional<Showing> _showing;
    Ref<SceneObject> _overlay;
    Ref<SceneObject> _strip;
    int _impressions = 0;
};

} // namespace yard
