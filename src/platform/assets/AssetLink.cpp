/*
 * Resolves a link to a path, tells from the folder in that path whether it is a resource or a
 * streaming asset, and loads it accordingly. A resource ends up in _loadedAsset and a streaming
 * asset in _loadedUrlLoader; either one makes the link loaded. The getters all go through Load or
 * LoadAsync and then hand out the matching slot, which is empty after a failure.
 */
#include "platform/assets/AssetLink.h"

#include "engine/assets/Resources.h"
#include "engine/async/Wait.h"
#include "engine/net/UrlLoader.h"
#include "framework/logging/CustomDebug.h"
#include "platform/assets/GUIDMapper.h"
#include "platform/device/PathUtils.h"

namespace yard {
namespace {

// Cuts after the first occurrence: "Assets/Resources/Sounds/boom.ogg" with "Resources/" gives
// "Sounds/boom.ogg".
std::optional<std::string> PartAfter(const std::string& path, std::string_view folder) {
    const size_t position = path.find(folder);
    if (position == std::string::npos) return std::nullopt;
    return path.substr(position + folder.size());
}

} // namespace

void AssetLink::Describe(TypeBuilder<AssetLink>& type) {
    type.Field("assetGUID", &AssetLink::assetGUID);
    type.Field("fullPath", &AssetLink::_fullPath);
}

const std::string& AssetLink::FullPath() const {
    // Once the path is set, a later change of assetGUID has no effect on it.
    if (!_fullPath) _fullPath = GUIDMapper::GUIDToAssetPath(assetGUID);
    return *_fullPath;
}

std::string AssetLink::Name() const {
    const std::string path = PathUtils::RemovePathExtension(FullPath());
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string AssetLink::ResourcePath() const {
    return PathUtils::RemovePathExtension(PartAfter(FullPath(), RESOURCE_FOLDER).value_or(""));
}

std::string AssetLink::StreamingAssetPath() const {
    const std::optional<std::string> file = PartAfter(FullPath(), STREAMING_ASSETS_FOLDER);
    return file ? PathUtils::GetStreamingAssetsFile(*file) : "";
}

std::string AssetLink::CachedUrlStreamingAssetPath() const {
    const std::string path = StreamingAssetPath();
    // An empty path stays empty, since a prefix would make it look like a real address.
    return path.empty() ? path : PathUtils::AppendWwwJarPrefix(PathUtils::AppendWwwFilePrefix(path));
}

// A path in neither folder loads nothing and logs nothing.
void AssetLink::Load() {
    if (IsLoaded()) return;
    if (IsResource()) {
        LoadResource();
    } else if (IsStreamingAsset()) {
        TakeFinished(std::make_shared<UrlLoader>(CachedUrlStreamingAssetPath()));
    }
}

void AssetLink::LoadAsync(std::function<void()> callback) {
    if (!IsLoaded() && (IsResource() || IsStreamingAsset())) {
        LoadOnLaterFrame(std::move(callback));
    } else if (callback) {
        callback();
    }
}

Task<> AssetLink::LoadOnLaterFrame(std::function<void()> callback) {
    const auto loader = IsResource() ? nullptr : std::make_shared<UrlLoader>(CachedUrlStreamingAssetPath());
    // At least one frame passes even without a loader, so a resource too is loaded later than the
    // call that asked for it.
    do {
        co_await Wait::NextFrame();
    } while (loader && !loader->IsDone());
    loader ? TakeFinished(loader) : LoadResource();
    // The callback runs after a failed load as well, so it must be ready for an empty slot.
    if (callback) callback();
}

void AssetLink::LoadResource() {
    // The extension comes from the full path because ResourcePath has already dropped it.
    const std::string extension = std::filesystem::path(FullPath()).extension().string();
    Guarded([&] { _loadedAsset = LinkedObject::Load(ResourcePath(), extension); });
}

void AssetLink::TakeFinished(std::shared_ptr<UrlLoader> loader) {
    // A failed loader is not kept, so the link stays unloaded and the next Load tries again.
    if (loader->Error().empty()) {
        _loadedUrlLoader = std::move(loader);
    } else {
        CustomDebug::Log("AssetLink Error WWW :: " + loader->Error());
    }
}

bool AssetLink::Unload() {
    // This has to be worked out before the slots are cleared.
    const bool releasesSomething = _loadedAsset.asset || _loadedUrlLoader;
    _loadedAsset = {};
    _loadedUrlLoader.reset();
    return releasesSomething;
}

LinkedObject AssetLink::GetAsset() {
    Load();
    return _loadedAsset;
}

std::shared_ptr<UrlLoader> AssetLink::GetUrlLoader() {
    Load();
    return _loadedUrlLoader;
}

void AssetLink::GetAssetAsync(std::function<void(LinkedObject)> callback) {
    // The callback may run frames later and reads the slot through this, so the link must outlive
    // the load.
    LoadAsync([this, callback] {
        if (callback) callback(_loadedAsset);
    });
}

void AssetLink::GetInstanceAsync(std::function<void(LinkedObject)> callback) {
    GetAssetAsync([callback](const LinkedObject& original) {
        if (callback) callback(original.NewInstance());
    });
}

void AssetLink::GetUrlLoaderAsync(std::function<void(std::shared_ptr<UrlLoader>)> callback) {
    LoadAsync([this, callback] {
        if (callback) callback(_loadedUrlLoader);
    });
}

} // namespace yard
