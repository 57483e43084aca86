#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"
#include "framework/abstraction/IAbTestData.h"
#include "framework/singletons/AssetSingleton.h"

namespace yard {

/// Countries that share one ladder of revenue thresholds, in US dollars.
struct CountryGroup {
    std::vector<std::string> CountryCode;
    std::vector<float> RevenueValue;

    static void Describe(TypeBuilder<CountryGroup>& type);
};

using CountriesGroupsMap = OrderedMap<std::string, CountryGroup>;

/// The revenue ladders by group. A manifest may fill them.
class AdRevenueAbTestData : public virtual IAbTestData {
public:
    AdRevenueAbTestData() = default;
    explicit AdRevenueAbTestData(CountriesGroupsMap groups) : _countriesGroups(std::move(groups)) {}

    static void Describe(TypeBuilder<AdRevenueAbTestData>& type);
    const CountriesGroupsMap& CountriesGroups() const { return _countriesGroups; }

private:
    CountriesGroupsMap _countriesGroups;
};

/// The same ladders as an editor asset. Nothing reads it.
class CountriesGroupsSettings final : public AssetSingleton<CountriesGroupsSettings> {
public:
    CountriesGroupsMap countriesGroups;
    static void Describe(TypeBuilder<CountriesGroupsSettings>& type);
};

/// Adds up this installation's advert revenue and tells when the total passes the next threshold of its country's
/// group. The total and the last threshold outlast the run.
class AdRevenueTracker final : public Object {
public:
    static constexpr const char* kTotalRevenueKey = "total_ad_revenue";
    static constexpr const char* kReachedRevenueKey = "reached_ad_revenue";
    static constexpr const char* kCountryGroupKey = "country_group";
    static constexpr const char* kCountryCodeKey = "country_code";

    using ThresholdCallback = std::function<void(const std::string& group, float threshold)>;

    explicit AdRevenueTracker(std::shared_ptr<const AdRevenueAbTestData> data);

    /// Counts on the main thread's next pass.
    void AddRevenue(float revenue, const std::string& countryCode, ThresholdCallback callback);
    /// Counts now. Main thread only.
    void AddRevenueNow(float revenue, const std::string& countryCode, const ThresholdCallback& callback);
    std::vector<float> GetRevenueValues(const std::string& countryCode);
    /// The highest threshold not above the total, if the lowest one is reached.
    static std::optional<float> GetLowerBound(const std::vector<float>& ascending, float total);

    float TotalRevenue() const { return _totalRevenue; }

private:
    std::optional<CountriesGroupsMap> _countriesGroups;
    std::string _countryGroup;
    std::optional<std::vector<float>> _revenueValues;
    float _totalRevenue = 0;
    float _reachedRevenue = 0;
};

} // namespace yard
