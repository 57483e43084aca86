/*
 * Picks one of two sets of game services when the manager is built, real ones for Google Play and
 * dummies for other targets, and holds them as shared pointers for the static accessors. The real
 * services form a chain: saved games use the social service, which uses the local user.
 */
#include "platform/game_services/GpgsManager.h"

#include "platform/game_services/GpgsDummies.h"
#include "platform/game_services/LocalUserGpgs.h"
#include "platform/game_services/SavedGamesGpgs.h"
#include "platform/game_services/SocialGpgs.h"

namespace yard {

void WuxGPGSSettings::Describe(TypeBuilder<WuxGPGSSettings>& type) {
    type.Base<Asset>();
    type.Field("isGpgsEnabled", &WuxGPGSSettings::isGpgsEnabled);
    type.Field("appId", &WuxGPGSSettings::appId);
    type.Field("webClientId", &WuxGPGSSettings::webClientId);
}

GpgsManager::GpgsManager(AndroidTarget store) {
    if (store != AndroidTarget::GooglePlay) {
        localUserGpgs = std::make_shared<LocalUserGpgsDummy>();
        socialGpgs = std::make_shared<SocialGpgsDummy>();
        savedGamesGpgs = std::make_shared<SavedGamesGpgsDummy>();
        return;
    }
    // Null when there is no settings asset; the real services are created all the same.
    const IGpgsSettings* settings = WuxGPGSSettings::DoesInstanceExist() ? &WuxGPGSSettings::Instance() : nullptr;
    localUserGpgs = std::make_shared<yard::LocalUserGpgs>();
    // Each service takes the one before it at construction, so the order of these three lines
    // matters.
    socialGpgs = std::make_shared<yard::SocialGpgs>(localUserGpgs, settings);
    savedGamesGpgs = std::make_shared<yard::SavedGamesGpgs>(socialGpgs);
}

GpgsManager& GpgsManager::Instance() {
    return PerRun<GpgsManager>();
}

bool GpgsManager::IsGpgsAvailable() {
    return WuxGPGSSettings::DoesInstanceExist() && WuxGPGSSettings::Instance().IsGpgsEnabled();
}

} // namespace yard
