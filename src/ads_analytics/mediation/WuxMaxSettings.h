#pragma once

#include <string>
#include <vector>

#include "framework/singletons/AssetSingleton.h"
#include "host/adverts/IAdMediation.h"

namespace yard {

/// The advert mediation's settings: its key, the units of the three formats, the banner's look and the classes that
/// receive the player's consent. Without a key the adverts do not start, and start-up stays on the loader.
class WuxMaxSettings final : public AssetSingleton<WuxMaxSettings> {
public:
    static const std::vector<std::string>& DefaultAdapters();

    std::string SdkKey;
    std::string AmazonAppId;
    bool IsBannerEnabled = true;
    std::string BannerId;
    std::string AmazonBannerSlotId;
    bool IsInterstitialEnabled = true;
    std::string InterstitialId;
    std::string AmazonInterstitialSlotId;
    bool IsRewardedEnabled = true;
    std::string RewardedId;
    std::string AmazonRewardedSlotId;
    BannerPlace BannerPosition = BannerPlace::BottomCenter;
    int PhoneBannerWidth = 320;
    int TabletBannerWidth = 728;
    bool EnableAdaptiveBanners = false;
    bool ForceBanners = false;
    bool ShouldStopAutoRefreshOnAdExpand = true;
    bool IsLduModeEnabled = true;
    bool IsNonDefaultAdaptersInUse = false;
    std::vector<std::string> AdaptersOverride;
    std::vector<std::string> ConsentApiClasses;

    static void Describe(TypeBuilder<WuxMaxSettings>& type);

    const std::vector<std::string>& EnabledAdapters() const;
    /// False without a settings asset.
    static bool IsAdapterEnabled(const std::string& name);
};

} // namespace yard
