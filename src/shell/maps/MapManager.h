#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

class ConfigsStorage;
class KelpAdvertisingManager;
class KelpAnalyticsManager;
class LevelService;
class MessageBus;
class ModelStorage;
class SceneHierarchy;
class SceneObject;
class SceneObjectFactory;

/// Puts a map under the sandbox, remembers the choice, and reports a play session for each map that is played.
class MapManager final : public IDisposable {
public:
    static constexpr std::string_view kDefaultMapName = "defaultMap";

    MapManager(const ConfigsStorage& configs, const SceneHierarchy& hierarchy, KelpAnalyticsManager& analytics,
               const SceneObjectFactory& factory, LevelService& levelService, MessageBus& bus,
               KelpAdvertisingManager& advertising, ModelStorage& modelStorage);
    static void Describe(TypeBuilder<MapManager>& type);
    void Dispose() override { _quitting.Dispose(); }

    void InitializeMapConfig();
    void CreateLastOrDefaultMap();
    /// Does nothing for the map that is showing, or for a name that no offer has.
    void ChangeMap(const std::string& mapName);
    void ChangeMap(const SceneObject* mapTemplate, const std::string& mapName);
    /// Null if no offer has that name.
    const SceneObject* GetMapTemplate(std::string_view mapName) const;
    bool IsMapLoaded(std::string_view mapName) const { return _currentMapTemplate == GetMapTemplate(mapName); }
    /// Opens a play session, unless one is open.
    void PlayOnMap();

private:
    void EndSession();

    const ConfigsStorage& _configs;
    const SceneHierarchy& _hierarchy;
    KelpAnalyticsManager& _analytics;
    const SceneObjectFactory& _factory;
    LevelService& _levelService;
    MessageBus& _bus;
    KelpAdvertisingManager& _advertising;
    ModelStorage& _modelStorage;

    Ref<const SceneObject> _currentMapTemplate;
    Ref<SceneObject> _currentMap;
    std::string _currentMapName;
    bool _isStartedPlayOnMap = false;
    Subscription _quitting;
};

} // namespace yard
