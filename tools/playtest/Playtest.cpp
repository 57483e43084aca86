/*
 * Runs a script line by line against a game that it starts on demand and steps at a fixed frame
 * length. Each line is split into words, matched against one table of commands and run with this
 * Playtest, through which commands reach the game, the clock and named objects. Logged errors do
 * not throw where they happen: a listener stores the first one, and it is thrown after the frame,
 * after the command or on quitting. The data folder outlives the game, so a game started after
 * Quit finds the earlier files.
 */
#include "playtest/Playtest.h"

#include <fmt/core.h>
#include <unistd.h>
#include <ostream>

#include "engine/core/Strings.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/RectTransform.h"

namespace yard {

namespace {

constexpr float kLongestGestureSeconds = 10;

const PlaytestCommands& AllCommands() {
    // Built once, on first use. The order of these calls is the order in which Help lists the
    // commands.
    static const PlaytestCommands commands = [] {
        PlaytestCommands all;
        AddGameCommands(all);
        AddMonkeyCommand(all);
        AddRunCommands(all);
        AddObjectCommands(all);
        AddInputCommands(all);
        AddInterfaceCommands(all);
        return all;
    }();
    return commands;
}

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so it needs a string of our own that it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    return pattern;
}

/// Spawned objects may be named without their "(Clone)".
bool IsCalled(const SceneObject& object, std::string_view name) {
    const std::string_view own = object.Name();
    // "Box" matches Box and Box(Clone), but not Box2, whose remainder is "2".
    return own.starts_with(name) && (own.size() == name.size() || own.substr(name.size()) == "(Clone)");
}

/// The first object called `name` that `walk` visits, preferring active ones.
SceneObject* FindCalled(std::string_view name, FunctionRef<void(bool, FunctionRef<bool(SceneObject&)>)> walk) {
    SceneObject* found = nullptr;
    // The first pass sees active objects only; the second, which takes in inactive ones, runs just
    // when the first found nothing.
    for (const bool includeInactive : {false, true}) {
        if (!found)
            walk(includeInactive,
                 [&](SceneObject& object) { return !(found = IsCalled(object, name) ? &object : nullptr); });
    }
    return found;
}

} // namespace

Playtest::Playtest(PlaytestOptions options, std::ostream& output)
    : _options(std::move(options)), _output(output), _clock(DateTime(2026, 3, 5, 12, 0, 0, DateKind::Utc)) {
    // Has to be noted before the next line fills the path in, or the destructor could not tell a
    // temporary folder from the caller's.
    _ownsDataFolder = _options.dataFolder.empty();
    if (_ownsDataFolder) _options.dataFolder = MakeTemporaryFolder();
    // Stores the error rather than throwing into whatever code logged it. Only the first is kept
    // until ThrowIfErrorLogged clears it, and the lock covers entries logged on other threads.
    _listening = Log::Listen([this](const LogEntry& entry) {
        const std::lock_guard lock(_errorsMutex);
        const auto allows = [&](const std::string& text) { return strings::Contains(entry.message, text); };
        if (entry.level >= LogLevel::Error && _firstError.empty() && std::ranges::none_of(_allowedErrors, allows)) {
            _firstError = "an error was logged: " + entry.message;
        }
    });
}

Playtest::~Playtest() {
    // The game goes first, so that it no longer uses the folder when that is deleted. The error
    // code keeps a failed deletion from throwing out of the destructor.
    _game.reset();
    if (std::error_code ignored; _ownsDataFolder) std::filesystem::remove_all(_options.dataFolder, ignored);
}

std::string Playtest::Help() {
    std::string help =
        "Commands, one a line ('#' begins a comment).\n"
        "OBJECT is NAME[/child...]. POINT is `X Y` in pixels from the top left, `world X Y`, or an OBJECT.\n";
    for (const PlaytestCommand& command : AllCommands()) {
        help += fmt::format("  {} {}\n      {}\n", command.name, command.usage, command.help);
    }
    return help;
}

void Playtest::Run(std::string_view script) {
    for (const std::string& line : strings::Split(script, '\n')) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            // `destroy Box` without such an object becomes "destroy Box: there is no object Box".
            throw std::runtime_error(fmt::format("{}: {}", strings::Trim(line), error.what()));
        }
    }
}

void Playtest::RunLine(std::string_view line) {
    Arguments arguments(line);
    // Lines without words end here, before GetGame, so they do not start the engine.
    if (arguments.Empty()) return;
    const auto command = std::ranges::find(AllCommands(), arguments.Word(), &PlaytestCommand::name);
    if (command == AllCommands().end()) throw std::invalid_argument("no such command");
    GetGame();
    command->run(*this, arguments);
    // Checked after the run, since only the command knows how many words it takes. One with words
    // left over has already taken effect when it fails.
    arguments.ExpectEnd();
    ThrowIfErrorLogged();
}

void Playtest::ThrowIfErrorLogged() {
    const std::lock_guard lock(_errorsMutex);
    // Cleared as it is thrown, so one error is reported once and the next can be recorded.
    if (!_firstError.empty()) throw std::runtime_error(std::exchange(_firstError, {}));
}

void Playtest::AllowErrors(std::string text) {
    const std::lock_guard lock(_errorsMutex);
    _allowedErrors.push_back(std::move(text));
}

void Playtest::Quit() {
    // Closed before the check, so that errors logged during shutdown count too.
    _game.reset();
    ThrowIfErrorLogged();
}

Game& Playtest::GetGame() {
    if (!_game) {
        EngineConfig engine{_options.extraAssetFolders, _options.dataFolder, _options.seed, true,
                            _options.hiddenAssets};
        // Appended last, because the extra folders are to be searched first.
        for (const auto& folder : Game::AssetFolders()) engine.assetFolders.push_back(folder);
        _game = std::make_unique<Game>(GameOptions{engine, _options.display, _options.input});
    }
    return *_game;
}

void Playtest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Time moves before the frame, so the frame already sees the new time.
        _clock.Advance(TimeSpan::FromSeconds(kFrameSeconds));
        GetGame().RunFrame(kFrameSeconds);
        frameEnded();
        ThrowIfErrorLogged();
    }
}

bool Playtest::RunUntil(FunctionRef<bool()> condition, float timeoutSeconds) {
    // Tests before each frame and once more at the end, so a condition should change nothing. 0.04
    // seconds is 2.4 frames, rounded up to 3, with up to four tests.
    for (int frames = CeilToInt(timeoutSeconds / kFrameSeconds); frames > 0 && !condition(); --frames) RunFrames();
    return condition();
}

void Playtest::SettleInput() {
    // One frame runs in any case; the limit then keeps input that never falls idle from holding
    // the script forever.
    RunFrames();
    RunUntil([] { return InputFeed::IsIdle(); }, kLongestGestureSeconds);
}

void Playtest::Print(std::string_view line) {
    _output << line << std::endl;
}

SceneObject* Playtest::FindObject(std::string_view path) const {
    SceneObject* object = nullptr;
    for (const std::string& name : strings::Split(path, '/')) {
        // Null here means the first part of the path, where a name given by the script wins over
        // an object's own. Later parts are searched for below the object found so far.
        if (object) {
            object = FindCalled(name, [object](bool inactive, auto visit) { object->Walk(inactive, visit); });
        } else if (const auto given = _names.find(name); given != _names.end()) {
            object = given->second;
        } else {
            object = FindCalled(name, [](bool inactive, auto visit) { Scenes::Walk(inactive, visit); });
        }
        // Without this, the part after a missing one would be looked up as if it began the path.
        if (!object) break;
    }
    return object;
}

SceneObject& Playtest::GetObject(std::string_view path) const {
    if (SceneObject* object = FindObject(path)) return *object;
    throw std::invalid_argument(fmt::format("there is no object {}", path));
}

Vec2 Playtest::ReadPoint(Arguments& arguments) const {
    if (arguments.Take("world")) {
        const float x = arguments.Number();
        return Required(Camera::Main()).WorldToScreenPoint({x, arguments.Number()});
    }
    const std::string word = arguments.Word();
    // The script counts Y from the top and the screen from the bottom: on a screen 600 high, a Y
    // of 100 becomes 500. A word that reads as a number is taken as X, not as an object's name.
    if (const std::optional<float> x = strings::ParseFloat(word)) return {*x, Screen::Size().y - arguments.Number()};

    const SceneObject& object = GetObject(word);
    // Interface elements have a place on the screen already; other objects are projected through
    // the main camera.
    if (const auto* rect = object.GetComponent<RectTransform>()) return rect->ScreenRect().Center();
    return Required(Camera::Main()).WorldToScreenPoint(object.GetTransform().Position());
}

} // namespace yard
