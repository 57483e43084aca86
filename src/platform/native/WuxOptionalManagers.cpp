/*
 * Keeps the handlers for memory warnings and texture results in per-run state and calls them when
 * a native result is passed in. Registering or removing a memory handler also marks that manager
 * as initialized, so no separate call is needed first.
 */
#include "platform/native/WuxOptionalManagers.h"

#include "engine/core/PerRun.h"

namespace yard {
namespace {

struct MemoryWarningState {
    Event<> OnMemoryWarning;
    bool initialized = false;
};

struct TextureHandlers {
    ITextureLoader::Callback callbackTextureLoad;
    ITextureLoader::Callback callbackTextureFail;
};

} // namespace

void WuxMemoryWarningManager::Initialize() {
    PerRun<MemoryWarningState>().initialized = true;
}

bool WuxMemoryWarningManager::IsInitialized() {
    return PerRun<MemoryWarningState>().initialized;
}

void WuxMemoryWarningManager::RegisterMemoryWarning(Action callback) {
    Initialize();
    PerRun<MemoryWarningState>().OnMemoryWarning += std::move(callback);
}

void WuxMemoryWarningManager::UnregisterMemoryWarning(const Action& callback) {
    Initialize();
    PerRun<MemoryWarningState>().OnMemoryWarning -= callback;
}

void WuxMemoryWarningManager::MemoryWarningCallback() {
    PerRun<MemoryWarningState>().OnMemoryWarning();
}

void WuxTextureManager::WuxTextureLoader::Init(Callback callbackLoad, Callback callbackFail) {
    // Both handlers are replaced together. `Deinit` passes two empty ones, after which late
    // results are dropped.
    PerRun<TextureHandlers>() = {std::move(callbackLoad), std::move(callbackFail)};
}

void WuxTextureManager::WuxTextureLoader::OnTextureLoad(std::uintptr_t textureId, NativeTexture texturePointer) {
    // The handler is copied before it is called, so it may call `Init` or `Deinit` without
    // destroying the function that is running.
    if (const Callback handler = PerRun<TextureHandlers>().callbackTextureLoad) handler(textureId, texturePointer);
}

void WuxTextureManager::WuxTextureLoader::OnTextureFail(std::uintptr_t textureId, NativeTexture texturePointer) {
    if (const Callback handler = PerRun<TextureHandlers>().callbackTextureFail) handler(textureId, texturePointer);
}

} // namespace yard
