#pragma once

#include "framework/init_queue/PlatformInfo.h"
#include "framework/singletons/AssetSingleton.h"
#include "platform/game_services/GpgsContracts.h"

namespace yard {

class WuxGPGSSettings final : public AssetSingleton<WuxGPGSSettings>, public IGpgsSettings {
public:
    bool isGpgsEnabled = false;
    std::string appId;
    /// Needed only to ask for a server authorization code.
    std::string webClientId;

    static void Describe(TypeBuilder<WuxGPGSSettings>& type);

    bool IsGpgsEnabled() const override {
        return isGpgsEnabled && PlatformInfo::AndroidTarget() == AndroidTarget::GooglePlay;
    }
    std::string AppId() const override { return appId; }
    std::string WebClientId() const override { return webClientId; }
};

/// Hands out the store's game services, or dummies in a build for a store that has none. The settings play no part in
/// that choice: ask `IsGpgsAvailable` first.
class GpgsManager {
public:
    explicit GpgsManager(AndroidTarget store = PlatformInfo::AndroidTarget());

    static GpgsManager& Instance();
    static bool IsGpgsAvailable();
    static ISocialGpgs& SocialGpgs() { return *Instance().socialGpgs; }
    static ILocalUserGpgs& LocalUserGpgs() { return *Instance().localUserGpgs; }
    static ISavedGamesGpgs& SavedGamesGpgs() { return *Instance().savedGamesGpgs; }

    std::shared_ptr<ISocialGpgs> socialGpgs;
    std::shared_ptr<ILocalUserGpgs> localUserGpgs;
    std::shared_ptr<ISavedGamesGpgs> savedGamesGpgs;
};

} // namespace yard
