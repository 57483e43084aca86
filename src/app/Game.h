#pragma once

#include "app/DeveloperBuild.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Engine.h"

namespace yard {

struct GameOptions {
    EngineConfig engine;
    DisplayOptions display;
    InputMode input = InputMode::Touch;
};

/// One run of the whole program: the engine, the host and the display. Destroying it quits in order.
class Game {
public:
    /// Throws if the display cannot be opened.
    explicit Game(const GameOptions& options);

    /// Loads the first scene, from which the start-up goes on by itself as frames are run.
    void Start();
    void RunFrame(float realSeconds) { _engine.RunFrame(realSeconds); }
    /// Runs frames by the wall clock until the player closes the window.
    void RunUntilQuit();

    /// $XDG_DATA_HOME/tumbleyard
    static std::filesystem::path DefaultDataFolder();
    /// The content, and beside it what the build generates.
    static std::vector<std::filesystem::path> AssetFolders() {
        return {Engine::ShippedFolder("tumbleyard"), Engine::ShippedFolder("tumbleyard-build")};
    }

    const DeveloperBuild& GetDeveloperBuild() const { return _developerBuild; }

private:
    Engine _engine;
    DeveloperBuild _developerBuild;
};

} // namespace yard
