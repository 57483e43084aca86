/*
 * Adds up advert revenue and calls back when the total reaches a new threshold of the player's
 * country group. AddRevenue hands the work to the engine thread, where AddRevenueNow stores the
 * total, gets the ladder from GetRevenueValues and asks GetLowerBound for the step reached. The
 * total, the last step, the country and the group are kept in CustomPlayerPrefs, so the next run
 * goes on from them.
 */
#include "ads_analytics/reporting/AdRevenueTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/logging/CustomDebug.h"
#include "framework/scheduler/Scheduler.h"
#include "framework/state/CustomPlayerPrefs.h"

namespace yard {
namespace {

bool NearlyEqual(float a, float b) {
    const float magnitude = std::max(std::fabs(a), std::fabs(b));
    // The tolerance grows with the larger value: about 0.000005 around 5. Its tiny floor stays
    // above zero, so two zeros pass the strict comparison below.
    const float tolerance = std::max(magnitude * 0.000001f, std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(a - b) < tolerance;
}

bool ListsCountry(const CountryGroup& group, const std::string& code) {
    return std::ranges::any_of(group.CountryCode,
                               [&](const std::string& listed) { return strings::EqualsIgnoreCase(listed, code); });
}

} // namespace

void CountryGroup::Describe(TypeBuilder<CountryGroup>& type) {
    type.Field("CountryCode", &CountryGroup::CountryCode);
    type.Field("RevenueValue", &CountryGroup::RevenueValue);
}

void AdRevenueAbTestData::Describe(TypeBuilder<AdRevenueAbTestData>& type) {
    type.Field("CountriesGroups", &AdRevenueAbTestData::_countriesGroups);
}

void CountriesGroupsSettings::Describe(TypeBuilder<CountriesGroupsSettings>& type) {
    type.Base<Asset>();
    type.Field("CountriesGroups", &CountriesGroupsSettings::countriesGroups);
}

AdRevenueTracker::AdRevenueTracker(std::shared_ptr<const AdRevenueAbTestData> data)
    : _totalRevenue(CustomPlayerPrefs::GetFloat(kTotalRevenueKey)),
      _reachedRevenue(CustomPlayerPrefs::GetFloat(kReachedRevenueKey)) {
    if (data) _countriesGroups = data->CountriesGroups();
}

void AdRevenueTracker::AddRevenue(float revenue, const std::string& countryCode, ThresholdCallback callback) {
    Scheduler::Instance().CallMethodFromEngineThread(
        this, [this, revenue, countryCode, callback] { AddRevenueNow(revenue, countryCode, callback); });
}

void AdRevenueTracker::AddRevenueNow(float revenue, const std::string& countryCode, const ThresholdCallback& callback) {
    if (revenue <= 0) return;
    _totalRevenue += revenue;
    CustomPlayerPrefs::SetFloat(kTotalRevenueKey, _totalRevenue);
    CustomDebug::Log("Ad Revenue Tracker: total revenue " + strings::FormatFloat(_totalRevenue));

    // Looked up once and then kept, so the country codes of later calls do not change this run's
    // ladder.
    if (!_revenueValues) _revenueValues = GetRevenueValues(countryCode);
    const auto reached = GetLowerBound(*_revenueValues, _totalRevenue);
    if (!reached) {
        CustomDebug::Log("Ad Revenue Tracker: NO reached revenue out of " + std::to_string(_revenueValues->size()) +
                         " values");
        return;
    }
    CustomDebug::Log("Ad Revenue Tracker: reached revenue " + strings::FormatFloat(*reached));
    // A step is told when it changes. With steps 1, 5 and 10, a total going from 5.2 to 5.9 gives
    // 5 again and stays silent, while a jump from 0.8 to 6 tells 5 alone.
    if (NearlyEqual(*reached, _reachedRevenue)) return;
    _reachedRevenue = *reached;
    CustomPlayerPrefs::SetFloat(kReachedRevenueKey, _reachedRevenue);
    if (callback) callback(_countryGroup, *reached);
}

// The group is sought in this order: the one already found in this run, the stored one, then the
// first in map order that lists the country. Without a group the ladder is empty and no threshold
// can be reached.
std::vector<float> AdRevenueTracker::GetRevenueValues(const std::string& countryCode) {
    if (!_countriesGroups) return {};
    if (_countryGroup.empty()) {
        const std::string stored = CustomPlayerPrefs::GetString(kCountryGroupKey);
        // A stored group that the present map lacks is found again from the country.
        if (!stored.empty() && _countriesGroups->Find(stored)) {
            _countryGroup = stored;
        } else {
            // The first country code seen is stored and wins over the argument from then on.
            std::string code = CustomPlayerPrefs::GetString(kCountryCodeKey);
            if (code.empty()) {
                code = countryCode;
                CustomPlayerPrefs::SetString(kCountryCodeKey, code);
            }
            for (const auto& [name, group] : *_countriesGroups) {
                if (!ListsCountry(group, code)) continue;
                _countryGroup = name;
                break;
            }
            if (_countryGroup.empty()) return {};
            CustomPlayerPrefs::SetString(kCountryGroupKey, _countryGroup);
        }
    }
    // Both ways to a group name prove that the map holds it. The copy is sorted because
    // GetLowerBound stops at the first step above the total.
    std::vector<float> values = (*_countriesGroups)[_countryGroup].RevenueValue;
    std::ranges::sort(values);
    return values;
}

std::optional<float> AdRevenueTracker::GetLowerBound(const std::vector<float>& ascending, float total) {
    if (ascending.empty() || ascending.front() > total) return std::nullopt;
    std::optional<float> reached;
    for (const float threshold : ascending) {
        if (threshold > total) break;
        reached = threshold;
    }
    return reached;
}

} // namespace yard
