/*
 * Keeps the identity data of several stores in one shared asset and gives static access to it. A
 * static getter goes through `Instance()` to the asset and then, for data that differs by store,
 * through `Settings()`, which picks the store's block. The store identifier and the internal
 * settings are kept once and skip that choice.
 */
#pragma once

#include "framework/singletons/AssetSingleton.h"

namespace yard {

/// Names the app for each store it is built for. This build reads only `androidSettings`, whose identifier and version
/// must equal the program's own.
class TargetSettings final : public AssetSingleton<TargetSettings> {
public:
    struct PlatformSettings {
        std::string applicationIdentifier;
        std::string applicationName;
        std::string applicationCompany;
        std::string engineProjectId;
        std::string versionName;

        static void Describe(TypeBuilder<PlatformSettings>& type);
    };

    struct InternalPlatformSettings {
        bool shouldUseInternalSettingsForLocalBuild = false;
        std::string applicationIdentifier;
        std::string additionalDefineSymbols;

        static void Describe(TypeBuilder<InternalPlatformSettings>& type);
    };

    std::string applicationStoreIdentifier;
    InternalPlatformSettings internalSettings;
    PlatformSettings iosSettings;
    PlatformSettings androidSettings;
    PlatformSettings amazonSettings;
    PlatformSettings huaweiSettings;
    PlatformSettings webGlSettings;

    static void Describe(TypeBuilder<TargetSettings>& type);

    // The one place where the store is chosen. Returning another block here changes the
    // identifier, name, company, project id and version together, so they cannot come from
    // different stores.
    const PlatformSettings& Settings() const { return androidSettings; }

    // This and the getters below return references into the shared instance. Copy the text if it
    // has to outlive that instance.
    static const std::string& ApplicationStoreIdentifier() { return Instance().applicationStoreIdentifier; }
    static const std::string& ApplicationIdentifier() { return Instance().Settings().applicationIdentifier; }
    static const std::string& ApplicationName() { return Instance().Settings().applicationName; }
    static const std::string& ApplicationCompany() { return Instance().Settings().applicationCompany; }
    static const std::string& EngineProjectId() { return Instance().Settings().engineProjectId; }
    static const std::string& VersionName() { return Instance().Settings().versionName; }
    static const InternalPlatformSettings& InternalSettings() { return Instance().internalSettings; }
};

} // namespace yard
