/*
 * Gives the advert enums and records their names for reflection.
 */
#include "engine/reflect/TypeBuilder.h"
#include "host/adverts/IAdMediation.h"

namespace yard {

void Describe(EnumBuilder<AdFormat>& type) {
    // The list carries no numbers, so it must keep the enum's order. The names also go into advert
    // ids, such as "local-Banner-1".
    type.Names({"Banner", "Interstitial", "Rewarded"});
}

void Describe(EnumBuilder<ConsentGeography>& type) {
    // Same order as the enum's values: 0, 1, 2.
    type.Names({"Unknown", "Gdpr", "Other"});
}

void Describe(EnumBuilder<BannerPlace>& type) {
    type.Names({"TopLeft", "TopCenter", "TopRight", "BottomLeft", "BottomCenter", "BottomRight"});
}

void MediationConfiguration::Describe(TypeBuilder<MediationConfiguration>& type) {
    type.Field("geography", &MediationConfiguration::geography);
    type.Field("countryCode", &MediationConfiguration::countryCode);
}

void MediationError::Describe(TypeBuilder<MediationError>& type) {
    type.Field("message", &MediationError::message);
    type.Field("loadFailureInfo", &MediationError::loadFailureInfo);
}

} // namespace yard
