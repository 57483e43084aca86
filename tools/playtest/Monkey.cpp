/*
 * Plays the game at random for a given time. RunMonkey calls Act until the time is up; Act rolls
 * one weighted action, which looks at the current scene, picks a target and plays script lines
 * through Do. Scene and interface are looked up afresh between lines, because the frames that a
 * line runs can destroy or move what was found before. What the run got to is gathered in Reached,
 * partly by the actions and partly by NoteWindows at the end of frames, and printed as a summary.
 */
#include <fmt/core.h>
#include <set>

#include "app/DeveloperBuild.h"
#include "app/Game.h"
#include "catalogue/ItemData.h"
#include "devmenu/menu/DevContent.h"
#include "engine/core/Random.h"
#include "engine/inject/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/CanvasStack.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/RectTransform.h"
#include "interaction/preferences/PreferencesManager.h"
#include "playtest/GameCommands.h"
#include "shell/maps/MapManager.h"
#include "ui/screen/MainScreenPanels.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

/// Beyond this many physical objects it clears the sandbox, so that a long run stays a fast one.
constexpr std::size_t kMostObjects = 250;
// Used both to load a map by command and to ask MapManager which one is loaded, so the spelling
// must suit both.
constexpr const char* kMaps[] = {"Workshop Yard", "Pool", "Lava Pit", "Frozen Lake", "Stormy Night"};
// An ordinary name, an empty one, one like a path, one with markup and a letter beyond ASCII, and
// a long one.
constexpr const char* kObjectNames[] = {"cart", "", "../x", "<b>ж</b>", "a name much longer than any field shows"};

/// A control that a finger reaches at its middle.
struct Reachable {
    const Control* control;
    Vec2 point;
};

/// What a run got to, so that one can see that it went everywhere.
struct Reached {
    std::map<std::string, int> actions;
    std::set<std::string> items, tools, maps, windows;
    int saves = 0;
};

/// Plays at random through the script's own commands, so that a failure names a line that can be played again.
class Monkey {
public:
    // The frame count is added to the seed so that two monkey commands in one script play
    // differently, while the same script with the same seed starts each from the same numbers.
    Monkey(Playtest& playtest, bool printsLines)
        : _playtest(playtest),
          _printsLines(printsLines),
          _random(playtest.Options().seed + static_cast<std::uint64_t>(Time::FrameCount())) {
        _playtest.frameEnded += {this, &Monkey::NoteWindows};
    }
    // The handler holds this object's address, so it must be removed before the object goes. A
    // copy would not be registered itself, which is why copying is deleted.
    ~Monkey() { _playtest.frameEnded -= {this, &Monkey::NoteWindows}; }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    void Act() {
        using Action = void (Monkey::*)();
        // The percentages add up to 100 and must go on doing so: with less, some rolls would do
        // nothing, and with more, the last rows would come up too seldom or not at all.
        static constexpr struct {
            int percent;
            const char* name;
            Action action;
        } kActions[] = {
            {16, "spawn", &Monkey::Spawn},
            {13, "press", &Monkey::PressControl},
            {4, "wander", &Monkey::Wander},
            {6, "pull", &Monkey::PullControl},
            {12, "drag", &Monkey::DragObject},
            {7, "two fingers", &Monkey::TwoFingers},
            {6, "tap", &Monkey::TapObject},
            {7, "use", &Monkey::Use},
            {4, "drag anywhere", &Monkey::DragAnywhere},
            {2, "box", &Monkey::BoxSelect},
            {6, "tool", &Monkey::UseTool},
            {5, "context menu", &Monkey::EditSelection},
            {2, "undo", &Monkey::Undo},
            {2, "time", &Monkey::ChangeTime},
            {1, "map", &Monkey::ChangeMap},
            {2, "keys", &Monkey::Keys},
            {1, "system", &Monkey::ChangeSystem},
            {1, "air grid", &Monkey::ToggleAirGrid},
            {2, "cheats", &Monkey::PlayCheats},
            {1, "idle", &Monkey::Idle},
        };
        // Takes the place of an action and is not counted as one. The frame that follows also
        // makes Objects look again instead of returning its old list.
        if (Objects().size() > kMostObjects) return Do("clear\nframes 1");
        int roll = _random.RangeInt(0, 100);
        for (const auto& [percent, name, action] : kActions) {
            // Each row takes its share off the roll until it falls below zero. A roll of 30
            // becomes 14 after spawn, 1 after press and -3 after wander, so it wanders.
            if ((roll -= percent) >= 0) continue;
            ++_reached.actions[name];
            return (this->*action)();
        }
    }

    /// One line of what the run got to.
    std::string Summary() {
        std::string actions;
        for (const auto& [name, count] : _reached.actions) actions += fmt::format(" {} {},", name, count);
        std::string windows;
        for (const std::string& name : _reached.windows) windows += " " + name;
        return fmt::format("monkey:{} items {} of {}, tools {}, maps {}, saves {}, windows:{}", actions,
                           _reached.items.size(), CatalogueItems().size(), _reached.tools.size(), _reached.maps.size(),
                           _reached.saves, windows);
    }

private:
    void Do(const std::string& script) {
        // Printed before it runs, so that the last script printed is the one that failed.
        if (_printsLines) _playtest.Print(script);
        _playtest.Run(script);
    }

    template <class List>
    auto Pick(const List& list) {
        // The list must not be empty. The upper bound is exclusive, and the element is returned by
        // value, so picking from a temporary list is fine.
        return std::begin(list)[_random.RangeInt(0, static_cast<int>(std::size(list)))];
    }

    /// The physical objects as they are now; frames destroy some.
    const std::vector<PhysicalBeh*>& Objects() {
        // Searches the scene once per frame at most. The pointers hold only until the next frames
        // run, so callers must not keep them across a Do.
        if (_objectsFrame != Time::FrameCount()) {
            _objects = Scenes::FindComponents<PhysicalBeh>();
            _objectsFrame = Time::FrameCount();
        }
        return _objects;
    }

    static std::string Spelled(Vec2 point) {
        // Callers may pass points beyond the edges, as PlayCheats does when it drags sideways;
        // they land on the border.
        point = glm::clamp(point, Vec2(0), Screen::Size());
        return fmt::format("{:.0f} {:.0f}", point.x, Screen::Size().y - point.y);
    }
    Vec2 AnyPixel() {
        // Drawn in a statement of its own, because the order of two draws within one call is not
        // fixed and the same seed must give the same point everywhere.
        const float x = _random.Value();
        return Vec2(x, _random.Value()) * Screen::Size();
    }
    std::string AnyPoint() { return Spelled(AnyPixel()); }
    /// Where an object shows, if one does.
    std::string ObjectPoint() {
        const Camera& camera = Required(Camera::Main());
        std::vector<Vec2> shown;
        for (const PhysicalBeh* object : Objects()) {
            const Vec2 point = camera.WorldToScreenPoint(object->GetTransform().Position());
            // Tests only where the object's position falls on the screen, so an interface element
            // may still cover it.
            if (Rect::FromMinMax({}, Screen::Size()).Contains(point)) shown.push_back(point);
        }
        return shown.empty() ? AnyPoint() : Spelled(Pick(shown));
    }

    /// The controls that nothing covers, whose name is `name` if one is given, and that lie in `within` if it is.
    static std::vector<Reachable> ReachableControls(std::string_view name = {}, const Transform* within = nullptr) {
        const std::vector<CanvasItem> items = CanvasStack::Get().Items();
        std::vector<Reachable> found;
        for (const Control* control : Scenes::FindComponents<Control>()) {
            if (!name.empty() && control->Owner().Name() != name) continue;
            if (within && !control->GetTransform().IsChildOf(*within)) continue;
            // Only the middle is tried, so a control covered there is left out even if its edge is
            // free.
            const Vec2 middle = control->GetRect().ScreenRect().Center();
            const SceneObject* hit =
                Rect::FromMinMax({}, Screen::Size()).Contains(middle) ? CanvasStack::HitTest(items, middle) : nullptr;
            if (hit && hit->GetTransform().IsChildOf(control->GetTransform())) found.push_back({control, middle});
        }
        return found;
    }
    std::string ControlPoint() {
        const std::vector<Reachable> controls = ReachableControls();
        return controls.empty() ? AnyPoint() : Spelled(Pick(controls).point);
    }
    /// Taps a control of that name if a finger can get at one, and lets its panel slide.
    bool Press(std::string_view name) {
        const std::vector<Reachable> controls = ReachableControls(name);
        // Runs nothing when no such control is in reach, so callers can chain presses and stop at
        // the first that fails.
        if (controls.empty()) return false;
        Do("tap " + Spelled(Pick(controls).point) + "\nwait 0.6");
        return true;
    }
    void Drag(const std::string& from, const std::string& to) {
        Do(fmt::format("drag {} {} {:.2f}", from, to, _random.Range(0.05f, 0.6f)));
    }

    /// Every item in turn, in an order of its own for each round.
    void Spawn() {
        if (_toSpawn.empty()) {
            _toSpawn = CatalogueItems();
            // Shuffles from the end: with 3 items, the last place swaps with one of places 0 to 2,
            // then the middle one with 0 or 1. Each item thus comes up once before the next round
            // begins.
            for (std::size_t i = _toSpawn.size(); i > 1; --i) {
                std::swap(_toSpawn[i - 1],
                          _toSpawn[static_cast<std::size_t>(_random.RangeInt(0, static_cast<int>(i)))]);
            }
        }
        const ItemData& item = *_toSpawn.back();
        _toSpawn.pop_back();
        _reached.items.insert(item.id);
        const Vec2 point = Required(Camera::Main()).ScreenToWorldPoint(AnyPixel());
        const char* facing = _random.Value() < 0.5f ? "mirrored" : "";
        // Heights below 1 are raised to it, so a pixel at a world height of -2 spawns its item at
        // 1.00.
        Do(fmt::format("spawn \"{}\" {:.2f} {:.2f} {}\nframes 5", item.id, point.x, std::max(point.y, 1.0f), facing));
    }
    void PressControl() { Do("tap " + ControlPoint() + "\nwait 0.2"); }
    /// Several presses in a row, which get into windows within windows.
    void Wander() {
        // Between 2 and 6 presses. Each looks for controls anew and so can hit what the one before
        // it opened.
        for (int presses = _random.RangeInt(2, 7); presses > 0; --presses) PressControl();
    }
    void PullControl() {
        // The start is drawn before the end in its own statement, which keeps the sequence of
        // random numbers fixed; the other drags do the same.
        const std::string from = ControlPoint();
        Drag(from, ObjectPoint());
    }
    void DragObject() {
        const std::string from = ObjectPoint();
        Drag(from, _random.Value() < 0.5f ? ObjectPoint() : AnyPoint());
    }
    void DragAnywhere() {
        const std::string from = AnyPoint();
        Drag(from, AnyPoint());
    }
    void TapObject() {
        const std::string tap = "tap " + ObjectPoint() + "\n";
        // Half the time two taps follow each other directly, with no wait between them, to make a
        // double tap.
        Do(_random.Value() < 0.5f ? tap + tap : tap);
    }
    void TwoFingers() {
        // One Do for each step, so that every point is chosen from the scene as the step before
        // left it. The second finger starts on a control one time in five, and both are lifted at
        // the end, in either order.
        Do("finger 0 down " + ObjectPoint());
        Do("finger 0 move " + AnyPoint() + " 0.2");
        Do("finger 1 down " + (_random.Value() < 0.2f ? ControlPoint() : AnyPoint()));
        Do("finger 1 move " + AnyPoint() + " 0.5");
        Do(_random.Value() < 0.5f ? "finger 0 up\nfinger 1 up" : "finger 1 up\nfinger 0 up");
    }
    void BoxSelect() {
        // The finger rests for 0.7 seconds before it moves, which sets this apart from a plain
        // drag.
        Do("finger 0 down " + AnyPoint() + "\nwait 0.7");
        Do("finger 0 move " + AnyPoint() + " 0.3\nfinger 0 up");
    }
    void Use() {
        if (Objects().empty()) return Do("frames 5");
        // The use command takes an object by name, so the one picked is given a name first.
        _playtest.SetName("Used", Pick(Objects())->Owner());
        Do("use Used\nframes 5");
    }
    static std::vector<Reachable> ToolSlots() {
        std::vector<Reachable> found = ReachableControls();
        std::erase_if(found, [](const Reachable& at) { return !at.control->GetComponent<ToolItemSlot>(); });
        return found;
    }
    /// Opens the tools, picks one, works it between objects, and as often as not goes back to moving.
    void UseTool() {
        // Presses Tools only if no slot is in reach, then collects the slots again, since the
        // press has run frames.
        if (ToolSlots().empty()) Press("Tools");
        const std::vector<Reachable> slots = ToolSlots();
        if (slots.empty()) return;
        const Reachable slot = Pick(slots);
        // Noted before the tap, because the slot's control may not outlive the frames that the tap
        // runs.
        _reached.tools.insert(EnumName(slot.control->GetComponent<ToolItemSlot>()->toolType));
        Do("tap " + Spelled(slot.point) + "\nwait 0.3");
        for (int uses = _random.RangeInt(1, 4); uses > 0; --uses) DragObject();
        if (_random.Value() < 0.5f) return;
        if (ToolSlots().empty()) Press("Tools");
        Press("Move");
    }
    /// Selects an object and picks one of its commands: delete, save, resize, freeze and the like.
    void EditSelection() {
        Do("tap " + ObjectPoint() + "\nwait 0.3");
        // Ends here when the tap selected nothing that offers a context menu.
        if (!Press("ContextMenu")) return;
        const std::vector<Reachable> commands = ReachableControls("ActionCommandSlot(Clone)");
        if (commands.empty()) return;
        Do("tap " + Spelled(Pick(commands).point) + "\nwait 0.6");
        // Only some commands lead to a name field. For the others it presses Ok if there is one,
        // and does nothing if not.
        if (!Press("Name")) {
            Press("Ok"); // Buddies cannot be saved.
            return;
        }
        // The quotes keep an empty name, or one with spaces, a single argument.
        Do(fmt::format("type \"{}\"", Pick(kObjectNames)));
        // Counts a save only if Done could be pressed.
        if (Press("Done")) ++_reached.saves;
    }
    void Undo() {
        // If Undo is in reach, that is all. Otherwise it clears the scene, which gives it
        // something to undo, and tries once more.
        if (!Press("Undo") && Press("Clear")) Press("Undo");
    }
    /// Pause or slow motion, for a while.
    void ChangeTime() {
        if (Press(_random.Value() < 0.5f ? "Pause" : "SlowMotion"))
            Do(fmt::format("wait {:.1f}", _random.Range(0.2f, 3)));
    }
    /// By command, or as a player would: the settings, the main menu, the maps, a map and Play.
    void ChangeMap() {
        if (_random.Value() < 0.5f) {
            Do(fmt::format("map \"{}\"", Pick(kMaps)));
        } else if (Press("Settings") && Press("Menu") && Press("Maps")) {
            const std::vector<Reachable> maps = ReachableControls("MapSlot(Clone)");
            if (!maps.empty()) Do("tap " + Spelled(Pick(maps).point) + "\nwait 1");
            Press("PlayButton");
        }
        Do("frames 5");
        // Asks the game which map is loaded instead of noting the one picked, so a way through the
        // menus that broke off does not count as a new map.
        const MapManager& manager = Container::Innermost()->Resolve<MapManager>();
        for (const char* map : kMaps) {
            if (manager.IsMapLoaded(map)) _reached.maps.insert(map);
        }
    }
    void Keys() {
        constexpr const char* kLines[] = {"key Delete", "key Escape", "key Return", "key Backspace", "key F",
                                          "key G",      "key S",      "key Z",      "type cart",     "type ../x",
                                          "type <b>ж",  "wheel 2",    "wheel -2"};
        Do(Pick(kLines));
    }
    void ChangeSystem() {
        // Focus and visibility come back within the same script, so neither stays off. The network
        // does stay off until a later roll turns it on.
        constexpr const char* kScripts[] = {"focus off\nframes 2\nfocus on",
                                            "visible off\nframes 2\nvisible on",
                                            "network off",
                                            "network on",
                                            "clock add 90",
                                            "clock add -30",
                                            "give Coins 500\ngive Tickets 1"};
        Do(Pick(kScripts));
        Do("frames 1");
    }
    void Idle() { Do("wait 1"); }
    /// The air-temperature grid, on or off, as the settings would turn it.
    void ToggleAirGrid() {
        // Sets the opposite of the current value. Turning it on is also counted under a name of
        // its own, so the summary tells how many of the toggles did that.
        const bool on = !PreferencesManager::Current().ambientTemperatureTransfer;
        Do(fmt::format("preference AmbientTemperatureTransfer {}\nframes 5", on));
        if (on) ++_reached.actions["air grid on"];
    }
    static const DevContent* ShownCheatPanel() {
        const DevContent* menu = Scenes::FindComponent<DevContent>(true);
        return menu && menu->IsShown() ? menu : nullptr;
    }
    /// In a developer's build: opens the cheat panel, works its tabs, buttons and sliders, and most often closes it.
    void PlayCheats() {
        // Without a cheat panel it lets a frame pass, so that the turn still moves the game on.
        if (!_playtest.GetGame().GetDeveloperBuild().GetCheatPanel()) return Do("frames 1");
        if (!ShownCheatPanel()) Do("key F4\nframes 10");
        for (int presses = _random.RangeInt(1, 5); presses > 0; --presses) {
            // Looked up again before each press, because the last one may have closed the panel or
            // changed its tab; with no control in reach the action ends.
            const DevContent* menu = ShownCheatPanel();
            const std::vector<Reachable> controls =
                menu ? ReachableControls({}, &menu->GetTransform()) : std::vector<Reachable>();
            if (controls.empty()) return;
            ++_reached.actions["cheat controls"];
            const Reachable control = Pick(controls);
            // Three times in ten it drags sideways by up to 300 pixels, which moves a slider;
            // otherwise it taps.
            if (_random.Value() < 0.3f) {
                Drag(Spelled(control.point), Spelled(control.point + Vec2(_random.Range(-300.0f, 300.0f), 0)));
            } else {
                Do("tap " + Spelled(control.point) + "\nwait 0.2");
            }
        }
        // One time in five the panel stays open, so that later actions meet it. The search is kept
        // within the panel because other windows may have a Close of their own.
        if (const DevContent* menu = ShownCheatPanel(); menu && _random.Value() < 0.8f) {
            const std::vector<Reachable> close = ReachableControls("Close", &menu->GetTransform());
            if (!close.empty()) Do("tap " + Spelled(close.front().point) + "\nwait 0.2");
        }
    }

    // Runs at the end of frames, not of actions, so it also catches a window that opens and closes
    // within one action. Only active direct children of Ui whose names end in Window count.
    void NoteWindows() {
        const SceneObject* ui = _playtest.FindObject("Ui");
        if (!ui) return;
        for (const Transform* child : ui->GetTransform().Children()) {
            const std::string& name = child->Owner().Name();
            if (child->Owner().ActiveSelf() && name.ends_with("Window")) _reached.windows.insert(name);
        }
    }

    Playtest& _playtest;
    bool _printsLines;
    RandomStream _random;
    std::vector<PhysicalBeh*> _objects;
    // No frame has this number, so the first call to Objects always searches.
    int _objectsFrame = -1;
    // What is left of the current round, taken from the back.
    std::vector<const ItemData*> _toSpawn;
    Reached _reached;
};

void RunMonkey(Playtest& playtest, Arguments& arguments) {
    // The seconds are read before the optional word, as the script writes them. The clock is
    // checked only between actions, so the last one may run past the end.
    const double end = Time::PreciseUnscaled() + arguments.Number();
    Monkey monkey(playtest, arguments.Take("lines"));
    while (Time::PreciseUnscaled() < end) monkey.Act();
    playtest.Print(monkey.Summary());
}

} // namespace

void AddMonkeyCommand(PlaytestCommands& commands) {
    commands.push_back({"monkey", "SECONDS [lines]",
                        "Plays random touches, keys, spawns, tools, windows and maps, then prints what it got to; "
                        "with lines, also each line that it plays, as a script that plays the same again.",
                        RunMonkey});
}

} // namespace yard
