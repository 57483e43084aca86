/*
 * Stands in for the A/B-test service in the menu's tests: it answers from public fields that a
 * test fills in, and it records the requests made to it. Install registers a new instance and
 * returns it, so the test and the menu share one object, and a field changed by the test shows in
 * the next answer. Requests to set or reset a group are only noted in setCalls and resets; they do
 * not alter the stored or remote data.
 */
#pragma once

#include <map>

#include "engine/core/Json.h"
#include "framework/abstraction/IAbTestService.h"
#include "framework/ioc/Services.h"

namespace yard {

/// An A/B-test service that records what the menu asks of it.
class FakeAbTests final : public IAbTestService {
public:
    // Only the groups carry content. The remote config is null and both setters ignore what they
    // are given.
    struct Manifest final : IAbTestManifestModel {
        struct Groups final : IAbTestDataModel {
            // An object with one member for each group, from its name to its data. The data may be
            // any JSON value, not only an object.
            Json data;
            int Percent() const override { return 100; }
            void SetPercent(int) override {}
            const Json& Data() const override { return data; }
            void SetData(const Json& value) override { data = value; }
            std::pair<std::string, Json> GetRandomTestData() const override { return {}; }
        };
        // Made together with the manifest, so a test can write to groups->data straight away.
        std::shared_ptr<Groups> groups = std::make_shared<Groups>();
        std::shared_ptr<IAbTestDataModel> AbTest() const override { return groups; }
        void SetAbTest(std::shared_ptr<IAbTestDataModel>) override {}
        std::shared_ptr<IRemoteConfigModel> RemoteConfig() const override { return nullptr; }
        void SetRemoteConfig(std::shared_ptr<IRemoteConfigModel>) override {}
    };
    // Both strings start empty; an empty group stands for a stored manifest for which no group was
    // chosen.
    struct Info final : IAbTestManifestInfo {
        std::string group, eTag;
        std::string AbTestGroupName() const override { return group; }
        void SetAbTestGroupName(std::string value) override { group = std::move(value); }
        std::string ETag() const override { return eTag; }
        void SetETag(std::string value) override { eTag = std::move(value); }
    };
    // As created it holds a null manifest and no info, which means that nothing is stored. A test
    // sets both to present an earlier choice.
    struct Stored final : IAbTestServiceData {
        Json manifest;
        std::shared_ptr<Info> info;
        std::string ManifestVersion() const override { return {}; }
        void SetManifestVersion(std::string) override {}
        const Json& ManifestData() const override { return manifest; }
        void SetManifestData(const Json& data) override { manifest = data; }
        bool IsModified() const override { return false; }
        void SetModified() override {}
        std::shared_ptr<IAbTestManifestInfo> GetManifestInfo() const override { return info; }
    };
    // One call of SetManifest. Of the manifest it keeps only whether one was given, since a null
    // manifest is how the default group is sent.
    struct SetCall {
        bool withManifest;
        std::string group;
        Json data;
        std::string eTag;
    };

    // Ready from the start; a test of waiting sets this to false before it adds the widget.
    bool ready = true;
    bool useTestUrl = false;
    // Null until a test supplies a manifest.
    std::shared_ptr<Manifest> remote;
    std::shared_ptr<Stored> stored = std::make_shared<Stored>();
    std::vector<SetCall> setCalls;
    int resets = 0;
    /// What GetTestData answers, by the record's own class.
    std::map<TypeId, std::shared_ptr<IAbTestData>> testData;

    // Returns the very record that GetTestData will hand out, so a test can go on changing it. A
    // second call for the same class replaces the first record.
    template <class T>
    std::shared_ptr<T> Provide() {
        auto record = std::make_shared<T>();
        testData[TypeIdOf<T>()] = record;
        return record;
    }

    static void Describe(TypeBuilder<FakeAbTests>&) {}

    bool IsReady() const override { return ready; }
    std::shared_ptr<AbTestDataMap> TestsData() const override { return nullptr; }
    void SetTestsData(std::shared_ptr<AbTestDataMap>) override {}
    bool ShouldUseTestUrl() const override { return useTestUrl; }
    void SetShouldUseTestUrl(bool shouldUse) override { useTestUrl = shouldUse; }
    std::shared_ptr<IAbTestManifestModel> RemoteManifestModel() const override { return remote; }
    std::string GetDefaultGroupName() const override { return "hardcoded"; }
    std::string CurrentGroupName() const override { return {}; }
    // Looks for exactly the class asked for, so a record provided under a derived class is not
    // found through its base. Without a record the answer is null.
    std::shared_ptr<IAbTestData> GetTestData(TypeId type) override {
        const auto found = testData.find(type);
        return found == testData.end() ? nullptr : found->second;
    }
    // Gives the same object at every load, so changes made to it by either side are still there
    // the next time.
    std::shared_ptr<IAbTestServiceData> LoadServiceData() override { return stored; }
    void SetManifest(const std::shared_ptr<IAbTestManifestModel>& model, const std::string& groupName,
                     const Json& groupData, const std::string& eTag) override {
        setCalls.push_back({model != nullptr, groupName, groupData, eTag});
    }
    void ResetAbTestData() override { ++resets; }

    /// Makes it the one that the menu finds.
    static std::shared_ptr<FakeAbTests> Install() {
        // Each call makes a fresh fake with no records or calls. Install it before building
        // whatever looks the service up.
        auto service = std::make_shared<FakeAbTests>();
        Services::CreateServiceSingleton<IAbTestService, FakeAbTests>(service);
        return service;
    }
};

} // namespace yard
