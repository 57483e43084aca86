/*
 * Loads clips by name, shares one request among callers who ask for the same clip, and caches what
 * arrives. LoadClip answers from the cache or starts Fetch, which waits for the file and hands it
 * to Deliver. Deliver informs the waiting callers and then adds up the size; once that passes the
 * limit, UnloadAssets drops cached clips that no sound is using.
 */
#include "sound/categories/StreamingAudioBuffer.h"

#include "engine/net/UrlLoader.h"
#include "platform/device/PathUtils.h"
#include "sound/categories/SoundsManager.h"

namespace yard {

namespace {

// The running routine owns a share of the clip, and that alone keeps it in memory until the wait
// is over.
Routine HoldFor([[maybe_unused]] std::shared_ptr<AudioClip> clip, float seconds) {
    co_await Wait::Seconds(seconds);
}

/// Without a clip, and with a warning, if the request failed or brought something else.
StreamingAudioBuffer::BufferItem ToBufferItem(const std::string& name, const UrlLoader& request, bool isStreaming) {
    try {
        // Thrown so that a failed request and data that cannot be decoded end in the same handler.
        if (!request.Error().empty()) throw std::runtime_error(request.Error());
        // The size is that of the file and not of the decoded sound: 2,000,000 bytes count as
        // 1.94.
        return {AudioClip::FromOgg(name, request.Bytes(), !isStreaming),
                static_cast<float>(request.Bytes().size()) * StreamingAudioBuffer::MB_MULTIPLIER};
    } catch (const std::runtime_error& error) {
        Log::Warning("The clip \"{}\" could not be loaded: {}", name, error.what());
        return {};
    }
}

} // namespace

void WuxSoundsSettings::Describe(TypeBuilder<WuxSoundsSettings>& type) {
    type.Base<Asset>();
    type.Field("maxBufferSize", &WuxSoundsSettings::maxBufferSize);
    type.Field("clipsSizeToUnload", &WuxSoundsSettings::clipsSizeToUnload);
    type.Field("delayToUnloadClip", &WuxSoundsSettings::delayToUnloadClip);
}

void StreamingAudioBuffer::OnCreate() {
    _streamingAssetsPath = PathUtils::AppendWwwFilePrefix(PathUtils::GetDataRoot());
}

void StreamingAudioBuffer::LoadClip(const std::string& clipName, const std::string& clipPath, bool isStreaming,
                                    LoadCallback onFinish) {
    if (const BufferItem* cached = _cachedClips.Find(clipName)) return onFinish(cached->clip);
    // Must be read before the next line, which creates the entry if it is not there.
    const bool isLoading = _loadingClips.contains(clipName);
    _loadingClips[clipName] += std::move(onFinish);
    // Later callers just join the list, so the path and streaming flag of the first request apply
    // to them too.
    if (isLoading) return;

    const std::size_t folder = clipPath.find(STREAMING_ASSETS_FOLDER);
    // Both "Assets/StreamingAssets/Music/a.ogg" and "Music/a.ogg" become "/Music/a.ogg".
    const std::string below =
        folder == clipPath.npos ? "/" + clipPath : clipPath.substr(folder + STREAMING_ASSETS_FOLDER.size());
    StartRoutine(Fetch(clipName, _streamingAssetsPath + below, isStreaming));
}

// The strings are taken by value because the routine outlives the call that started it.
Routine StreamingAudioBuffer::Fetch(std::string clipName, std::string url, bool isStreaming) {
    const UrlLoader request(url);
    do {
        co_await Wait::NextFrame();
    } while (!request.IsDone());
    Deliver(clipName, ToBufferItem(clipName, request, isStreaming));
}

void StreamingAudioBuffer::Deliver(const std::string& clipName, const BufferItem& item) {
    // A failed load is not cached, so the next request for that name tries again.
    if (item.clip) _cachedClips.Set(clipName, item);
    // The list is copied and its entry removed before anyone is called, so a callback that asks
    // for the same clip again does not join a request that is already finished.
    const auto requesters = _loadingClips.at(clipName);
    _loadingClips.Remove(clipName);
    requesters(item.clip);

    _currentBufferSize += item.memorySize;
    // With a limit of 10, a buffer of 9.5 that receives 1.94 reaches 11.44 and starts unloading.
    if (_currentBufferSize > WuxSoundsSettings::Instance().maxBufferSize && !_isBufferUnloadingAssets) {
        SetIsBufferUnloadingAssets(true);
    }
}

void StreamingAudioBuffer::SetIsBufferUnloadingAssets(bool isUnloading) {
    _isBufferUnloadingAssets = isUnloading;
    if (isUnloading) UnloadAssets();
}

void StreamingAudioBuffer::UnloadAssets() {
    const WuxSoundsSettings& settings = WuxSoundsSettings::Instance();
    const std::vector<std::string> inUse = SoundsManager::GetUsedAudioClipNames();
    // A copy, because UnloadClip removes entries from the cache during the loop. It also shares
    // ownership of the clips until this method returns.
    std::vector oldestFirst(_cachedClips.begin(), _cachedClips.end());
    std::ranges::stable_sort(oldestFirst, {}, [](const auto& entry) { return entry.second.lastLoadTime; });

    float freed = 0;
    float delay = 0;
    for (const auto& [name, item] : oldestFirst) {
        if (std::ranges::count(inUse, name) > 0) continue;
        UnloadClip(name, delay);
        delay += settings.delayToUnloadClip;
        freed += item.memorySize;
        // With clips of 3, 2.5 and 4 and a limit of 5, the first two go, as 5.5 exceeds the limit,
        // and the third stays. Their delays are 0 and 0.5 seconds at the default setting.
        if (freed > settings.clipsSizeToUnload) break;
    }
    _isBufferUnloadingAssets = false;
}

void StreamingAudioBuffer::UnloadClip(const std::string& name, float time) {
    const BufferItem* item = _cachedClips.Find(name);
    if (!item) return;
    // The size drops at once, even if the clip is held longer. The item lies inside the cache, so
    // it has to be read before the entry is removed.
    _currentBufferSize -= item->memorySize;
    if (time > 0) StartRoutine(HoldFor(item->clip, time));
    _cachedClips.Remove(name);
}

} // namespace yard
