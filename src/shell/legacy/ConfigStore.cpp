/*
 * Keeps typed configuration records and collections in one replaceable storage, with a single
 * object per class. A load by type looks in the storage first, then asks Resources, and stores the
 * result through a writer that the storage hands out until it is locked. ConfigLoader fills a new
 * storage in one go, from a JSON text or from the resources, and then locks it. Local records
 * bypass the storage and go into a static map that no lock affects. The Describe functions give
 * the reflection system the JSON names that reading and writing go by.
 */
#include "shell/legacy/ConfigStore.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

namespace {

constexpr std::string_view kRecordsFolder = "Configs/Records/";
constexpr std::string_view kCollectionsFolder = "Configs/Collections/";
constexpr std::string_view kGameDataFile = "game_data.json";

std::unique_ptr<ConfigStorage>& Current() {
    static std::unique_ptr<ConfigStorage> storage;
    return storage;
}

std::map<std::type_index, std::shared_ptr<LocalConfigRecord>>& LocalRecords() {
    static std::map<std::type_index, std::shared_ptr<LocalConfigRecord>> records;
    return records;
}

// Gives the same key as the typeid that StorageWriter takes from a live object, which is what lets
// GetConfig find what PutConfig stored.
std::type_index KeyOf(const TypeInfo& type) {
    return std::type_index(*type.native);
}

Json ObjectJson(const Object& object) {
    Json json = Json::object();
    WriteObject(json, DynamicTypeOf(object), &object);
    return json;
}

} // namespace

void Describe(EnumBuilder<GameStateId>& type) {
    type.Names({"Launch", "Main", "MinigameSelectionMenu", "StartMenu", "MiniGame", "Downloading", "Match3"});
}

void Describe(EnumBuilder<GameStateStatus>& type) {
    type.Names({"NotInitialized", "Loading", "Unloading", "Loaded", "UnLoaded", "Active"});
}

void ConfigAssetReference::Describe(TypeBuilder<ConfigAssetReference>& type) {
    type.Field("Resource", &ConfigAssetReference::resource);
}

void GameStateData::Describe(TypeBuilder<GameStateData>& type) {
    type.Field("State", &GameStateData::state);
    type.Field("SceneReference", &GameStateData::sceneReference);
}

void ReadConfigItem(const Json& json, const TypeInfo& type, void* object) {
    ReadObject(json, type, object, Resources::ContentOptions(std::string(type.name)));
}

void ConfigData::Describe(TypeBuilder<ConfigData>& type) {
    type.Base<Asset>();
    type.Field("ID", &ConfigData::id);
}

Json ConfigData::ToJson() const {
    Json json = ObjectJson(*this);
    json["ItemClassName"] = ItemClassName();
    return json;
}

void ConfigRecord::Describe(TypeBuilder<ConfigRecord>& type) {
    type.Base<ConfigData>();
}

// Stored records are found by class alone, so an unforced call with another name still returns the
// one already held. On a miss or with forceReload, the name PerfmonConfig becomes the path
// Configs/Records/PerfmonConfig.
std::shared_ptr<ConfigRecord> ConfigRecord::Load(const TypeInfo& type, std::string_view name, bool forceReload) {
    ConfigStorage& storage = ConfigStorage::Instance();
    std::shared_ptr<ConfigRecord> stored = storage.GetConfig(type);
    if (!forceReload && stored) return stored;
    const auto loaded =
        std::dynamic_pointer_cast<ConfigRecord>(Resources::Find(type, std::string(kRecordsFolder) + std::string(name)));
    IConfigStorageWriter* writer = storage.GetWriter();
    // The lock is tested before the result of the search: a locked storage keeps its record and
    // returns it, or null if it has none, even when the resource was found.
    if (!writer) {
        Log::Error("Cannot load config (type: {}) because config storage is locked!", type.name);
        return stored;
    }
    // A failed reload returns null but leaves the earlier record in the storage, so a later
    // unforced call gets that one again.
    if (!loaded) {
        Log::Error("Failed to load record (type: {}) from {}{}", type.name, kRecordsFolder, name);
        return nullptr;
    }
    writer->PutConfig(loaded);
    return loaded;
}

void ConfigRecord::Load(const Json& json) {
    ReadConfigItem(json, DynamicTypeOf(*this), this);
}

void ConfigCollectionBase::Describe(TypeBuilder<ConfigCollectionBase>& type) {
    type.Base<Asset>();
}

Json ConfigCollectionBase::ToJson() const {
    return ObjectJson(*this);
}

std::shared_ptr<ConfigCollectionBase> ConfigCollectionBase::Load(const TypeInfo& type, std::string_view name,
                                                                 bool forceReload) {
    ConfigStorage& storage = ConfigStorage::Instance();
    std::shared_ptr<ConfigCollectionBase> stored = storage.GetCollection(type);
    if (!forceReload && stored) return stored;
    const auto loaded = std::dynamic_pointer_cast<ConfigCollectionBase>(
        Resources::Find(type, std::string(kCollectionsFolder) + std::string(name)));
    IConfigStorageWriter* writer = storage.GetWriter();
    if (!writer) {
        Log::Error("Cannot load collection (type: {}) because config storage is locked!", type.name);
        return stored;
    }
    if (!loaded) {
        Log::Error("Failed to load collection (type: {}) from {}{}", type.name, kCollectionsFolder, name);
        return nullptr;
    }
    writer->PutCollection(loaded);
    return loaded;
}

void ConfigCollectionBase::LoadFromGameData() {
    const std::optional<std::filesystem::path> file = Resources::Locate(kGameDataFile);
    if (!file) return Log::Error("There is no {}", kGameDataFile);
    Json json;
    ParseJson(json, files::Read(*file));
    // Without a member of that name the present items stay, while a member that lacks "items"
    // empties the collection, because ConfigCollection clears before it looks.
    if (json.contains(CollectionName())) Load(json.at(CollectionName()));
}

void LocalConfigRecord::Describe(TypeBuilder<LocalConfigRecord>& type) {
    type.Base<ConfigData>();
}

std::shared_ptr<LocalConfigRecord> LocalConfigRecord::Load(const TypeInfo& type, std::string_view name,
                                                           bool forceReload) {
    auto& cache = LocalRecords();
    const auto cached = cache.find(KeyOf(type));
    if (!forceReload && cached != cache.end() && cached->second) return cached->second;
    auto loaded = std::dynamic_pointer_cast<LocalConfigRecord>(
        Resources::Find(type, std::string(kRecordsFolder) + std::string(name)));
    if (!loaded) Log::Error("Failed to load record (type: {}) from {}{}", type.name, kRecordsFolder, name);
    // A failure is cached as null and replaces any earlier record, unlike in the storage. The null
    // does not count as a hit above, so the next call searches again.
    cache[KeyOf(type)] = loaded;
    return loaded;
}

void LocalConfigRecord::Load(const Json& json) {
    ReadConfigItem(json, DynamicTypeOf(*this), this);
}

ConfigStorage& ConfigStorage::Instance() {
    if (!Current()) Current() = std::make_unique<ConfigStorage>();
    return *Current();
}

// The old storage is destroyed here, so references and writers taken from it become invalid; a
// record lives on if another shared_ptr holds it.
ConfigStorage& ConfigStorage::CreateNewStorage() {
    Current() = std::make_unique<ConfigStorage>();
    return *Current();
}

std::shared_ptr<ConfigRecord> ConfigStorage::GetConfig(const TypeInfo& type) const {
    const auto found = _records.find(KeyOf(type));
    return found == _records.end() ? nullptr : found->second;
}

std::shared_ptr<ConfigCollectionBase> ConfigStorage::GetCollection(const TypeInfo& type) const {
    const auto found = _collections.find(KeyOf(type));
    return found == _collections.end() ? nullptr : found->second;
}

IConfigStorageWriter* ConfigStorage::GetWriter() {
    if (_readOnly) return nullptr;
    if (!_writer) _writer = std::make_unique<StorageWriter>(_records, _collections);
    return _writer.get();
}

// Destroying the writer invalidates pointers that GetWriter gave out before, so all writes must be
// finished first. Nothing resets the flag; new content needs CreateNewStorage.
void ConfigStorage::LockStorage() {
    _readOnly = true;
    _writer.reset();
}

void StorageWriter::PutConfig(std::shared_ptr<ConfigRecord> record) {
    // std::move only casts here; the pointer is emptied inside the assignment, after typeid has
    // read the object, so the key is the class of the record itself.
    if (record) _records[std::type_index(typeid(*record))] = std::move(record);
}

void StorageWriter::PutCollection(std::shared_ptr<ConfigCollectionBase> collection) {
    if (collection) _collections[std::type_index(typeid(*collection))] = std::move(collection);
}

void GameStateSettings::Describe(TypeBuilder<GameStateSettings>& type) {
    type.Field("GameStateRules", &GameStateSettings::gameStateRules);
}

// ConfigRecordData has no description of its own, so each concrete record names ConfigRecord as
// its base and registers the inherited settings itself.
void GameStateConfig::Describe(TypeBuilder<GameStateConfig>& type) {
    type.Base<ConfigRecord>();
    type.Constructor<>();
    type.Field("Settings", &GameStateConfig::settings);
}

void ManagersSettings::Describe(TypeBuilder<ManagersSettings>&) {
    // The templates are set in an editor and never written.
}

void ManagersConfig::Describe(TypeBuilder<ManagersConfig>& type) {
    type.Base<ConfigRecord>();
    type.Constructor<>();
    type.Field("Settings", &ManagersConfig::settings);
}

void PerfmonSettings::Describe(TypeBuilder<PerfmonSettings>& type) {
    type.Field("Endpoint", &PerfmonSettings::endpoint);
    type.Field("Url", &PerfmonSettings::url);
    type.Field("Username", &PerfmonSettings::username);
    type.Field("Password", &PerfmonSettings::password);
    type.Field("SendPeriodInSeconds", &PerfmonSettings::sendPeriodInSeconds);
}

void PerfmonConfig::Describe(TypeBuilder<PerfmonConfig>& type) {
    type.Base<ConfigRecord>();
    type.Constructor<>();
    type.Field("Settings", &PerfmonConfig::settings);
}

namespace {

// A record is stored even when its member is absent, with default settings. For {"PerfmonConfig":
// {"Settings": {"SendPeriodInSeconds": 30}}} the period becomes 30, while GameStateConfig is
// stored with no rules.
template <class Record>
void PutFromJson(IConfigStorageWriter& writer, const Json& json) {
    auto record = std::make_shared<Record>();
    const std::string name(Record::kRecordItemClass);
    if (json.contains(name)) record->ConfigRecord::Load(json.at(name));
    writer.PutConfig(record);
}

} // namespace

ConfigStorage& ConfigLoader::LoadConfigs(std::string_view text) {
    ConfigStorage& storage = ConfigStorage::CreateNewStorage();
    Json json;
    ParseJson(json, text);
    IConfigStorageWriter& writer = Required(storage.GetWriter());
    PutFromJson<GameStateConfig>(writer, json);
    PutFromJson<ManagersConfig>(writer, json);
    PutFromJson<PerfmonConfig>(writer, json);
    storage.LockStorage();
    return storage;
}

// The loads below reach the new storage through ConfigStorage::Instance, so it must be created
// first and locked last. A record that fails to load stays absent, and LoadConfigs differs in that
// it leaves a default one instead.
ConfigStorage& ConfigLoader::LoadBuiltInConfigs() {
    ConfigStorage& storage = ConfigStorage::CreateNewStorage();
    ConfigRecord::Load<GameStateConfig>(GameStateConfig::kRecordItemClass, true);
    ConfigRecord::Load<ManagersConfig>(ManagersConfig::kRecordItemClass, true);
    ConfigRecord::Load<PerfmonConfig>(PerfmonConfig::kRecordItemClass, true);
    storage.LockStorage();
    return storage;
}

} // namespace yard
