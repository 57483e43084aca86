/*
 * Makes sure the data folder has a copy of the requested WAV file, then has the Android plug-in
 * play that copy by its path.
 */
#include "sound/native/WuxIndependentSound.h"

#include "engine/io/Files.h"
#include "engine/net/UrlLoader.h"
#include "engine/scene/Engine.h"
#include "host/system/HostSystem.h"
#include "platform/device/PathUtils.h"
#include "platform/native/WuxAndroidJavaSingletone.h"

namespace yard {

using SoundPlugin = WuxAndroidJavaSingletone<WuxIndependentSound>;

void WuxIndependentSound::PlaySound(std::string_view filePath) {
    // For example, "music/horn.mp3" becomes "horn.wav".
    const std::filesystem::path name = std::filesystem::path(filePath).stem().concat(wavExtension);
    const std::filesystem::path target = Engine::Config().dataFolder / name;
    // Runs before the copy, so the previous sound ends even if the copy fails.
    StopSound();
    if (TryCopyFileToPersistentStorage(HostSystem::StreamingAssetsFolder() / name, target)) {
        SoundPlugin::CallStatic(METHOD_PLAY_SOUND, {target.string()});
    }
}

void WuxIndependentSound::StopSound() {
    SoundPlugin::CallStatic(METHOD_STOP_SOUND);
}

bool WuxIndependentSound::TryCopyFileToPersistentStorage(const std::filesystem::path& source,
                                                         const std::filesystem::path& target) {
    // An existing copy is taken as it is, so an asset changed under the same name is not copied
    // again.
    if (std::filesystem::exists(target)) return true;
    const UrlLoader request(PathUtils::AppendWwwFilePrefix(source.string()));
    if (!request.Error().empty()) {
        Log::Error("UWR Error: {}", request.Error());
        return false;
    }
    files::Write(target, request.Bytes());
    return true;
}

} // namespace yard
