#include <fmt/core.h>
#include <sstream>

#include "catalogue/ItemData.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/CanvasStack.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/RectTransform.h"
#include "playtest/GameCommands.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

/// Beyond this many physical objects it clears the sandbox, so that a long run stays a fast one.
constexpr std::size_t kMostObjects = 250;

/// Plays at random through the script's own commands, so that a failure names a line that can be played again.
class Monkey {
public:
    explicit Monkey(Playtest& playtest)
        : _playtest(playtest), _random(playtest.Options().seed + static_cast<std::uint64_t>(Time::FrameCount())) {}

    void Act() {
        static constexpr std::pair<int, void (Monkey::*)()> kActions[] = {
            {20, &Monkey::Spawn},      {22, &Monkey::PressControl}, {6, &Monkey::PullControl},
            {16, &Monkey::DragObject}, {8, &Monkey::TwoFingers},    {6, &Monkey::TapObject},
            {8, &Monkey::Use},         {5, &Monkey::DragAnywhere},  {2, &Monkey::BoxSelect},
            {4, &Monkey::Keys},        {1, &Monkey::ChangeSystem},  {2, &Monkey::Idle},
        };
        _objects = Scenes::FindComponents<PhysicalBeh>();
        if (_objects.size() > kMostObjects) return Do("clear\nframes 1");
        int roll = _random.RangeInt(0, 100);
        for (const auto& [percent, action] : kActions) {
            if ((roll -= percent) < 0) return (this->*action)();
        }
    }

private:
    void Do(const std::string& script) { _playtest.Run(script); }

    template <class List>
    auto Pick(const List& list) {
        return std::begin(list)[_random.RangeInt(0, static_cast<int>(std::size(list)))];
    }

    static std::string Spelled(Vec2 point) {
        point = glm::clamp(point, Vec2(0), Screen::Size());
        return fmt::format("{:.0f} {:.0f}", point.x, Screen::Size().y - point.y);
    }
    Vec2 AnyPixel() {
        const float x = _random.Value();
        return Vec2(x, _random.Value()) * Screen::Size();
    }
    std::string AnyPoint() { return Spelled(AnyPixel()); }
    std::string ObjectPoint() {
        if (_objects.empty()) return AnyPoint();
        return Spelled(Required(Camera::Main()).WorldToScreenPoint(Pick(_objects)->GetTransform().Position()));
    }
    /// Of a control that nothing covers.
    std::string ControlPoint() {
        const std::vector<CanvasItem> items = CanvasStack::Get().Items();
        std::vector<Vec2> points;
        for (const Control* control : Scenes::FindComponents<Control>()) {
            const Vec2 middle = control->GetRect().ScreenRect().Center();
            const SceneObject* hit =
                Rect::FromMinMax({}, Screen::Size()).Contains(middle) ? CanvasStack::HitTest(items, middle) : nullptr;
            if (hit && hit->GetTransform().IsChildOf(control->GetTransform())) points.push_back(middle);
        }
        return points.empty() ? AnyPoint() : Spelled(Pick(points));
    }
    void Drag(const std::string& from, const std::string& to) {
        Do(fmt::format("drag {} {} {:.2f}", from, to, _random.Range(0.05f, 0.6f)));
    }

    void Spawn() {
        const std::string& id = Pick(CatalogueItems())->id;
        const Vec2 point = Required(Camera::Main()).ScreenToWorldPoint(AnyPixel());
        const char* facing = _random.Value() < 0.5f ? "mirrored" : "";
        Do(fmt::format("spawn \"{}\" {:.2f} {:.2f} {}\nframes 5", id, point.x, std::max(point.y, 1.0f), facing));
    }
    void PressControl() { Do("tap " + ControlPoint() + "\nwait 0.2"); }
    void PullControl() {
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
        Do(_random.Value() < 0.5f ? tap + tap : tap);
    }
    void TwoFingers() {
        Do("finger 0 down " + ObjectPoint());
        Do("finger 0 move " + AnyPoint() + " 0.2");
        Do("finger 1 down " + (_random.Value() < 0.2f ? ControlPoint() : AnyPoint()));
        Do("finger 1 move " + AnyPoint() + " 0.5");
        Do(_random.Value() < 0.5f ? "finger 0 up\nfinger 1 up" : "finger 1 up\nfinger 0 up");
    }
    void BoxSelect() {
        Do("finger 0 down " + AnyPoint() + "\nwait 0.7");
        Do("finger 0 move " + AnyPoint() + " 0.3\nfinger 0 up");
    }
    void Use() {
        if (!_objects.empty()) UseItem(Pick(_objects)->Owner());
        Do("frames 5");
    }
    void Keys() {
        constexpr const char* kLines[] = {"key Delete", "key Escape", "key Return", "key Backspace", "key F",
                                          "key G",      "key S",      "key Z",      "type cart",     "type ../x",
                                          "type <b>ж",  "wheel 2",    "wheel -2"};
        Do(Pick(kLines));
    }
    void ChangeSystem() {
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

    Playtest& _playtest;
    RandomStream _random;
    /// Good until the next frame.
    std::vector<PhysicalBeh*> _objects;
};

void RunMonkey(Playtest& playtest, Arguments& arguments) {
    const double end = Time::PreciseUnscaled() + arguments.Number();
    for (Monkey monkey(playtest); Time::PreciseUnscaled() < end;) monkey.Act();
}

} // namespace

void AddMonkeyCommand(PlaytestCommands& commands) {
    commands.push_back({"monkey", "SECONDS", "Plays random touches, keys and spawns.", RunMonkey});
}

} // namespace yard
