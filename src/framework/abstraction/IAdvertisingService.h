/*
 * Describes one source of ads and the way it reports back. A service lists its formats as
 * IEventAds objects; each Invoke operation of such an object stands for the event of the same
 * name. Listeners get the service and the format first, so one handler can serve several sources.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/abstraction/AdRecords.h"
#include "framework/init_queue/IInitializable.h"

namespace yard {

// Declared early because the events below refer to the service before its class is defined.
class IAdvertisingService;

/// The events of one ad format of one service. Each starts with the service and the format; the rest are the
/// arguments of its Invoke operation.
class IEventAds {
public:
    using Text = const std::string&;
    // Puts the service and the format before Args: AdEvent<int, Text> delivers service, format,
    // int, text.
    template <class... Args>
    using AdEvent = Event<IAdvertisingService&, AdModule, Args...>;

    AdEvent<Text, Text, float> OnImpressionDataReceive;
    AdEvent<Text> OnAdRequested;
    AdEvent<int, AdActionResultType, Text, Text, Text> OnAdRespond;
    // The result comes before the delay here but after it in OnAdRespond, so a handler for one
    // does not fit the other.
    AdEvent<AdActionResultType, int, Text, Text> OnAdShow;
    AdEvent<AdActionResultType, Text, Text> OnAdHide;
    AdEvent<Text> OnAdClick;
    AdEvent<int, Text> OnAdExpire;

    virtual ~IEventAds() = default;

    virtual void Invoke_OnImpressionDataReceive(Text impressionJsonData, Text adIdentifier, float revenue) = 0;
    virtual void Invoke_OnAdRequested(Text adIdentifier) = 0;
    // The last three texts are error, identifier and network, in that order; the compiler does not
    // notice a swap.
    virtual void Invoke_OnAdRespond(int delay, AdActionResultType responseResultType, Text errorDescription,
                                    Text adIdentifier, Text networkName) = 0;
    virtual void Invoke_OnAdShow(AdActionResultType responseResultType, int delay, Text errorDescription,
                                 Text adIdentifier) = 0;
    virtual void Invoke_OnAdHide(AdActionResultType responseResultType, Text errorDescription, Text adIdentifier) = 0;
    virtual void Invoke_OnAdClick(Text adIdentifier) = 0;
    virtual void Invoke_OnAdExpire(int delay, Text adIdentifier) = 0;
};

/// A source of ads.
class IAdvertisingService : public ServicesInitialization::IInitializable {
public:
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    virtual std::string ServiceName() const = 0;
    virtual std::vector<std::shared_ptr<IEventAds>> SupportedAdsModules() = 0;
};

} // namespace yard
