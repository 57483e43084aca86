/*
 * Tells the reflection layer which fields the settings asset has, each under a text name equal to
 * the member's own. The two nested structs describe themselves, and the asset then lists them as
 * fields, so one description of `PlatformSettings` serves five stores.
 */
#include "platform/native/TargetSettings.h"

namespace yard {

void TargetSettings::PlatformSettings::Describe(TypeBuilder<PlatformSettings>& type) {
    type.Field("applicationIdentifier", &PlatformSettings::applicationIdentifier);
    type.Field("applicationName", &PlatformSettings::applicationName);
    type.Field("applicationCompany", &PlatformSettings::applicationCompany);
    type.Field("engineProjectId", &PlatformSettings::engineProjectId);
    type.Field("versionName", &PlatformSettings::versionName);
}

void TargetSettings::InternalPlatformSettings::Describe(TypeBuilder<InternalPlatformSettings>& type) {
    using Self = InternalPlatformSettings;
    // The text is separate from the member pointer. Renaming the member leaves the text as it was,
    // and data keyed by the old name still fits.
    type.Field("shouldUseInternalSettingsForLocalBuild", &Self::shouldUseInternalSettingsForLocalBuild);
    type.Field("applicationIdentifier", &Self::applicationIdentifier);
    type.Field("additionalDefineSymbols", &Self::additionalDefineSymbols);
}

// The base given here is `Asset`, while the class itself derives from the `AssetSingleton`
// template.
void TargetSettings::Describe(TypeBuilder<TargetSettings>& type) {
    type.Base<Asset>();
    type.Field("applicationStoreIdentifier", &TargetSettings::applicationStoreIdentifier);
    type.Field("internalSettings", &TargetSettings::internalSettings);
    type.Field("iosSettings", &TargetSettings::iosSettings);
    type.Field("androidSettings", &TargetSettings::androidSettings);
    type.Field("amazonSettings", &TargetSettings::amazonSettings);
    type.Field("huaweiSettings", &TargetSettings::huaweiSettings);
    type.Field("webGlSettings", &TargetSettings::webGlSettings);
}

} // namespace yard
