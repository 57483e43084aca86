#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

enum class AdFormat { Banner, Interstitial, Rewarded };
/// Which consent rules apply to the player.
enum class ConsentGeography { Unknown = 0, Gdpr = 1, Other = 2 };
enum class BannerPlace { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

void Describe(EnumBuilder<AdFormat>& type);
void Describe(EnumBuilder<ConsentGeography>& type);
void Describe(EnumBuilder<BannerPlace>& type);

/// What the mediation knows once it has started. It is logged, so it holds no key.
struct MediationConfiguration {
    ConsentGeography geography = ConsentGeography::Unknown;
    std::string countryCode;

    static void Describe(TypeBuilder<MediationConfiguration>& type);
};

/// One advert, and where it came from.
struct MediatedAd {
    std::string unitId;
    std::string creativeId;
    std::string networkName;
    std::string placement;
    std::string networkPlacement;
    std::string waterfallName;
    std::string waterfallTestName;
    /// In US dollars.
    double revenue = 0;
};

struct MediationError {
    std::string message;
    std::string loadFailureInfo;

    static void Describe(TypeBuilder<MediationError>& type);
};

/// What happens to the adverts of one format, whatever their unit. A banner reports no display and no hiding.
struct AdFormatEvents {
    Event<const MediatedAd&> loaded;
    Event<const MediatedAd&, const MediationError&> loadFailed;
    Event<const MediatedAd&> displayed;
    Event<const MediatedAd&, const MediationError&> displayFailed;
    Event<const MediatedAd&> clicked;
    Event<const MediatedAd&> revenuePaid;
    Event<const MediatedAd&> rewarded;
    Event<const MediatedAd&> hidden;
};

/// A service that finds adverts and shows them. Main thread only; no answer comes within the call that asked for it.
class IAdMediation {
public:
    using ConsentCallback = std::function<void(const std::optional<MediationError>&)>;

    /// Always follows Start.
    Event<const MediationConfiguration&> started;

    virtual ~IAdMediation() = default;
    /// The run's service.
    static IAdMediation& Current();

    virtual void Start(const std::string& key) = 0;
    virtual MediationConfiguration Configuration() const = 0;
    virtual std::string UserSegment() const = 0;
    virtual bool IsTablet() const = 0;
    virtual void SetKeywords(std::vector<std::string> keywords) = 0;
    /// Limits what the one network that asks for this may do with the player's data.
    virtual void SetDataProcessingOptions(std::vector<std::string> options, int country = 0, int state = 0) = 0;
    virtual void ShowDebugger() = 0;

    virtual void SetConsent(bool hasConsent) = 0;
    virtual bool HasConsentDialog() const = 0;
    virtual void ShowConsentDialog(ConsentCallback onClosed) = 0;
    /// What the player answered for that vendor; nothing before the first answer.
    virtual std::optional<bool> VendorConsent(int vendorId) const = 0;

    virtual AdFormatEvents& Events(AdFormat format) = 0;
    /// These two are for the full-screen formats. A loaded advert can be shown once.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

    /// The width and the parameters count from the next CreateBanner on.
    virtual void SetBannerWidth(const std::string& unitId, int width) = 0;
    virtual void SetBannerParameter(const std::string& unitId, const std::string& name, const std::string& value) = 0;
    /// Loads the banner, in place of an earlier one.
    virtual void CreateBanner(const std::string& unitId, BannerPlace place) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
};

} // namespace yard
