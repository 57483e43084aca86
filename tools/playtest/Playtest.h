#pragma once

#include <iosfwd>
#include <map>
#include <mutex>

#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "playtest/Arguments.h"

namespace yard {

class Playtest;

struct PlaytestOptions {
    /// Empty for a temporary one.
    std::filesystem::path dataFolder;
    /// Searched before the game's own assets.
    std::vector<std::filesystem::path> extraAssetFolders;
    std::uint64_t seed = 1;
    DisplayOptions display{.mode = DisplayMode::Offscreen, .drawsEveryFrame = false};
    InputMode input = InputMode::Touch;
    /// Where `snap` saves its screenshots; with none it saves nothing, so that a script can also run undrawn.
    std::filesystem::path shotFolder;
    /// Whether each expect and await prints what it measured, as "OBJECT Field = VALUE (CONDITION)".
    bool printsChecks = false;
    /// Files of the assets that the game is not to find ("Prefabs/Box.json").
    std::vector<std::string> hiddenAssets;
};

struct PlaytestCommand {
    std::string_view name;
    std::string_view usage;
    std::string_view help;
    /// Throws when it fails.
    void (*run)(Playtest& playtest, Arguments& arguments);
};
using PlaytestCommands = std::vector<PlaytestCommand>;

/// Drives the real program from a script, on simulated time. Tests use it directly.
class Playtest {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    /// Answers go to `output`.
    Playtest(PlaytestOptions options, std::ostream& output);
    ~Playtest();

    static std::string Help();
    /// Runs commands, one a line. Throws at the first that fails or during which an error is logged.
    void Run(std::string_view script);
    /// Quits the game, if it runs, and throws if that logged an error.
    void Quit();

    // For the commands.
    /// Starts the engine if it is not running; the game itself starts with `boot`.
    Game& GetGame();
    void RunFrames(int count = 1);
    void RunSeconds(float seconds) { RunFrames(CeilToInt(seconds / kFrameSeconds - 1e-3f)); }
    /// False if the condition does not come true within the simulated time.
    bool RunUntil(FunctionRef<bool()> condition, float timeoutSeconds);
    /// Runs frames until all that was fed to the input has been shown to the game.
    void SettleInput();
    void Print(std::string_view line);
    const PlaytestOptions& Options() const { return _options; }
    SimulatedClock& GetClock() { return _clock; }

    void SetName(const std::string& name, SceneObject& object) { _names[name] = object; }
    /// "NAME[/child...]": a name given in the script, or else an object's own. Active objects come first.
    SceneObject* FindObject(std::string_view path) const;
    SceneObject& GetObject(std::string_view path) const;
    /// Reads a point of the screen: "X Y" in pixels from the top left, "world X Y", or an object's name.
    Vec2 ReadPoint(Arguments& arguments) const;
    /// From now on, errors that contain the text do not fail the run.
    void AllowErrors(std::string text);

    /// Raised after every frame.
    Event<> frameEnded;

private:
    void RunLine(std::string_view line);
    void ThrowIfErrorLogged();

    PlaytestOptions _options;
    bool _ownsDataFolder = false;
    std::ostream& _output;
    SimulatedClock _clock;
    std::map<std::string, Ref<SceneObject>, std::less<>> _names;
    std::mutex _errorsMutex;
    std::vector<std::string> _allowedErrors;
    std::string _firstError;
    Subscription _listening;
    std::unique_ptr<Game> _game;
};

void AddGameCommands(PlaytestCommands& commands);
void AddMonkeyCommand(PlaytestCommands& commands);
void AddRunCommands(PlaytestCommands& commands);
void AddObjectCommands(PlaytestCommands& commands);
void AddInputCommands(PlaytestCommands& commands);
void AddInterfaceCommands(PlaytestCommands& commands);

} // namespace yard
