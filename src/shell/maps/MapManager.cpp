/*
 * Swaps the map shown in the sandbox and ties play sessions to it. Requests by name are resolved
 * to a template among the offers, and the ChangeMap overload that takes a template does the work:
 * it clears the level, instantiates the map and then announces the change. PlayOnMap opens a
 * session; a map change or the application quitting closes it.
 */
#include "shell/maps/MapManager.h"

#include "engine/inject/MessageBus.h"
#include "shell/Messages.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/configs/MapsConfig.h"
#include "shell/maps/LevelService.h"
#include "shell/model/ModelStorage.h"
#include "shell/scene/SceneHierarchy.h"
#include "shell/scene/SceneObjectFactory.h"
#include "world/environment/LevelSettings.h"
#include "world/ports/MapChangedData.h"

namespace yard {

MapManager::MapManager(const ConfigsStorage& configs, const SceneHierarchy& hierarchy, KelpAnalyticsManager& analytics,
                       const SceneObjectFactory& factory, LevelService& levelService, MessageBus& bus,
                       KelpAdvertisingManager& advertising, ModelStorage& modelStorage)
    : _configs(configs),
      _hierarchy(hierarchy),
      _analytics(analytics),
      _factory(factory),
      _levelService(levelService),
      _bus(bus),
      _advertising(advertising),
      _modelStorage(modelStorage),
      _quitting(bus.Subscribe<EmptyData>(EventType::ApplicationQuit, [this](auto&) { EndSession(); })) {}

void MapManager::Describe(TypeBuilder<MapManager>& type) {
    type.Constructor<const ConfigsStorage&, const SceneHierarchy&, KelpAnalyticsManager&, const SceneObjectFactory&,
                     LevelService&, MessageBus&, KelpAdvertisingManager&, ModelStorage&>();
}

void MapManager::InitializeMapConfig() {
    _hierarchy.GetElement("MapConfig").RequireComponent<LevelSettings>().Reinitialise();
}

// The default is remembered as "defaultMap"; if no offer has that name at the next start, the
// lookup gives null and the default is chosen again.
void MapManager::CreateLastOrDefaultMap() {
    const std::string lastMap = _modelStorage.GetPlayer().lastMap.value_or("");
    if (const SceneObject* last = GetMapTemplate(lastMap)) return ChangeMap(last, lastMap);
    ChangeMap(_configs.GetMapsConfig().defaultMap, std::string(kDefaultMapName));
}

const SceneObject* MapManager::GetMapTemplate(std::string_view mapName) const {
    const auto& offers = _configs.GetMapsConfig().mapOffers;
    const auto offer = std::ranges::find(offers, mapName, &MapsConfig::MapOffer::mapName);
    return offer == offers.end() ? nullptr : offer->mapTemplate.Get();
}

void MapManager::ChangeMap(const std::string& mapName) {
    // Templates are compared, not names: an unknown name before the first map gives null on both
    // sides and counts as loaded, and later it stops at the null test in the overload.
    if (!IsMapLoaded(mapName)) ChangeMap(GetMapTemplate(mapName), mapName);
}

void MapManager::ChangeMap(const SceneObject* mapTemplate, const std::string& mapName) {
    if (!mapTemplate) return;
    if (_currentMap) {
        _levelService.ClearLevel();
        Destroy(_currentMap);
    }
    _currentMap = _factory.Instantiate(*mapTemplate, &_hierarchy.GetElement("Level").GetTransform());
    _currentMapTemplate = mapTemplate;
    _currentMapName = mapName;
    _modelStorage.GetPlayer().lastMap = mapName;

    // For a played map that is replaced, ClearLevel has sent a microsession end and start; this
    // adds the last microsession end and the session end, before subscribers hear of the new map.
    EndSession();
    _bus.Publish(MapChangedData{_currentMap});
    _advertising.TryShowAdByModule(AdModule::Interstitial, CustomAdPlacementType::ChangeMap);
}

void MapManager::PlayOnMap() {
    if (std::exchange(_isStartedPlayOnMap, true)) return;
    _analytics.SendGameSessionStarted(_currentMapName);
    _analytics.SendGameMicrosessionStarted();
}

// The exchange clears the flag as it reads it, so quitting after a map change sends nothing twice.
void MapManager::EndSession() {
    if (!std::exchange(_isStartedPlayOnMap, false)) return;
    _analytics.SendGameMicrosessionEnded();
    _analytics.SendGameSessionEnded();
}

} // namespace yard
