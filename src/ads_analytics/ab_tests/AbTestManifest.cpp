/*
 * Turns the server's A/B manifest into one chosen group and writes the resulting values into the
 * game's records. AbTestManifestModel reads the server's JSON, ToManifest draws a group and yields
 * an AbTestManifest, and PopulateTestsData fills the records through reflection. AbTestServiceData
 * wraps a manifest's JSON together with a version for storage. The FromJson functions throw
 * DataError on a value of the wrong kind, while an absent or null one gets a fallback.
 */
#include "ads_analytics/ab_tests/AbTestManifest.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/logging/CustomDebug.h"

namespace yard {
namespace {

constexpr int kHundred = 100;

// A missing key, a null value and a parent that is not an object all count as absent. The pointer
// leads into the object passed in, so it must not outlive it.
const Json* Member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::optional<std::string> OptionalText(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (!value) return std::nullopt;
    if (!value->is_string()) throw DataError(std::string("\"") + key + "\" is not a text");
    return value->get<std::string>();
}

Json ObjectOrNull(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (!value) return nullptr;
    if (!value->is_object()) throw DataError(std::string("\"") + key + "\" is not an object");
    return *value;
}

/// A number from the server as an int: truncated, and held to the range of int where it lies beyond.
int ClampedInt(const Json& number) {
    const double value = number.get<double>();
    // The range is tested before the cast, because casting a double beyond int is undefined. 3e9
    // becomes 2147483647, and 49.9 becomes 49.
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

/// The JSON member that a record's member takes: the same name, or else the same ignoring case.
const Json* MatchingProperty(const Json& json, const std::string& memberName) {
    if (const auto exact = json.find(memberName); exact != json.end()) return &*exact;
    // If several keys differ from the name only in case, the first in the object's order wins.
    for (const auto& [key, value] : json.items()) {
        if (strings::EqualsIgnoreCase(key, memberName)) return &value;
    }
    return nullptr;
}

} // namespace

// Two draws decide: the first whether there is a group at all, the second which one. An empty name
// means no group, and ToManifest relies on that.
std::pair<std::string, Json> AbTestDataModel::GetRandomTestData() const {
    if (!_data.is_object() || _data.empty()) return {};
    // With _percent at 30, draws of 0 to 29 go on and higher ones leave without a group. At 0
    // nobody takes part.
    if (Random::Services().RangeInt(0, kHundred) >= _percent) return {};
    const int draw = Random::Services().RangeInt(0, kHundred);

    std::vector<std::pair<std::string, int>> groups;
    for (const auto& [name, group] : _data.items()) {
        const int weight = GetTestGroupPercent(name, group);
        // A negative weight would lower the running sum below, so only positive ones are kept.
        if (weight > 0) groups.emplace_back(name, weight);
    }
    // Lightest first; groups of equal weight keep the order they have in the data.
    std::ranges::stable_sort(groups, {}, &std::pair<std::string, int>::second);
    std::int64_t sum = 0; // Weights come from the server and may add up beyond an int.
    for (const auto& [name, weight] : groups) {
        sum += weight;
        // The first group whose running sum exceeds the draw is chosen. With weights 20, 30 and
        // 50, a draw of 45 passes 20 and stops at 50, the second group.
        if (sum <= draw) continue;
        const Json& group = _data[name];
        return {name, group.is_object() ? group : Json(nullptr)};
    }
    // Reached when the weights add up to no more than the draw: with 10 and 20, a draw of 30 or
    // above gives no group.
    return {};
}

int AbTestDataModel::GetTestGroupPercent(const std::string& groupName, const Json& group) {
    const Json* weight = Member(group, "distributionPercent");
    // A group that is not an object ends here too, since Member finds nothing in it; its weight of
    // 0 keeps it out of the draw.
    if (!weight || !weight->is_number()) {
        CustomDebug::Log("[ABTest] Group " + groupName + " has no \"distributionPercent\"");
        return 0;
    }
    return ClampedInt(*weight);
}

// A block that is absent stays a null pointer, which ToManifest and ToJson skip. That differs from
// a block that is there but has null data.
std::shared_ptr<AbTestManifestModel> AbTestManifestModel::FromJson(const Json& json) {
    if (!json.is_object()) throw DataError("A manifest is not an object");
    auto model = std::make_shared<AbTestManifestModel>();
    if (const Json* config = Member(json, "config")) {
        if (!config->is_object()) throw DataError("\"config\" is not an object");
        auto block = std::make_shared<RemoteConfigModel>();
        block->SetVersion(OptionalText(*config, "Version").value_or(""));
        block->SetData(ObjectOrNull(*config, "Data"));
        model->_remoteConfig = std::move(block);
    }
    if (const Json* test = Member(json, "ab_test")) {
        if (!test->is_object()) throw DataError("\"ab_test\" is not an object");
        auto block = std::make_shared<AbTestDataModel>();
        if (const Json* percent = Member(*test, "percent")) {
            if (!percent->is_number()) throw DataError("\"percent\" is not a number");
            block->SetPercent(ClampedInt(*percent));
        }
        block->SetData(ObjectOrNull(*test, "data"));
        model->_abTest = std::move(block);
    }
    return model;
}

Json AbTestManifestModel::ToJson() const {
    Json json = Json::object();
    if (_remoteConfig) json["config"] = {{"Version", _remoteConfig->Version()}, {"Data", _remoteConfig->Data()}};
    if (_abTest) json["ab_test"] = {{"percent", _abTest->Percent()}, {"data", _abTest->Data()}};
    return json;
}

void AbTestManifestModel::SetAbTest(std::shared_ptr<IAbTestDataModel> abTest) {
    // An object of another implementation casts to null and so counts as no test at all.
    // SetRemoteConfig treats its argument likewise.
    _abTest = std::dynamic_pointer_cast<AbTestDataModel>(abTest);
}

void AbTestManifestModel::SetRemoteConfig(std::shared_ptr<IRemoteConfigModel> remoteConfig) {
    _remoteConfig = std::dynamic_pointer_cast<RemoteConfigModel>(remoteConfig);
}

// Each call draws afresh, so two calls on one model may yield different groups. Keep the result to
// keep the group.
std::shared_ptr<AbTestManifest> AbTestManifestModel::ToManifest() const {
    auto manifest = AbTestManifest::CreateDefault();
    if (_abTest) {
        auto [group, data] = _abTest->GetRandomTestData();
        manifest->abTestGroupName = group.empty() ? AbTestManifest::kDefaultGroupName : group;
        manifest->abTestData = group.empty() ? Json(nullptr) : data;
    }
    if (_remoteConfig) {
        manifest->remoteConfigData = _remoteConfig->Data();
        manifest->remoteConfigVersion = _remoteConfig->Version();
    }
    return manifest;
}

std::shared_ptr<AbTestManifest> AbTestManifest::FromJson(const Json& json) {
    if (!json.is_object()) throw DataError("A stored manifest is not an object");
    auto manifest = CreateDefault();
    manifest->eTag = OptionalText(json, "ETag");
    manifest->remoteConfigVersion = OptionalText(json, "RemoteConfigVersion");
    manifest->remoteConfigData = ObjectOrNull(json, "RemoteConfigData");
    manifest->abTestGroupName = OptionalText(json, "AbTestGroupName").value_or(kDefaultGroupName);
    manifest->abTestData = ObjectOrNull(json, "AbTestData");
    return manifest;
}

Json AbTestManifest::ToJson() const {
    // Unset texts are written as null rather than left out, and FromJson reads null back as unset.
    return {{"ETag", TextOrNull(eTag)},
            {"RemoteConfigVersion", TextOrNull(remoteConfigVersion)},
            {"RemoteConfigData", remoteConfigData},
            {"AbTestGroupName", abTestGroupName},
            {"AbTestData", abTestData}};
}

// A config of version "7" gives "7_default"; without a config the alias is the default group's
// name.
std::string AbTestManifest::RemoteConfigAlias() const {
    return remoteConfigData.is_null() ? std::string(kDefaultGroupName) : remoteConfigVersion.value_or("") + "_default";
}

void AbTestManifest::PopulateTestsData(const AbTestDataMap& testsData) const {
    for (const auto& [type, record] : testsData) {
        if (!record) continue;
        // The remote config goes in first and the group's data second, so a value found in both
        // ends up as the group's.
        if (remoteConfigData.is_object()) AbTestServiceUtils::FillRecord(remoteConfigData, *record);
        if (abTestData.is_object()) AbTestServiceUtils::FillRecord(abTestData, *record);
    }
}

bool AbTestManifest::operator==(const AbTestManifest& other) const {
    // Every stored field counts, the ETag included: the same data under another ETag is not equal.
    return ToJson() == other.ToJson();
}

// Null means that nothing is stored. Stored data that cannot be read gives the default manifest
// instead of an exception.
std::shared_ptr<IAbTestManifestInfo> AbTestServiceData::GetManifestInfo() const {
    if (_manifestData.is_null()) return nullptr;
    try {
        return AbTestManifest::FromJson(_manifestData);
    } catch (const DataError&) {
        return AbTestManifest::CreateDefault();
    }
}

Json AbTestServiceData::ToJson() const {
    return {{"ManifestVersion", _manifestVersion}, {"ManifestData", _manifestData}};
}

std::shared_ptr<AbTestServiceData> AbTestServiceData::FromJson(const Json& json) {
    if (!json.is_object()) throw DataError("The A/B service's data is not an object");
    auto data = std::make_shared<AbTestServiceData>();
    data->_manifestVersion = OptionalText(json, "ManifestVersion").value_or("");
    // Only the outer shape is checked here; the manifest's own fields are checked when
    // GetManifestInfo reads them.
    data->_manifestData = ObjectOrNull(json, "ManifestData");
    return data;
}

namespace AbTestServiceUtils {

// Works byte by byte and keeps the length: "my game.v2" becomes "my_game_v2", and a letter that
// takes two bytes in UTF-8 becomes two underscores.
std::string FormatProjectName(const std::string& name) {
    std::string formatted = name;
    for (char& c : formatted) {
        const bool isAllowed =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!isAllowed) c = '_';
    }
    return formatted;
}

// A name is valid if formatting leaves it as it was. Formatting changes no letter's case, so
// ignoring case lets nothing more through.
bool IsValidProjectName(const std::string& name) {
    return strings::EqualsIgnoreCase(name, FormatProjectName(name));
}

// Goes through the record's members, not the JSON's keys, so keys without a member, such as
// "distributionPercent" in a group, are passed over. Members without a key keep their value.
void FillRecord(const Json& json, IAbTestData& record) {
    const TypeInfo& type = DynamicTypeOf(record);
    // The cast to void* yields the address of the whole object. That can differ from the address
    // of its IAbTestData part, which GameTestData inherits virtually, and the members are reached
    // from the whole object.
    void* object = dynamic_cast<void*>(&record);
    for (const MemberInfo& member : type.members) {
        if (member.isStatic || !member.IsWritable()) continue;
        const Json* property = MatchingProperty(json, member.name);
        if (!property) continue;
        // One bad value of a manifest from outside must not cost the others. A property's setter may refuse a value
        // that reads well; it keeps what it had then.
        try {
            member.Edit(object, [&](void* value) {
                const ValueType& valueType = member.valueType();
                // Reading may fail after part of the value has been written, so the old value is
                // saved as JSON and read back on failure.
                Json before;
                WriteValue(before, valueType, value);
                try {
                    ReadValue(*property, valueType, value, {.lenient = true});
                } catch (const std::exception&) {
                    ReadValue(before, valueType, value, {.lenient = true});
                    // Thrown on so that the outer catch logs the member; the loop then goes on
                    // with the next one.
                    throw;
                }
            });
        } catch (const std::exception& error) {
            Log::Warning("The A/B value \"{}\" of {} is ignored: {}", member.name, type.name, error.what());
        }
    }
}

// Takes the record's dynamic type and whole-object address, as FillRecord does, so the derived
// record's members are written through the base reference.
Json RecordToJson(const IAbTestData& record) {
    Json json = Json::object();
    WriteObject(json, DynamicTypeOf(record), dynamic_cast<const void*>(&record));
    return json;
}

} // namespace AbTestServiceUtils
} // namespace yard
