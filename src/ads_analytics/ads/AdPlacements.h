#pragma once

#include <map>
#include <memory>

#include "framework/abstraction/AdRecords.h"

namespace yard {

/// The names of the availability parameters that the advertising manager registers.
namespace AdAvailabilityParameterType {

inline constexpr char PersonalDataNotDeleted[] = "PersonalDataNotDeleted";
inline constexpr char DelayBetweenInterstitials[] = "DelayBetweenInterstitials";
inline constexpr char MinLevelForIntestitialShowing[] = "MinLevelForIntestitialShowing";
inline constexpr char GalleryOpenInterstitialAvailable[] = "GalleryOpenInterstitialAvailable";
inline constexpr char GalleryCloseInterstitialAvailable[] = "GalleryCloseInterstitialAvailable";
inline constexpr char SettingsOpenInterstitialAvailable[] = "SettingsOpenInterstitialAvailable";
inline constexpr char SettingsCloseInterstitialAvailable[] = "SettingsCloseInterstitialAvailable";
inline constexpr char AfterBackgroundInterstitialAvailable[] = "AfterBackgroundInterstitialAvailable";
inline constexpr char BeforeResultInterstitialAvailable[] = "BeforeResultInterstitialAvailable";
inline constexpr char AfterResultInterstitialAvailable[] = "AfterResultInterstitialAvailable";
inline constexpr char InGameRestartInterstitialAvailable[] = "InGameRestartInterstitialAvailable";
inline constexpr char NineChestInterstitialAvailable[] = "NineChestInterstitialAvailable";
inline constexpr char InactivityInterstitialAvailable[] = "InactivityInterstitialAvailable";
inline constexpr char InterstitialBetweenLevelSegmentsAvailable[] = "InterstitialBetweenLevelSegmentsAvailable";
inline constexpr char DelayBetweenInactivityInterstitials[] = "DelayBetweenInactivityInterstitials";
inline constexpr char CrossPromoAbTestDataExist[] = "CrossPromoAbTestDataExist";
inline constexpr char UpdateCrossPromoDailyData[] = "UpdateCrossPromoDailyData";
inline constexpr char CrossPromoPresentationOffset[] = "CrossPromoPresentationOffset";
inline constexpr char CrossPromoDailyLimit[] = "CrossPromoDailyLimit";
inline constexpr char DefaultCrossPromoAvailability[] = "DefaultCrossPromoAvailability";
inline constexpr char MinLevelForBannerShowing[] = "MinLevelForBannerShowing";
inline constexpr char DefaultParameter[] = "Default";

} // namespace AdAvailabilityParameterType

/// Why an advert was refused.
namespace AdAvailabilityErrorType {

inline constexpr char NoAdAvailable[] = "NoAdAvailable";
inline constexpr char AdIsShowing[] = "AdIsShowing";
inline constexpr char NoAdServiceAvailable[] = "NoAdServiceAvailable";
inline constexpr char NoInternet[] = "NoInternet";
inline constexpr char BlockedBy[] = "BlockedBy";

} // namespace AdAvailabilityErrorType

using AdParameterPtr = std::shared_ptr<const AdAvailabilityParameter>;

/// The availability parameters by format and name.
class AdAvailabilityParametersLib {
public:
    /// A name registered again replaces the parameter, with a warning; placements made earlier keep the old one.
    void Add(AdAvailabilityParameter parameter);
    void Add(const std::vector<AdAvailabilityParameter>& parameters);
    /// Throws KeyNotFoundError for a format or a name that has none.
    AdParameterPtr GetAdAvailabilityParameter(AdModule module, const std::string& name) const;

private:
    std::map<AdModule, std::map<std::string, AdParameterPtr>> _parameters;
};

/// One placement: parameters asked in order of priority, then an optional checker.
class AdPlacementSpec {
public:
    AdPlacementSpec(AdModule module, std::string name, std::vector<AdParameterPtr> parameters, PlacementCheck checker);
    /// Extends a placement: the extra parameters join the base's, and both checkers must agree.
    AdPlacementSpec(std::string name, const AdPlacementSpec& base, std::vector<AdParameterPtr> extraParameters,
                    PlacementCheck checker);

    AdModule PlacementModule() const { return _module; }
    const std::string& PlacementName() const { return _name; }
    const std::vector<AdParameterPtr>& AdAvailabilityParameters() const { return _parameters; }
    const PlacementCheck& PlacementAvailabilityChecker() const { return _checker; }

    bool IsAvailable() const;
    /// The parameters alone.
    bool IsAvailableByConfig() const;

private:
    void Sort();

    AdModule _module;
    std::string _name;
    std::vector<AdParameterPtr> _parameters;
    PlacementCheck _checker;
};

using AdPlacementPtr = std::shared_ptr<const AdPlacementSpec>;

/// The placements by format and name. An unknown name falls back to a copy of its format's "Default".
class AdPlacementsController {
public:
    void AddPlacement(AdPlacementPtr placement);
    AdPlacementPtr GetPlacement(AdModule module, const std::string& name) const;
    bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& name);
    bool IsAdModuleByPlacementConfigAvailable(AdModule module, const std::string& name) const;

private:
    std::map<AdModule, std::map<std::string, AdPlacementPtr>> _placements;
};

/// Turns a host's placement description into a placement.
class AdPlacementBuilder {
public:
    AdPlacementBuilder(const AdAvailabilityParametersLib& parameters, const AdPlacementsController& placements)
        : _parameters(parameters), _placements(placements) {}

    /// Throws KeyNotFoundError for an unknown parameter and ArgumentError for an unknown base.
    AdPlacementPtr CreatePlacementSpec(const AdPlacementModel& model) const;

private:
    const AdAvailabilityParametersLib& _parameters;
    const AdPlacementsController& _placements;
};

} // namespace yard
