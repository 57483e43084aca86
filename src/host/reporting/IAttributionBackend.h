#pragma once

#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"

namespace yard {

/// A service that tells which campaign brought a player, and what the player then earns. First used on the main
/// thread, and then safe on any.
class IAttributionBackend {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    struct Configuration {
        std::string appToken;
        /// Test traffic, kept apart from the real figures.
        bool isSandbox = false;
        bool maySuppressLog = false;
        bool isVerbose = false;
        bool sendsInBackground = false;
    };

    struct AdRevenue {
        std::string source;
        float amount = 0;
        std::string currency;
        std::string network;
        std::string unit;
        std::string placement;
        Parameters parameters;
    };

    struct Origin {
        std::string network;
        std::string campaign;
    };

    /// The source of revenue that the advert mediation reports.
    static constexpr const char* kMediationSource = "mediation";

    virtual ~IAttributionBackend() = default;
    /// The run's service.
    static IAttributionBackend& Current();

    /// Goes with every session that starts afterwards.
    virtual void AddSessionParameter(const std::string& key, const std::string& value) = 0;
    virtual void Start(const Configuration& configuration) = 0;
    virtual void SetMeasurementConsent(bool hasConsent) = 0;
    virtual void SetPaused(bool isPaused) = 0;
    virtual void RecordEvent(const std::string& token, const Parameters& parameters) = 0;
    virtual void RecordAdRevenue(const AdRevenue& revenue) = 0;
    /// Both are empty before the installation's first start.
    virtual std::string InstallationId() const = 0;
    virtual std::optional<Origin> InstallationOrigin() const = 0;
};

} // namespace yard
