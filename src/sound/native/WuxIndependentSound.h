#pragma once

#include <filesystem>
#include <string_view>

namespace yard {

/// Plays one WAV file of the streaming assets through the native plug-in, outside the engine's audio.
class WuxIndependentSound {
public:
    static constexpr std::string_view wavExtension = ".wav";
    static constexpr std::string_view METHOD_PLAY_SOUND = "Play";
    static constexpr std::string_view METHOD_STOP_SOUND = "Stop";

    /// Only the file's name counts, whatever its folder and extension. The first play blocks while the file is copied
    /// to the data folder, where the plug-in can read it.
    static void PlaySound(std::string_view filePath);
    static void StopSound();

private:
    static bool TryCopyFileToPersistentStorage(const std::filesystem::path& source,
                                               const std::filesystem::path& target);
};

} // namespace yard
