#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/assets/Asset.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace yard {

class SceneObject;

/// Reads one item of a collection.
void ReadConfigItem(const Json& json, const TypeInfo& type, void* object);

/// The states of the older scene-per-state controller.
enum class GameStateId {
    Launch = 0,
    Main = 1,
    MinigameSelectionMenu = 2,
    StartMenu = 3,
    MiniGame = 4,
    Downloading = 5,
    Match3 = 6
};
enum class GameStateStatus { NotInitialized = 0, Loading = 1, Unloading = 2, Loaded = 3, UnLoaded = 4, Active = 5 };
void Describe(EnumBuilder<GameStateId>& type);
void Describe(EnumBuilder<GameStateStatus>& type);

/// A scene to load for a state, by the name of its resource "Scenes/<name>".
struct ConfigAssetReference {
    std::string resource;

    static void Describe(TypeBuilder<ConfigAssetReference>& type);
};

struct GameStateData {
    GameStateId state = GameStateId::Launch;
    ConfigAssetReference sceneReference;

    static void Describe(TypeBuilder<GameStateData>& type);
};

// An older store of typed configuration records and collections, loaded from the resources or from one JSON text.
// The game's configuration is ConfigsStorage; nothing in the game reads this one.

/// A configuration asset; its JSON names its class.
class ConfigData : public Asset {
public:
    std::string id;

    static void Describe(TypeBuilder<ConfigData>& type);
    virtual std::string ItemClassName() const { return "<none>"; }
    virtual Json ToJson() const;
};

/// One configuration record.
class ConfigRecord : public ConfigData {
public:
    static void Describe(TypeBuilder<ConfigRecord>& type);
    virtual bool IsConfigBaseClass() const { return false; }

    /// The stored record of that class, or the one at "Configs/Records/<name>", which is then stored.
    static std::shared_ptr<ConfigRecord> Load(const TypeInfo& type, std::string_view name, bool forceReload);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name, bool forceReload = false) {
        return std::dynamic_pointer_cast<T>(Load(TypeOf<T>(), name, forceReload));
    }
    /// Fills this record's members from JSON.
    void Load(const Json& json);
};

/// A record whose content is one value of settings.
template <class T>
class ConfigRecordData : public ConfigRecord {
public:
    T settings;

    const T& Data() const { return settings; }
};

/// The same shape, for records that no test data stands in for.
template <class T>
class ConfigRecordDataNoTests : public ConfigRecord {
public:
    T settings;

    const T& Data() const { return settings; }
};

/// A collection of configuration items, found by their `id`.
class ConfigCollectionBase : public Asset {
public:
    static void Describe(TypeBuilder<ConfigCollectionBase>& type);
    virtual std::string CollectionName() const { return "<none>"; }
    virtual Json ToJson() const;
    /// Replaces the items with those of the JSON's "items".
    virtual void Load(const Json& json) = 0;

    /// As ConfigRecord::Load, from "Configs/Collections/<name>".
    static std::shared_ptr<ConfigCollectionBase> Load(const TypeInfo& type, std::string_view name, bool forceReload);
    /// Its part of the file "game_data.json".
    void LoadFromGameData();
};

template <class T>
class ConfigCollection : public ConfigCollectionBase {
public:
    std::vector<std::shared_ptr<T>> items;

    const std::vector<std::shared_ptr<T>>& Items() const { return items; }
    /// Null for an id that no item has. The index is built on the first call.
    std::shared_ptr<T> GetItem(const std::string& id) {
        if (_itemMap.empty() && !items.empty()) {
            for (const auto& item : items) {
                if (item) _itemMap[item->id] = item;
            }
        }
        const auto found = _itemMap.find(id);
        return found == _itemMap.end() ? nullptr : found->second;
    }
    void Load(const Json& json) override {
        items.clear();
        _itemMap.clear();
        if (!json.contains("items")) return;
        for (const Json& element : json.at("items")) {
            auto item = std::make_shared<T>();
            ReadInto(element, TypeOf<T>(), item.get());
            items.push_back(std::move(item));
        }
    }
    bool IsIndexed() const { return !_itemMap.empty(); }

private:
    static void ReadInto(const Json& json, const TypeInfo& type, void* object);

    std::map<std::string, std::shared_ptr<T>> _itemMap;
};

/// A record kept apart from the store, in a cache of its own.
class LocalConfigRecord : public ConfigData {
public:
    static void Describe(TypeBuilder<LocalConfigRecord>& type);
    /// The cached record unless forced or missing; a missing one is cached as none too.
    static std::shared_ptr<LocalConfigRecord> Load(const TypeInfo& type, std::string_view name, bool forceReload);
    void Load(const Json& json);
};

/// A cached record whose content is one value of settings.
template <class T>
class NonPatchedRecordData : public LocalConfigRecord {
public:
    T settings;

    const T& Data() const { return settings; }
};

class IConfigStorageWriter {
public:
    virtual ~IConfigStorageWriter() = default;
    virtual void PutConfig(std::shared_ptr<ConfigRecord> record) = 0;
    virtual void PutCollection(std::shared_ptr<ConfigCollectionBase> collection) = 0;
};

class IConfigStorage {
public:
    virtual ~IConfigStorage() = default;
    virtual std::shared_ptr<ConfigRecord> GetConfig(const TypeInfo& type) const = 0;
    virtual std::shared_ptr<ConfigCollectionBase> GetCollection(const TypeInfo& type) const = 0;
    /// Null once the storage is locked.
    virtual IConfigStorageWriter* GetWriter() = 0;
    virtual void LockStorage() = 0;
};

class ConfigStorage final : public IConfigStorage {
public:
    using Records = std::map<std::type_index, std::shared_ptr<ConfigRecord>>;
    using Collections = std::map<std::type_index, std::shared_ptr<ConfigCollectionBase>>;

    /// The process's one storage.
    static ConfigStorage& Instance();
    /// Replaces it with an empty one.
    static ConfigStorage& CreateNewStorage();

    std::shared_ptr<ConfigRecord> GetConfig(const TypeInfo& type) const override;
    std::shared_ptr<ConfigCollectionBase> GetCollection(const TypeInfo& type) const override;
    IConfigStorageWriter* GetWriter() override;
    void LockStorage() override;
    bool StorageIsReadOnly() const { return _readOnly; }

private:
    Records _records;
    Collections _collections;
    std::unique_ptr<IConfigStorageWriter> _writer;
    bool _readOnly = false;
};

/// Stores under each object's own class, replacing what was there.
class StorageWriter final : public IConfigStorageWriter {
public:
    StorageWriter(ConfigStorage::Records& records, ConfigStorage::Collections& collections)
        : _records(records), _collections(collections) {}
    void PutConfig(std::shared_ptr<ConfigRecord> record) override;
    void PutCollection(std::shared_ptr<ConfigCollectionBase> collection) override;

private:
    ConfigStorage::Records& _records;
    ConfigStorage::Collections& _collections;
};

// The game's three records.

struct GameStateSettings {
    std::vector<GameStateData> gameStateRules;

    static void Describe(TypeBuilder<GameStateSettings>& type);
};

class GameStateConfig final : public ConfigRecordData<GameStateSettings> {
public:
    static constexpr std::string_view kRecordItemClass = "GameStateConfig";
    static void Describe(TypeBuilder<GameStateConfig>& type);
    std::string ItemClassName() const override { return std::string(kRecordItemClass); }
    static std::shared_ptr<GameStateConfig> Instance() { return ConfigRecord::Load<GameStateConfig>(kRecordItemClass); }
};

/// Templates of the managers; none of them is written to JSON.
struct ManagersSettings {
    Ref<SceneObject> minigameManager, match3Manager, stateManager, uiManager, storyManager, soundManager;

    static void Describe(TypeBuilder<ManagersSettings>& type);
};

class ManagersConfig final : public ConfigRecordData<ManagersSettings> {
public:
    static constexpr std::string_view kRecordItemClass = "ManagersConfig";
    static void Describe(TypeBuilder<ManagersConfig>& type);
    std::string ItemClassName() const override { return std::string(kRecordItemClass); }
    static std::shared_ptr<ManagersConfig> Instance() { return ConfigRecord::Load<ManagersConfig>(kRecordItemClass); }
};

/// Where performance figures would be sent. The game ships none of these values: they come from settings.
struct PerfmonSettings {
    std::string endpoint, url, username, password;
    float sendPeriodInSeconds = 0;

    static void Describe(TypeBuilder<PerfmonSettings>& type);
};

class PerfmonConfig final : public ConfigRecordData<PerfmonSettings> {
public:
    static constexpr std::string_view kRecordItemClass = "PerfmonConfig";
    static void Describe(TypeBuilder<PerfmonConfig>& type);
    std::string ItemClassName() const override { return std::string(kRecordItemClass); }
    static std::shared_ptr<PerfmonConfig> Instance() { return ConfigRecord::Load<PerfmonConfig>(kRecordItemClass); }
};

namespace ConfigLoader {

/// A new, locked storage of the three records, each read from the JSON member named after its class.
ConfigStorage& LoadConfigs(std::string_view json);
/// The same from the resources.
ConfigStorage& LoadBuiltInConfigs();

} // namespace ConfigLoader

/// Does nothing.
class ConfigsLoader {
public:
    void LoadConfigs() {}
};

template <class T>
void ConfigCollection<T>::ReadInto(const Json& json, const TypeInfo& type, void* object) {
    ReadConfigItem(json, type, object);
}

} // namespace yard
