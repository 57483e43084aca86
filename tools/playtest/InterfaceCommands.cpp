/*
 * Lets a script find interface elements by their text or name and touch them as a player would.
 * List prints what can be reached, while Press and Pull use Reach to scroll an element into view
 * and find a free point on it, then hand that point to the tap and drag commands as text. All of
 * them rest on the canvas items, which run from back to front, and on hit tests against them.
 */
#include <fmt/core.h>

#include "engine/render/Screen.h"
#include "engine/widgets/CanvasStack.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerTrigger.h"
#include "engine/widgets/ScrollView.h"
#include "playtest/Playtest.h"

namespace yard {

namespace {

using Items = std::vector<CanvasItem>;

/// From the bottom left, as the engine counts, to the top left, as scripts do.
std::string Spelled(Vec2 point) {
    // On a screen 720 high, an engine point of 100 700 is spelled 100 20.
    return fmt::format("{:.0f} {:.0f}", point.x, Screen::Size().y - point.y);
}

bool IsOnScreen(Vec2 point) {
    return Rect::FromMinMax(Vec2(0), Screen::Size()).Contains(point);
}

/// A point at which a finger would land on the element or on something inside it; the middle if that will do.
std::optional<Vec2> ReachablePoint(const SceneObject& element, const Items& items) {
    // Tried row by row from the middle, 25 points at most. On an element from 100 to 300 across
    // and 40 to 80 up, the first point is 200 60 and the next 160 60.
    constexpr float kFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    const Rect area = element.RequireComponent<RectTransform>().ScreenRect();
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            const Vec2 point = area.Min() + area.Size() * Vec2(x, y);
            const SceneObject* hit = IsOnScreen(point) ? CanvasStack::HitTest(items, point) : nullptr;
            if (hit && hit->GetTransform().IsChildOf(element.GetTransform())) return point;
        }
    }
    return std::nullopt;
}

/// The nearest object, from this one upwards, that answers to fingers.
SceneObject* ControlAround(const SceneObject& object) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        const bool answers = at->GetComponent<Control>() || at->GetComponent<PointerTrigger>();
        if (answers || at->GetComponent<ScrollView>()) return &at->Owner();
    }
    return nullptr;
}

/// Null unless the item is a label with a text that is not faded or scaled away.
const Label* AsShownLabel(const CanvasItem& item) {
    const auto* label = ComponentCast<Label>(item.component);
    // Tint and colour multiply, so either one at zero alpha hides the text.
    if (!label || label->text.empty() || item.state.tint.a * label->color.a <= 0) return nullptr;
    // The determinant is zero as soon as one axis is scaled to zero, here or in a parent.
    return label->GetTransform().LocalToWorld().Determinant() != 0 ? label : nullptr;
}

void List(Playtest& playtest, Arguments& arguments) {
    const Transform* root = arguments.Empty() ? nullptr : &playtest.GetObject(arguments.Word()).GetTransform();
    const Items items = CanvasStack::Get().Items();
    // A control often has several items, such as a background and a label. It is remembered before
    // its points are tested, so an unreachable one is not tested again for each item.
    std::vector<const SceneObject*> seen;
    for (const CanvasItem& item : items) {
        const SceneObject& object = item.component->Owner();
        if (root && !object.GetTransform().IsChildOf(*root)) continue;

        const SceneObject* control = ControlAround(object);
        // ReachablePoint requires a RectTransform, so a control without one is passed over.
        if (control && control->GetComponent<RectTransform>() && std::ranges::find(seen, control) == seen.end()) {
            seen.push_back(control);
            // Null when the object answers only through a PointerTrigger or ScrollView; it is then
            // listed without the "off" mark.
            const auto* own = control->GetComponent<Control>();
            if (const std::optional<Vec2> point = ReachablePoint(*control, items)) {
                playtest.Print(
                    fmt::format("{} {}{}", Spelled(*point), control->Path(), own && !own->IsUsable() ? " (off)" : ""));
            }
        }
        if (const Label* label = AsShownLabel(item)) {
            const Vec2 middle = label->GetRect().ScreenRect().Center();
            // Drops texts whose middle is clipped away, such as rows scrolled out of a list. Texts
            // are not hit-tested, so one that lies behind a window is still printed.
            if (!IsOnScreen(middle) || (item.state.clip && !item.state.clip->Contains(middle))) continue;
            playtest.Print(fmt::format("{} {} \"{}\"", Spelled(middle), object.Path(), label->text));
        }
    }
}

/// The frontmost control that shows the text, or else the object of that name.
SceneObject& ReadElement(Playtest& playtest, Arguments& arguments) {
    const std::string word = arguments.Word();
    const Items items = CanvasStack::Get().Items();
    // Backwards, so that the first match is the frontmost. A matching label with no control around
    // it does not end the search.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const Label* label = AsShownLabel(*item);
        SceneObject* control = label && label->text == word ? ControlAround(label->Owner()) : nullptr;
        if (control) return *control;
    }
    return playtest.GetObject(word);
}

/// Scrolls the element into view, and throws if a finger still cannot get at it.
Vec2 Reach(Playtest& playtest, Arguments& arguments) {
    const SceneObject& element = ReadElement(playtest, arguments);
    const Transform* parent = element.GetTransform().Parent();
    // The search starts at the parent, so that a scroll view is revealed in the list around it and
    // not in itself.
    if (auto* list = parent && element.ActiveInHierarchy() ? parent->GetComponentInParent<ScrollView>() : nullptr) {
        list->Reveal(element.RequireComponent<RectTransform>());
    }
    // Fetches the items only now, because Reveal may have moved them.
    const std::optional<Vec2> point = ReachablePoint(element, CanvasStack::Get().Items());
    if (!point) throw std::runtime_error(element.Path() + " is hidden, covered or off the screen");
    return *point;
}

void Press(Playtest& playtest, Arguments& arguments) {
    playtest.Run("tap " + Spelled(Reach(playtest, arguments)));
}

void Pull(Playtest& playtest, Arguments& arguments) {
    // A statement of its own, because Reach must take the element's name before Rest takes what
    // follows, and the order in which a call evaluates its arguments is not fixed.
    const std::string from = Spelled(Reach(playtest, arguments));
    playtest.Run(fmt::format("drag {} {}", from, arguments.Rest()));
}

} // namespace

void AddInterfaceCommands(PlaytestCommands& commands) {
    const PlaytestCommand added[] = {
        {"ui", "[OBJECT]", "Lists the controls that a finger can reach and the texts on the screen, back to front.",
         List},
        {"press", "TEXT | OBJECT",
         "Scrolls to a control, named by its text or as an object, and taps it; fails if it "
         "is hidden or covered.",
         Press},
        {"pull", "(TEXT | OBJECT) POINT [SECONDS]", "Likewise, but drags from it.", Pull},
    };
    commands.insert(commands.end(), std::begin(added), std::end(added));
}

} // namespace yard
