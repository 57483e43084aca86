#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace yard {

/// Names a texture held outside the engine; 0 is none.
using NativeTexture = std::uintptr_t;

struct TextureInfo {
    bool exist = false;
    int width = 0;
    int height = 0;
    NativeTexture texture = 0;
    /// The path of the streamed asset; empty when there is none.
    std::string streamTexture;
};

/// Loads pictures through the native plug-in.
class ITextureLoader {
public:
    using Callback = std::function<void(std::uintptr_t textureId, NativeTexture texturePointer)>;

    virtual ~ITextureLoader() = default;

    virtual void Init(Callback callbackLoad, Callback callbackFail) = 0;
    virtual TextureInfo GetInfo(const std::string& imagePath) = 0;
    virtual NativeTexture LoadTexture(const std::string& imagePath, bool doMipMaps) = 0;
    virtual NativeTexture LoadTextureAsync(const std::string& imagePath, bool doMipMaps) = 0;
    virtual void ReleaseTexture(NativeTexture texturePointer) = 0;
    virtual void Deinit() = 0;
};

} // namespace yard
