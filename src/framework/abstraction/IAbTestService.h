#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/JsonFwd.h"
#include "engine/core/OrderedMap.h"
#include "framework/abstraction/IAbTestData.h"
#include "framework/ioc/TypeId.h"

// The A/B-test service and its manifests. A JSON block that is absent is null; a text that is absent is empty.
namespace yard {

/// The test block of a manifest: one JSON member per group.
class IAbTestDataModel {
public:
    virtual ~IAbTestDataModel() = default;

    /// The share of players who take part.
    virtual int Percent() const = 0;
    virtual void SetPercent(int percent) = 0;
    virtual const Json& Data() const = 0;
    virtual void SetData(const Json& data) = 0;
    /// Draws a group: its name and its data.
    virtual std::pair<std::string, Json> GetRandomTestData() const = 0;
};

/// The block of a manifest that applies to every player.
class IRemoteConfigModel {
public:
    virtual ~IRemoteConfigModel() = default;

    virtual std::string Version() const = 0;
    virtual void SetVersion(std::string version) = 0;
    virtual const Json& Data() const = 0;
    virtual void SetData(const Json& data) = 0;
};

/// A manifest as the server sends it. Either block may be null.
class IAbTestManifestModel {
public:
    virtual ~IAbTestManifestModel() = default;

    virtual std::shared_ptr<IAbTestDataModel> AbTest() const = 0;
    virtual void SetAbTest(std::shared_ptr<IAbTestDataModel> abTest) = 0;
    virtual std::shared_ptr<IRemoteConfigModel> RemoteConfig() const = 0;
    virtual void SetRemoteConfig(std::shared_ptr<IRemoteConfigModel> remoteConfig) = 0;
};

class IAbTestManifestInfo {
public:
    virtual ~IAbTestManifestInfo() = default;

    virtual std::string AbTestGroupName() const = 0;
    virtual void SetAbTestGroupName(std::string groupName) = 0;
    virtual std::string ETag() const = 0;
    virtual void SetETag(std::string eTag) = 0;
};

/// What the service keeps between runs.
class IAbTestServiceData {
public:
    virtual ~IAbTestServiceData() = default;

    virtual std::string ManifestVersion() const = 0;
    virtual void SetManifestVersion(std::string version) = 0;
    virtual const Json& ManifestData() const = 0;
    virtual void SetManifestData(const Json& data) = 0;
    virtual bool IsModified() const = 0;
    virtual void SetModified() = 0;
    /// Null while no manifest is stored.
    virtual std::shared_ptr<IAbTestManifestInfo> GetManifestInfo() const = 0;
};

/// The registered records by their own classes, in order of registration.
using AbTestDataMap = OrderedMap<TypeId, std::shared_ptr<IAbTestData>>;

/// Fills the registered records from the remote manifest.
class IAbTestService {
public:
    virtual ~IAbTestService() = default;

    virtual bool IsReady() const = 0;
    virtual std::shared_ptr<AbTestDataMap> TestsData() const = 0;
    virtual void SetTestsData(std::shared_ptr<AbTestDataMap> testsData) = 0;
    virtual bool ShouldUseTestUrl() const = 0;
    virtual void SetShouldUseTestUrl(bool shouldUse) = 0;
    virtual std::shared_ptr<IAbTestManifestModel> RemoteManifestModel() const = 0;
    virtual std::string GetDefaultGroupName() const = 0;
    virtual std::string CurrentGroupName() const = 0;

    /// The first record of this class or a subclass. Throws InvalidOperationError before the service is ready and
    /// KeyNotFoundError when there is no such record.
    virtual std::shared_ptr<IAbTestData> GetTestData(TypeId type) = 0;
    template <class T>
    std::shared_ptr<T> GetTestData() {
        return std::dynamic_pointer_cast<T>(GetTestData(TypeIdOf<T>()));
    }

    virtual std::shared_ptr<IAbTestServiceData> LoadServiceData() = 0;
    /// Replaces the working manifest by hand.
    virtual void SetManifest(const std::shared_ptr<IAbTestManifestModel>& model, const std::string& groupName,
                             const Json& groupData, const std::string& eTag) = 0;
    virtual void ResetAbTestData() = 0;
};

} // namespace yard
