#pragma once

#include <optional>

#include "engine/core/Json.h"
#include "framework/abstraction/IAbTestService.h"
#include "framework/abstraction/IEventLogger.h"

namespace yard {

class IEventLogger;

enum class AbTestManifestErrorStatus { None = 0, NoInternet = 1, TimedOut = 2, Corrupted = 3 };

/// The block of a server manifest that every player gets.
class RemoteConfigModel final : public IRemoteConfigModel {
public:
    std::string Version() const override { return _version; }
    void SetVersion(std::string version) override { _version = std::move(version); }
    const Json& Data() const override { return _data; }
    void SetData(const Json& data) override { _data = data; }

private:
    std::string _version;
    Json _data;
};

/// The test block of a server manifest: who takes part, and the groups with their weights and values.
class AbTestDataModel final : public IAbTestDataModel {
public:
    int Percent() const override { return _percent; }
    void SetPercent(int percent) override { _percent = percent; }
    const Json& Data() const override { return _data; }
    void SetData(const Json& data) override { _data = data; }
    /// Draws whether the player takes part and then a group by weight; an empty name for no group.
    std::pair<std::string, Json> GetRandomTestData() const override;
    /// A group's "distributionPercent"; 0 when it has none.
    static int GetTestGroupPercent(const std::string& groupName, const Json& group);

private:
    int _percent = 0;
    Json _data;
};

class AbTestManifest;

/// A manifest as the server sends it: {"config": {"Version", "Data"}, "ab_test": {"percent", "data"}}.
class AbTestManifestModel final : public IAbTestManifestModel {
public:
    /// Throws DataError when a block has the wrong shape.
    static std::shared_ptr<AbTestManifestModel> FromJson(const Json& json);
    Json ToJson() const;

    std::shared_ptr<IAbTestDataModel> AbTest() const override { return _abTest; }
    /// Takes only the classes of this file; anything else leaves none.
    void SetAbTest(std::shared_ptr<IAbTestDataModel> abTest) override;
    std::shared_ptr<IRemoteConfigModel> RemoteConfig() const override { return _remoteConfig; }
    void SetRemoteConfig(std::shared_ptr<IRemoteConfigModel> remoteConfig) override;

    /// The manifest that a device keeps, with its group drawn now.
    std::shared_ptr<AbTestManifest> ToManifest() const;

private:
    std::shared_ptr<AbTestDataModel> _abTest;
    std::shared_ptr<RemoteConfigModel> _remoteConfig;
};

/// This run's working manifest, as the A/B service uses it.
class IAbTestManifest {
public:
    virtual ~IAbTestManifest() = default;
    /// The configuration's version followed by "_default", or "hardcoded" without configuration.
    virtual std::string RemoteConfigAlias() const = 0;
    /// Fills each record with the configuration and then with the group's values, which win. A value that does not
    /// fit its member is logged and skipped, and the member keeps what it had.
    virtual void PopulateTestsData(const AbTestDataMap& testsData) const = 0;
};

/// The manifest that the device keeps: the remote configuration and the group that the player joined once.
class AbTestManifest final : public IAbTestManifest, public IAbTestManifestInfo {
public:
    static constexpr const char* kVersion = "2.0";
    static constexpr const char* kMainDataKey = "main";
    static constexpr const char* kDefaultGroupName = "hardcoded";

    std::optional<std::string> eTag;
    std::optional<std::string> remoteConfigVersion;
    Json remoteConfigData;
    std::string abTestGroupName = kDefaultGroupName;
    Json abTestData;

    static std::shared_ptr<AbTestManifest> CreateDefault() { return std::make_shared<AbTestManifest>(); }
    /// Throws DataError when the object has the wrong shape.
    static std::shared_ptr<AbTestManifest> FromJson(const Json& json);
    Json ToJson() const;

    std::string RemoteConfigAlias() const override;
    void PopulateTestsData(const AbTestDataMap& testsData) const override;
    bool operator==(const AbTestManifest& other) const;

    std::string AbTestGroupName() const override { return abTestGroupName; }
    void SetAbTestGroupName(std::string groupName) override { abTestGroupName = std::move(groupName); }
    std::string ETag() const override { return eTag.value_or(""); }
    void SetETag(std::string tag) override { eTag = std::move(tag); }
};

/// What the service keeps between runs: the working manifest and the version of its format.
class AbTestServiceData final : public IAbTestServiceData {
public:
    std::string ManifestVersion() const override { return _manifestVersion; }
    void SetManifestVersion(std::string version) override { _manifestVersion = std::move(version); }
    const Json& ManifestData() const override { return _manifestData; }
    void SetManifestData(const Json& data) override { _manifestData = data; }
    bool IsModified() const override { return _isModified; }
    void SetModified() override { _isModified = true; }
    std::shared_ptr<IAbTestManifestInfo> GetManifestInfo() const override;

    Json ToJson() const;
    /// Throws DataError when the object has the wrong shape.
    static std::shared_ptr<AbTestServiceData> FromJson(const Json& json);

private:
    std::string _manifestVersion;
    Json _manifestData;
    bool _isModified = false;
};

namespace AbTestServiceUtils {

/// Replaces every character but letters, digits, "_" and "-" with "_".
std::string FormatProjectName(const std::string& name);
bool IsValidProjectName(const std::string& name);
/// Reads an object's members into a record by their registered names, exactly or else ignoring case. Lists and maps
/// are replaced. A value that does not fit is logged and leaves its member as it was.
void FillRecord(const Json& json, IAbTestData& record);
/// The record's members as one JSON object.
Json RecordToJson(const IAbTestData& record);

} // namespace AbTestServiceUtils

} // namespace yard
