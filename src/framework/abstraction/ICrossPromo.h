/*
 * Holds the contracts for advertising other apps: the tuning values, the description of one
 * advertised app and the tracker that reports what happens to its ads. Each tracking call is given
 * the ICrossPromoAdData it concerns, so the caller chooses the campaign for every report. The
 * tuning record is also an IAdvertisingAbTestData and can therefore travel in the A/B list given
 * to the advertising manager.
 */
#pragma once

#include <string>

#include "engine/core/Delegate.h"
#include "framework/abstraction/IAdvertisingManager.h"

namespace yard {

/// How often interstitials advertise the maker's other apps.
class ICrossPromoAdvertisingAbTestData : public virtual IAdvertisingAbTestData {
public:
    // Public fields, so they can be overwritten in place; all three stay 0 until something fills
    // them.
    int xPromoIntersititalPresentationOffset = 0;
    int xPromoInterstitialMaxPerDay = 0;
    int xPromoFirstInterstitialShowNumber = 0;
};

/// One advertised app and its campaign.
class ICrossPromoAdData {
public:
    virtual ~ICrossPromoAdData() = default;

    virtual std::string AppId() const = 0;
    virtual std::string AppName() const = 0;
    virtual std::string StoreId() const = 0;
    virtual std::string StoreUrl() const = 0;
    virtual std::string DeepLink() const = 0;
    // Each orientation has its own video and its own content name, so take both for the same
    // orientation.
    virtual std::string VideoPortraitUrl() const = 0;
    virtual std::string VideoLandscapeUrl() const = 0;
    virtual std::string CampaignName() const = 0;
    virtual std::string CampainId() const = 0;
    virtual std::string ClickLookbackPeriod() const = 0;
    virtual std::string ViewthroughLookbackPeriod() const = 0;
    virtual std::string MediaSource() const = 0;
    virtual std::string PortraitContentName() const = 0;
    virtual std::string PromotionId() const = 0;
    virtual std::string PromotionName() const = 0;
    virtual std::string LandscapeContentName() const = 0;
    virtual std::string CurrentAppId() const = 0;
};

class ICrossPromoTracker {
public:
    Event<> OnConversionDataReceived;

    virtual ~ICrossPromoTracker() = default;

    virtual std::string CampaignName() const = 0;
    virtual void Initialize() = 0;
    virtual void TrackImpression(const ICrossPromoAdData& data, const std::string& placement,
                                 const std::string& version) = 0;
    virtual void TrackClickAndOpenStore(const ICrossPromoAdData& data, const std::string& placement,
                                        const std::string& version) = 0;
    // Takes no placement or version, unlike the other two tracking calls; the event name and
    // status are free text from the caller.
    virtual void TrackAdShow(const std::string& eventName, const std::string& status, const ICrossPromoAdData& data,
                             bool isWatched) = 0;
};

} // namespace yard
