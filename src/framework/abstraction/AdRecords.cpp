/*
 * Gives the advertising enums and the rewarded video settings the names by which the type system
 * knows them.
 */
#include "framework/abstraction/AdRecords.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

void Describe(EnumBuilder<AdModule>& type) {
    using enum AdModule;
    // Pairs each name with its enumerator, so the order here does not matter.
    type.Values({{"None", None}, {"RewardedVideo", RewardedVideo}, {"Interstitial", Interstitial}, {"Banner", Banner}});
}

void Describe(EnumBuilder<AdActionResultType>& type) {
    // Gives names without values, so they must follow the order of the enumerators.
    type.Names({"Error", "Success", "Skip", "NoInternet", "NotAvailable"});
}

void Describe(EnumBuilder<RewardedVideoShowingAdsState>& type) {
    type.Names({"None", "Rewarded", "FreeReward"});
}

void AbTestRvSettings::Describe(TypeBuilder<AbTestRvSettings>& type) {
    type.Field("RewardedMain", &AbTestRvSettings::rewardedMain);
    type.Field("RewardedLoop", &AbTestRvSettings::rewardedLoop);
    type.Field("RewardValue", &AbTestRvSettings::rewardValue);
}

} // namespace yard
