/*
 * Passes sound requests to a set of native entry points, which have empty bodies here, and turns
 * the native callbacks into events. Every request first makes sure the library has been
 * initialized. The events and the initialized flag live in one shared state object, because the
 * class has only static methods and its callbacks are plain function pointers that carry no
 * object.
 */
#include "sound/native/WuxSoundManager.h"

#include "engine/core/PerRun.h"
#include "framework/logging/CustomDebug.h"

namespace yard {

namespace {

struct BridgeState {
    Event<const std::string&> stoppedSound;
    Event<const std::string&> errorSound;
    bool initialized = false;
};

using Callback = WuxSoundManager::WuxCallbackDelegate;

// The native library's entry points. A platform that has the library links these to it.
void WuxSoundsManagerInit(int /*sourceCount*/, Callback /*stopped*/, Callback /*error*/) {}
// The strings arrive as bare pointers into the caller's text, so an implementation that plays on
// after the call must copy them.
void WuxSoundsManagerPlaySound(const char* /*id*/, const char* /*filePath*/, float /*volume*/, float /*pitch*/,
                               bool /*looped*/, float /*x*/, float /*y*/, float /*z*/, float /*minDistance*/,
                               float /*maxDistance*/, float /*rolloff*/) {}
void WuxSoundsManagerUpdateSound(const char* /*id*/, float /*volume*/, float /*pitch*/, bool /*looped*/, float /*x*/,
                                 float /*y*/, float /*z*/, float /*minDistance*/, float /*maxDistance*/,
                                 float /*rolloff*/) {}
void WuxSoundsManagerStopSound(const char* /*id*/) {}
void WuxSoundsManagerPauseSound(const char* /*id*/, bool /*pause*/) {}
void WuxSoundsManagerSetListenerPosition(float /*x*/, float /*y*/, float /*z*/) {}

} // namespace

Event<const std::string&>& WuxSoundManager::OnStoppedSound() {
    return PerRun<BridgeState>().stoppedSound;
}

Event<const std::string&>& WuxSoundManager::OnErrorSound() {
    return PerRun<BridgeState>().errorSound;
}

void WuxSoundManager::Initialize() {
    // The flag is set before the library is called, so a second call returns at once, even one
    // made during the initialization.
    if (std::exchange(PerRun<BridgeState>().initialized, true)) return;
    WuxSoundsManagerInit(SOURCE_AMOUNT, &ReportStopped, &ReportError);
}

void WuxSoundManager::PlaySound(const std::string& fileName) {
    // The file name doubles as the id, so it is also what StopSound, PauseSound and UpdateSound
    // need for this sound.
    PlaySound(fileName, fileName, Parameters());
}

void WuxSoundManager::PlaySound(const std::string& id, const std::string& filePath, const Parameters& parameters) {
    Initialize();
    // The names bind by position and not by name, so they must follow the order of the fields in
    // Parameters. Swapping two floats there would still compile and send the wrong values.
    const auto& [volume, pitch, looped, at, minDistance, maxDistance, rolloff] = parameters;
    WuxSoundsManagerPlaySound(id.c_str(), filePath.c_str(), volume, pitch, looped, at.x, at.y, at.z, minDistance,
                              maxDistance, rolloff);
}

void WuxSoundManager::UpdateSound(const std::string& id, const Parameters& parameters) {
    Initialize();
    const auto& [volume, pitch, looped, at, minDistance, maxDistance, rolloff] = parameters;
    WuxSoundsManagerUpdateSound(id.c_str(), volume, pitch, looped, at.x, at.y, at.z, minDistance, maxDistance, rolloff);
}

void WuxSoundManager::StopSound(const std::string& id) {
    Initialize();
    WuxSoundsManagerStopSound(id.c_str());
}

void WuxSoundManager::PauseSound(const std::string& id, bool pause) {
    Initialize();
    WuxSoundsManagerPauseSound(id.c_str(), pause);
}

void WuxSoundManager::SetListenerPosition(Vec3 position) {
    Initialize();
    WuxSoundsManagerSetListenerPosition(position.x, position.y, position.z);
}

// Must keep the signature of WuxCallbackDelegate, as its address is handed to the library in
// Initialize.
void WuxSoundManager::ReportStopped(const std::string& id) {
    OnStoppedSound()(id);
}

void WuxSoundManager::ReportError(const std::string& error) {
    // Logged before the event goes out, so the error leaves a trace even without subscribers.
    CustomDebug::Log(error);
    OnErrorSound()(error);
}

} // namespace yard
