/*
 * Starts the game and drives its frames. The engine is built first, with the types registered
 * before it; display, input and the service layers follow, then Start loads the first scene and
 * RunUntilQuit loops.
 */
#include "app/Game.h"

#include <chrono>

#include "ads_analytics/AdsAnalytics.h"
#include "app/GameTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "framework/Framework.h"
#include "platform/Platform.h"

namespace yard {

namespace {

constexpr std::string_view kFirstScene = "Bootstrap";

// Registers inside the member initializer, as the constructor's body would run only after the
// engine was built.
EngineConfig WithTypesRegistered(EngineConfig config) {
    RegisterGameTypes(TypeRegistry::Global());
    return config;
}

std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

Game::Game(const GameOptions& options) : _engine(WithTypesRegistered(options.engine)) {
    Display::Open(options.display);
    Input::SetMode(options.input);
    StartFramework();
    StartPlatform();
    StartAdsAnalytics();
}

void Game::Start() {
    Scenes::Load(kFirstScene);
    // The time that the game spent closed counts as time without the focus.
    _engine.AnnounceFocus();
}

void Game::RunUntilQuit() {
    using Steady = std::chrono::steady_clock;
    for (Steady::time_point last = Steady::now(); !_engine.QuitRequested();) {
        const Steady::time_point now = Steady::now();
        // Each frame gets the seconds since the one before; the first gets almost none.
        RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
}

std::filesystem::path Game::DefaultDataFolder() {
    std::filesystem::path home = FolderFromEnvironment("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME falls back to .local/share under HOME, so a HOME of
    // /home/a gives /home/a/.local/share/tumbleyard.
    if (!home.is_absolute()) home = FolderFromEnvironment("HOME") / ".local" / "share";
    return home / "tumbleyard";
}

} // namespace yard
