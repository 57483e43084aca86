/*
 * Brings the player's stored manifest up to date with the server's and reports joins, exits and
 * configuration changes to analytics. Request runs the whole sequence: it reads the stored
 * manifest, downloads through the subclass, merges, and marks the service data for its caller to
 * save. A group is taken over once, at the first join; later answers renew the remote
 * configuration and can only end the membership. WebApiClient downloads over HTTP with a tag, and
 * TestApiClient reads a text resource. A failed download still yields a manifest, either the
 * stored one or the default.
 */
#include "ads_analytics/ab_tests/ApiClient.h"

#include "ads_analytics/ab_tests/AbTestService.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/async/Wait.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Serializer.h"
#include "framework/abstraction/IEventLogger.h"
#include "framework/helpers/Errors.h"
#include "framework/init_queue/PlatformInfo.h"
#include "framework/logging/CustomDebug.h"
#include "framework/state/DataStateService.h"
#include "platform/http/EngineHttpClient.h"
#include "platform/http/HttpExtensions.h"
#include "platform/http/HttpPolicies.h"
#include "platform/native/Reachability.h"

namespace yard {
namespace {

constexpr float kTestDelaySeconds = 1;

std::string StatusDescription(AbTestManifestErrorStatus status) {
    switch (status) {
        case AbTestManifestErrorStatus::None: return "";
        case AbTestManifestErrorStatus::NoInternet: return ApiClient::kNoInternetDescription;
        case AbTestManifestErrorStatus::TimedOut: return ApiClient::kTimeoutDescription;
        case AbTestManifestErrorStatus::Corrupted: return ApiClient::kCorruptedDescription;
    }
    return "";
}

bool IsNetworkReachable() {
    return ReachabilityHandler::Instance().NetworkStatus() != NetworkStatus::NotReachable;
}

// The group names in the server's latest model. The list is empty when there is no test block, and
// MergeManifests then takes a joined group as ended.
std::vector<std::string> GroupNames(const std::shared_ptr<AbTestManifestModel>& model) {
    std::vector<std::string> names;
    if (!model || !model->AbTest() || !model->AbTest()->Data().is_object()) return names;
    for (const auto& [name, group] : model->AbTest()->Data().items()) names.push_back(name);
    return names;
}

} // namespace

ApiClient::ApiClient(std::shared_ptr<IEventLogger> eventLogger) : _eventLogger(std::move(eventLogger)) {}

Task<std::shared_ptr<IAbTestManifest>> ApiClient::RequestAbTestManifestAsync(std::shared_ptr<IAbTestServiceData> data,
                                                                             CancellationToken token) {
    // The coroutine holds the client by a raw pointer, so the client must outlive the task.
    // AbTestService keeps it in a member for that.
    return Request(this, std::move(data), std::move(token));
}

std::shared_ptr<AbTestManifest> ApiClient::CreateManifestFromJson(const std::string& text) {
    // Cleared first, so that after a failed parse no model of an earlier answer remains.
    _remoteManifestModel = nullptr;
    Json json;
    try {
        ParseJson(json, text, "manifest");
        // Valid JSON of the wrong shape is no manifest either.
        _remoteManifestModel = AbTestManifestModel::FromJson(json);
    } catch (const DataError& error) {
        CustomDebug::LogError(std::string("[ABTest] An error has occured while parsing ABTest manifest: ") +
                              error.what());
        return nullptr;
    }
    // ToManifest draws a group each time, but MergeManifests uses the draw only for a player
    // without a working manifest.
    return _remoteManifestModel ? _remoteManifestModel->ToManifest() : nullptr;
}

// Null and unreadable data mean different things. Null gives no manifest, so the player counts as
// new and may be drawn into a group. Unreadable data gives the default manifest, which counts as
// an existing one: no join is sent and no group is drawn.
std::shared_ptr<AbTestManifest> ApiClient::ReadStoredManifest(const Json& json) {
    if (json.is_null()) return nullptr;
    try {
        return AbTestManifest::FromJson(json);
    } catch (const std::exception& error) {
        Log::Error("Failed to parse AB Test manifest. Return default manifest. {}", error.what());
        return AbTestManifest::CreateDefault();
    }
}

Task<std::shared_ptr<IAbTestManifest>> ApiClient::Request(ApiClient* self, std::shared_ptr<IAbTestServiceData> data,
                                                          CancellationToken token) {
    // A manifest stored in another format is dropped, which makes the player new again: the tag is
    // lost and the next server manifest brings a fresh draw.
    if (!strings::EqualsIgnoreCase(data->ManifestVersion(), AbTestManifest::kVersion)) {
        data->SetManifestVersion("");
        data->SetManifestData(nullptr);
        data->SetModified();
    }
    std::shared_ptr<AbTestManifest> working = ReadStoredManifest(data->ManifestData());
    // The tag lets the server answer 304 instead of sending the same manifest again. It exists
    // only along with a stored manifest.
    const std::optional<std::string> tag = working ? working->eTag : std::nullopt;

    Download download{.responseCode = 200};
    auto status = AbTestManifestErrorStatus::None;
    try {
        // A 200 whose text is no manifest keeps the status None: the server answered, there is just nothing to merge.
        download = co_await self->DownloadManifestAsync(tag, token);
    } catch (const CancelledError&) {
        // This code is neither 200 nor 304, so the check below picks the error status and the kept
        // server manifest is left alone.
        download = {.responseCode = -1};
        Log::Warning("Failed to request AB Test manifest due to timeout. Return default manifest.");
    } catch (const std::exception& error) {
        // The code 200 keeps the check below from replacing Corrupted with a network status. An
        // unsupported store, for which ManifestUrl throws, ends here too.
        download = {.responseCode = 200};
        status = AbTestManifestErrorStatus::Corrupted;
        Log::Error("Failed to parse AB Test manifest. Return default manifest. {}", error.what());
    }
    if (download.responseCode != 200) {
        // Every code but 200 comes here, 304 and server errors included. The status is used only
        // for the join event of a player without a manifest, so a 304 for a returning player
        // reports nothing.
        status = IsNetworkReachable() ? AbTestManifestErrorStatus::TimedOut : AbTestManifestErrorStatus::NoInternet;
    }

    // Must come before the test for a new player. When the merge creates the working manifest it
    // sends the join itself, and the branch below would send a second one.
    const bool changed = self->MergeManifests(working, download.manifest, download.responseCode, download.eTag);
    const bool isNew = !working;
    if (isNew) {
        working = AbTestManifest::CreateDefault();
        self->SendJoin(*working, status);
    }
    if (isNew || changed) {
        // The version goes in with the manifest; without it the next request would drop the
        // manifest as one of another format.
        data->SetManifestVersion(AbTestManifest::kVersion);
        data->SetManifestData(working->ToJson());
        data->SetModified();
    }

    IDataStateService& states = DataStateService::Instance();
    if (download.responseCode == 200) {
        // What the server answered last replaces what was kept, also when it was no manifest at all.
        const auto& model = self->_remoteManifestModel;
        states.Set<std::string>(kStorageKey, model ? model->ToJson().dump() : std::string(), true);
    } else if (download.responseCode == 304) {
        // A 304 brings no manifest, so the server's model is restored from the text that the last
        // 200 left. If that is unreadable, the working manifest is still good and the request goes
        // on.
        const std::string stored = states.Get<std::string>(kStorageKey, "");
        if (!stored.empty()) {
            try {
                self->_remoteManifestModel = AbTestManifestModel::FromJson(Json::parse(stored));
            } catch (const std::exception& error) {
                Log::Warning("The stored A/B manifest is unreadable and is ignored: {}", error.what());
            }
        }
    }
    self->_localManifestGroup = working->abTestGroupName;
    co_return working;
}

// Returns whether the working manifest changed and has to be saved. It may also replace the
// caller's pointer, for a first join or for a group that has ended.
bool ApiClient::MergeManifests(std::shared_ptr<AbTestManifest>& working, const std::shared_ptr<AbTestManifest>& server,
                               int responseCode, const std::optional<std::string>& serverTag) {
    if (!server || responseCode != 200) return false;
    if (!working) {
        // The first server manifest is copied whole, with the group drawn for it. This is the only
        // place where a drawn group enters the working manifest.
        working = std::make_shared<AbTestManifest>(*server);
        working->eTag = serverTag;
        SendJoin(*working, AbTestManifestErrorStatus::None);
        return true;
    }
    if (working->abTestGroupName != AbTestManifest::kDefaultGroupName) {
        const auto groups = GroupNames(_remoteManifestModel);
        // A player in "B" leaves when the server now lists only "A" and "C". The default manifest
        // that follows has the default group, so later merges skip this check and draw no new
        // group.
        if (std::ranges::find(groups, working->abTestGroupName) == groups.end()) {
            working = AbTestManifest::CreateDefault();
            SendEvent("ab_test_exit", {});
        }
    }
    // Read before the version is overwritten below. After an exit it is empty, so a server
    // manifest with a version also raises "config_change", even if the player had that version
    // before.
    const std::optional<std::string> versionBefore = working->remoteConfigVersion;
    // Only the configuration is renewed. The group's values stay as they were at the join, even if
    // the server has changed them since.
    working->remoteConfigData = server->remoteConfigData;
    working->remoteConfigVersion = server->remoteConfigVersion;
    working->eTag = serverTag;
    if (working->remoteConfigVersion != versionBefore) {
        SendEvent("config_change", {{"version", working->RemoteConfigAlias()}});
    }
    return true;
}

void ApiClient::SendJoin(const AbTestManifest& manifest, AbTestManifestErrorStatus status) {
    // A player without group data is reported under the configuration: version "7" gives the group
    // "7_default" and af_param_hc "0". After an error the manifest's own group name is sent,
    // "hardcoded" for the default manifest, with af_param_hc "1".
    const bool isNone = status == AbTestManifestErrorStatus::None;
    const std::string group =
        isNone && manifest.abTestData.is_null() ? manifest.RemoteConfigAlias() : manifest.abTestGroupName;
    SendEvent("ab_test_join", {{"af_param_test", ""},
                               {"af_param_group", group},
                               {"af_param_hc", isNone ? "0" : "1"},
                               {"af_error_description", StatusDescription(status)}});
}

void ApiClient::SendEvent(const std::string& name, const EventParameters& parameters) {
    if (_eventLogger) _eventLogger->SendEvent(name, parameters);
}

WebApiClient::WebApiClient(std::shared_ptr<IEventLogger> eventLogger, const std::string& endpoint,
                           std::string projectName)
    : ApiClient(std::move(eventLogger)),
      _client(std::make_unique<EngineHttpClient>(endpoint)),
      _projectName(std::move(projectName)) {}

WebApiClient::~WebApiClient() = default;

std::string WebApiClient::ManifestUrl() const {
    std::string store;
    switch (PlatformInfo::AndroidTarget()) {
        case AndroidTarget::GooglePlay: store = "android"; break;
        case AndroidTarget::Amazon: store = "amazon"; break;
        case AndroidTarget::Huawei: store = "huawei"; break;
        default: throw NotSupportedError("This store has no A/B manifests");
    }
    // This instance is not the one that the queue starts, but the switch is read from stored
    // state, which both share.
    const std::string prefix =
        AbTestService::Instance().ShouldUseTestUrl() ? std::string("/") + kTestPrefix + "/" : "/";
    // On Google Play the project "My_Game_" gives "/android/My_Game_.json"; with the test switch
    // on, the test prefix comes in front of the store.
    return prefix + store + "/" + _projectName + ".json";
}

Task<ApiClient::Download> WebApiClient::DownloadManifestAsync(std::optional<std::string> eTag,
                                                              CancellationToken token) {
    return Fetch(this, std::move(eTag), std::move(token));
}

Task<ApiClient::Download> WebApiClient::Fetch(WebApiClient* self, std::optional<std::string> eTag,
                                              CancellationToken token) {
    // The address is built before the endpoint is checked, so an unsupported store throws even
    // when no host is set.
    auto request = HttpGetRequestExtensions::IfNonMatch(self->_client->Get(self->ManifestUrl()), eTag);
    // With no host set the game opens no connection: the manifest is simply not there, as when offline.
    if (self->_client->Endpoint().empty()) co_return Download{.responseCode = HttpResponseCode::NoAnswer};
    // The token covers the repeats as well, so the start-up timeout limits all attempts together.
    const auto response = co_await UniformRepeaterExtensions::AddUniformRepeater(request)->SendAsync(token);
    Download download{.responseCode = response->ResponseCode(), .eTag = response->ETag()};
    // A body that is no manifest leaves the manifest null but the code at 200, and Request then
    // clears the kept server manifest.
    if (download.responseCode == 200) download.manifest = self->CreateManifestFromJson(response->Body().value_or(""));
    co_return download;
}

TestApiClient::TestApiClient(std::shared_ptr<IEventLogger> eventLogger, std::string path)
    : ApiClient(std::move(eventLogger)), _path(std::move(path)) {}

// The tag is ignored, so this client does not answer 304, and its downloads carry no tag to store.
Task<ApiClient::Download> TestApiClient::DownloadManifestAsync(std::optional<std::string>, CancellationToken token) {
    return Load(this, std::move(token));
}

Task<ApiClient::Download> TestApiClient::Load(TestApiClient* self, CancellationToken token) {
    // The wait counts towards the start-up timeout and throws if that runs out first.
    co_await Wait::RealSeconds(kTestDelaySeconds, token);
    const auto resource = Resources::Find<TextAsset>(self->_path);
    if (!resource) co_return Download{.responseCode = 400};
    auto manifest = self->CreateManifestFromJson(resource->text);
    // Unlike the web client, text that does not parse gives 400 here. Request then reports a
    // network status to a new player and leaves the kept server manifest in place.
    co_return Download{.responseCode = manifest ? 200 : 400, .manifest = manifest};
}

} // namespace yard
