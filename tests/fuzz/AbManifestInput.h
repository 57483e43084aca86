#pragma once

#include <string>
#include <string_view>

#include "ads_analytics/ab_tests/AbTestManifest.h"
#include "ads_analytics/ab_tests/ApiClient.h"
#include "ads_analytics/reporting/AdRevenueTracker.h"
#include "engine/reflect/Serializer.h"
#include "framework/abstraction/AbTestRecords.h"
#include "framework/ioc/TypeId.h"
#include "platform/device/InAppUpdateAbTestData.h"

namespace yard::fuzz {

/// Reaches the client's parsing of a downloaded manifest without a network.
class ManifestParser final : public ApiClient {
public:
    ManifestParser() : ApiClient(nullptr) {}
    using ApiClient::CreateManifestFromJson;

protected:
    Task<Download> DownloadManifestAsync(std::optional<std::string>, CancellationToken) override {
        throw std::logic_error("not used");
    }
};

/// The records that the service modules fill from a manifest.
inline AbTestDataMap ServiceRecords() {
    AbTestDataMap records;
    const auto add = [&]<class Record>(std::shared_ptr<Record> record) { records.Set(TypeIdOf<Record>(), record); };
    add(std::make_shared<RemoteAvailabilityAbTestData>());
    add(std::make_shared<SamplingAbTestData>());
    add(std::make_shared<ModulesSamplingAbTestData>());
    add(std::make_shared<AbTestPopupData>());
    add(std::make_shared<AdRevenueAbTestData>());
    add(std::make_shared<InAppUpdateAbTestData>());
    return records;
}

/// A manifest's values go into the records without an error, and giving them again changes nothing.
inline std::string CheckPopulating(const AbTestManifest& manifest) {
    const AbTestDataMap records = ServiceRecords();
    try {
        manifest.PopulateTestsData(records);
        Json once = Json::array();
        for (const auto& [type, record] : records) once.push_back(AbTestServiceUtils::RecordToJson(*record));
        manifest.PopulateTestsData(records);
        Json twice = Json::array();
        for (const auto& [type, record] : records) twice.push_back(AbTestServiceUtils::RecordToJson(*record));
        if (once != twice) return "a manifest fills the records differently the second time";
    } catch (const std::exception& error) {
        return std::string("filling the records from a manifest throws: ") + error.what();
    }
    return {};
}

/// Bytes from the server give a manifest or nothing, never an error; the manifest and the service's data keep what
/// they hold across a store and a load, and the manifest fills the records soundly.
inline std::string CheckAbManifest(std::string_view bytes) {
    ManifestParser parser;
    std::shared_ptr<AbTestManifest> manifest;
    try {
        manifest = parser.CreateManifestFromJson(std::string(bytes));
    } catch (const std::exception& error) {
        return std::string("a downloaded manifest throws: ") + error.what();
    }
    if (manifest) {
        if (!(*AbTestManifest::FromJson(manifest->ToJson()) == *manifest)) return "a stored manifest reads differently";
        if (std::string fault = CheckPopulating(*manifest); !fault.empty()) return fault;
        const auto model = parser.RemoteManifestModel();
        if (!model) return "a manifest without its model";
        if (AbTestManifestModel::FromJson(model->ToJson())->ToJson() != model->ToJson()) {
            return "a stored manifest model reads differently";
        }
    }

    Json json;
    try {
        ParseJson(json, bytes);
    } catch (const DataError&) {
        return {};
    }
    try {
        const auto data = AbTestServiceData::FromJson(json);
        if (AbTestServiceData::FromJson(data->ToJson())->ToJson() != data->ToJson()) {
            return "the service's data reads differently";
        }
        if (const auto info = data->GetManifestInfo()) info->AbTestGroupName();
    } catch (const DataError&) {
    }
    try {
        const auto stored = AbTestManifest::FromJson(json);
        if (!(*AbTestManifest::FromJson(stored->ToJson()) == *stored)) return "a stored manifest reads differently";
        if (std::string fault = CheckPopulating(*stored); !fault.empty()) return fault;
    } catch (const DataError&) {
    }
    return {};
}

} // namespace yard::fuzz
