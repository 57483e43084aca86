#pragma once

#include <string>
#include <string_view>

#include "ads_analytics/ab_tests/AbTestManifest.h"
#include "ads_analytics/ab_tests/ApiClient.h"
#include "engine/reflect/Serializer.h"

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

/// Bytes from the server give a manifest or nothing, never an error; the manifest and the service's data keep what
/// they hold across a store and a load.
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
    } catch (const DataError&) {
    }
    return {};
}

} // namespace yard::fuzz
