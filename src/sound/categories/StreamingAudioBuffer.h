#pragma once

#include "engine/async/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "framework/singletons/AssetSingleton.h"

namespace yard {

/// The limits of the StreamingAudioBuffer, in megabytes of file.
class WuxSoundsSettings final : public AssetSingleton<WuxSoundsSettings> {
public:
    float maxBufferSize = 10;
    float clipsSizeToUnload = 5;
    /// Seconds between the release of one clip and the next.
    float delayToUnloadClip = 0.5f;

    static void Describe(TypeBuilder<WuxSoundsSettings>& type);
};

/// Loads Ogg clips from the streaming assets and keeps them, dropping the oldest unused ones when it grows too large.
class StreamingAudioBuffer final : public Component {
public:
    using LoadCallback = Delegate<void(std::shared_ptr<AudioClip>)>;

    static constexpr std::string_view STREAMING_ASSETS_FOLDER = "StreamingAssets";
    static constexpr float MB_MULTIPLIER = 9.7e-7f;

    struct BufferItem {
        std::shared_ptr<AudioClip> clip;
        float memorySize = 0;
        float lastLoadTime = std::numeric_limits<float>::max();
    };

    /// Answers at once from the cache, and otherwise in a later frame: with null if the file cannot be had.
    void LoadClip(const std::string& clipName, const std::string& clipPath, bool isStreaming, LoadCallback onFinish);
    /// It leaves the cache now, and its memory is freed after `time` seconds.
    void UnloadClip(const std::string& name, float time = 0);
    void UnloadAssets();
    bool IsBufferUnloadingAssets() const { return _isBufferUnloadingAssets; }
    /// True unloads at once.
    void SetIsBufferUnloadingAssets(bool isUnloading);
    float CurrentBufferSize() const { return _currentBufferSize; }

private:
    void OnCreate() override;
    Routine Fetch(std::string clipName, std::string url, bool isStreaming);
    void Deliver(const std::string& clipName, const BufferItem& item);

    OrderedMap<std::string, BufferItem> _cachedClips;
    OrderedMap<std::string, Event<std::shared_ptr<AudioClip>>> _loadingClips; ///< With those who wait for them.
    std::string _streamingAssetsPath;
    float _currentBufferSize = 0;
    bool _isBufferUnloadingAssets = false;
};

} // namespace yard
