#include <SDL.h>

#include "engine/scene/Engine.h"
#include "host/plugin/PluginClasses.h"
#include "host/runtime/HostRuntime.h"

namespace yard {
namespace {

/// Plays one WAV file on an output of its own, untouched by the game's mixer, pauses and time scale.
class WavePlayer {
public:
    WavePlayer() = default;
    WavePlayer(const WavePlayer&) = delete;
    ~WavePlayer() { Stop(); }

    /// False when the file is no WAV file. Without a sound card it is accepted and stays silent.
    bool Play(const std::string& path) {
        Stop();
        SDL_AudioSpec format{};
        Uint8* samples = nullptr;
        Uint32 byteCount = 0;
        if (!SDL_LoadWAV(path.c_str(), &format, &samples, &byteCount)) {
            Log::Warning("Cannot play {}: {}", path, SDL_GetError());
            return false;
        }
        if (!Engine::Config().simulated && OpenDevice(format)) {
            SDL_QueueAudio(_device, samples, byteCount);
            SDL_PauseAudioDevice(_device, 0);
        }
        SDL_FreeWAV(samples);
        return true;
    }

    void Stop() {
        if (_device == 0) return;
        SDL_CloseAudioDevice(std::exchange(_device, 0));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    bool OpenDevice(const SDL_AudioSpec& format) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (_device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return _device != 0;
    }

    SDL_AudioDeviceID _device = 0;
};

} // namespace

void DefineSoundPlugin(HostRuntime& runtime) {
    const auto player = std::make_shared<WavePlayer>();
    HostObject& sound = runtime.DefineClass("com.quorkit.WuxIndependentSound.WuxIndependentSound");
    // The field names the file that was started last, and is null after a stop.
    sound.SetField("currentFile", {});
    sound.Define("Play", [player, &sound](const std::string& path) {
        sound.SetField("currentFile", player->Play(path) ? HostValue(path) : HostValue());
    });
    sound.Define("Stop", [player, &sound] {
        player->Stop();
        sound.SetField("currentFile", {});
    });
}

} // namespace yard
