#pragma once

#include <functional>
#include <optional>

#include "engine/async/Task.h"
#include "engine/reflect/TypeInfo.h"
#include "platform/assets/LinkedObject.h"

namespace yard {

class UrlLoader;

namespace links {

/// Content that is loaded on demand and can be let go of again.
class Asset : public IDisposable, public Object {
public:
    void Dispose() override { Unload(); }
    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    /// Always calls back, if there is a callback: at once when there is nothing to load.
    virtual void LoadAsync(std::function<void()> callback) = 0;
    /// Tells whether something was released.
    virtual bool Unload() = 0;
    /// Users share one link.
    virtual Asset& Copy() { return *this; }
};

} // namespace links

/// Names a file of the game by its GUID or by a path such as "Assets/Resources/Sounds/boom.ogg" or
/// "Assets/StreamingAssets/music/theme.ogg". A resource loads as an object, a streaming asset as bytes. Failures are
/// logged and leave the link unloaded. Main thread only.
class AssetLink : public links::Asset {
public:
    static constexpr std::string_view RESOURCE_FOLDER = "Resources/";
    static constexpr std::string_view STREAMING_ASSETS_FOLDER = "StreamingAssets/";

    std::string assetGUID;

    AssetLink() = default;
    explicit AssetLink(std::string path) : _fullPath(std::move(path)) {}
    explicit AssetLink(const LinkedObject& asset) { AssetLink::SetAsset(asset); }

    /// In JSON: `{"assetGUID": "..."}` or `{"fullPath": "..."}`.
    static void Describe(TypeBuilder<AssetLink>& type);

    /// Only an editor can tell an object's GUID, so the running game ignores this.
    virtual void SetAsset(const LinkedObject& /*asset*/) {}

    /// Looked up once, and then kept. All other paths follow from it.
    const std::string& FullPath() const;
    bool IsAssetExists() const { return !FullPath().empty(); }
    /// The file's name without its extension.
    std::string Name() const;
    /// Empty unless the path holds "Resources/" and has an extension.
    std::string ResourcePath() const;
    /// Empty unless the path holds "StreamingAssets/".
    std::string StreamingAssetPath() const;
    std::string CachedUrlStreamingAssetPath() const;
    bool IsResource() const { return !ResourcePath().empty(); }
    bool IsStreamingAsset() const { return !StreamingAssetPath().empty(); }

    bool IsLoaded() const override { return _loadedAsset || _loadedUrlLoader; }
    void Load() override;
    void LoadAsync(std::function<void()> callback) override;
    /// A template cannot be released: the link forgets it, but the answer is false.
    bool Unload() override;

    /// These load first, and give nothing when that fails.
    LinkedObject GetAsset();
    LinkedObject GetInstance() { return GetAsset().NewInstance(); }
    std::shared_ptr<UrlLoader> GetUrlLoader();
    void GetAssetAsync(std::function<void(LinkedObject)> callback);
    void GetInstanceAsync(std::function<void(LinkedObject)> callback);
    void GetUrlLoaderAsync(std::function<void(std::shared_ptr<UrlLoader>)> callback);

private:
    Task<> LoadOnLaterFrame(std::function<void()> callback);
    void LoadResource();
    void TakeFinished(std::shared_ptr<UrlLoader> loader);

    mutable std::optional<std::string> _fullPath;
    LinkedObject _loadedAsset;
    std::shared_ptr<UrlLoader> _loadedUrlLoader;
};

} // namespace yard
