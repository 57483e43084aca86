#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Delegate.h"
#include "framework/abstraction/ITextureLoader.h"

namespace yard {

class Texture;

// Services that the plug-in offers on other platforms only. Callers may use them everywhere; here they give fixed
// answers.

/// The system never warns here, but whoever calls `MemoryWarningCallback` reaches the handlers.
class WuxMemoryWarningManager {
public:
    static void Initialize();
    static bool IsInitialized();
    static void RegisterMemoryWarning(Action callback);
    static void UnregisterMemoryWarning(const Action& callback);
    static void MemoryWarningCallback();
};

class WuxRatePopupManager {
public:
    static bool IsAvalaiblePopUp() { return false; }
    static void ShowPopUp() {}
};

class WuxSwipeHandlerManager {
public:
    static void Update() {}
    static std::string PopHistory() { return {}; }
};

class WuxSystemSharingManager {
public:
    using Text = const std::string&;

    static void Share(Text /*text*/, Text /*imagePath*/, Text /*url*/) {}
    static void Share(Text /*text*/, const Texture& /*picture*/, Text /*url*/) {}
    static void Share(Text /*text*/, std::span<const uint8_t> /*imageBytes*/, int /*widthImage*/, int /*heightImage*/,
                      Text /*url*/) {}
};

class WuxTextureManager {
public:
    /// Finds and loads nothing; it only passes native results on to the handlers given to `Init`.
    class WuxTextureLoader final : public ITextureLoader {
    public:
        void Init(Callback callbackLoad, Callback callbackFail) override;
        TextureInfo GetInfo(const std::string&) override { return {}; }
        NativeTexture LoadTexture(const std::string&, bool) override { return 0; }
        NativeTexture LoadTextureAsync(const std::string&, bool) override { return 0; }
        void ReleaseTexture(NativeTexture) override {}
        void Deinit() override { Init({}, {}); }

        static void OnTextureLoad(std::uintptr_t textureId, NativeTexture texturePointer);
        static void OnTextureFail(std::uintptr_t textureId, NativeTexture texturePointer);
    };

    /// There is no native loader to register: the engine loads all textures itself.
    static void RuntimeInitialize() {}
};

} // namespace yard
