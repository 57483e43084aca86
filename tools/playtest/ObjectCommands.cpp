/*
 * Lets a script read, check and change live scene objects by text such as `expect max Yard
 * Body.Speed < 3`. A command's words are consumed from left to right into a FieldPath and, for
 * checks, a Comparison. ReadField finds the object and turns the field into JSON, and the
 * comparison works on that JSON alone. Nothing is kept here between commands: the names and the
 * running game belong to the Playtest passed in. Failures are thrown, and Playtest::Run puts the
 * script line in front of their text.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "playtest/Playtest.h"

namespace yard {

namespace {

// Absorbs float rounding: a float 0.1 widened to double is not exactly 0.1.
constexpr double kDefaultTolerance = 1e-4;

/// How the values of a field on an object and all its descendants fold into one number.
enum class Aggregate { None, Sum, Min, Max };

// Consumes the next word only if it is one of the three; otherwise it stays to be read as the
// object's name.
Aggregate TakeAggregate(Arguments& arguments) {
    if (arguments.Take("sum")) return Aggregate::Sum;
    if (arguments.Take("min")) return Aggregate::Min;
    if (arguments.Take("max")) return Aggregate::Max;
    return Aggregate::None;
}

/// "[sum|min|max] OBJECT Component.Field[.inner...]"
struct FieldPath {
    // The first three members have to keep this order: members are initialised as declared, and
    // each takes the next words of the script.
    Aggregate aggregate;
    std::string object;
    std::vector<std::string> steps;

    /// As the script said it, without the field.
    std::string text;

    // `max Yard Body.Speed.x` gives Max, the object Yard and the steps Body, Speed and x, with
    // "max Yard" as text.
    explicit FieldPath(Arguments& arguments)
        : aggregate(TakeAggregate(arguments)), object(arguments.Word()), steps(strings::Split(arguments.Word(), '.')) {
        // Later code reads steps[0] and steps[1] unchecked, so a path with fewer must not get past
        // here.
        if (steps.size() < 2) throw std::invalid_argument("expected Component.Field");
        // Indexed by the value of Aggregate, so the order has to match its enumerators.
        constexpr std::string_view kNames[] = {"", "sum ", "min ", "max "};
        text = std::string(kNames[static_cast<int>(aggregate)]) + object;
    }

    /// On the object, or else on the first of its descendants that has one.
    Component& GetComponent(const Playtest& playtest) const {
        Component* found = nullptr;
        // The visitor returns true to go on, so the walk ends at the first object that has the
        // component. Inactive objects are walked too.
        playtest.GetObject(object).Walk(true,
                                        [&](SceneObject& at) { return !(found = FindComponentByKey(at, steps[0])); });
        if (!found) throw std::invalid_argument(fmt::format("{} has no {}", object, steps[0]));
        return *found;
    }
    const MemberInfo& GetMember(const Component& component) const {
        if (const MemberInfo* member = component.GetType().FindMember(steps[1])) return *member;
        // Lists the members there are, so that a misspelt field can be put right from the error
        // alone.
        std::string known;
        for (const MemberInfo& member : component.GetType().members) known += " " + member.name;
        throw std::invalid_argument(fmt::format("{} has no {}, only:{}", steps[0], steps[1], known));
    }
};

// The text that stands for a reference in printed JSON. A component goes by the path of the object
// it sits on.
std::string NameOf(const Object& referent) {
    if (const auto* asset = dynamic_cast<const Asset*>(&referent)) return asset->AssetName();
    if (const auto* component = dynamic_cast<const Component*>(&referent)) return component->Owner().Path();
    const auto* object = dynamic_cast<const SceneObject*>(&referent);
    return object ? object->Path() : "?";
}

/// A member of a record, an index of a list, a vector's x, y or z, or a list's count.
Json StepInto(const Json& value, const std::string& step) {
    // Comes first because a record may have members of its own called `count` or `x`. `at` throws
    // for a missing one.
    if (!value.is_array()) return value.at(step);
    if (step == "count") return value.size();
    // The letter's place in "xyz" is the index, so y gives 1. A step not found there goes to
    // std::stoul, which throws if it can read no number.
    const std::size_t axis = std::string_view("xyz").find(step);
    return value.at(axis != std::string_view::npos ? axis : std::stoul(step));
}

Json ReadMember(const FieldPath& path, Component& component) {
    // Asked of the component itself, so it has to come before the lookup among its type's members.
    if (path.steps[1] == "Enabled") return component.Enabled();
    const MemberInfo& member = path.GetMember(component);
    Json json;
    // dynamic_cast to void* gives the start of the most derived object. With several bases a
    // Component pointer may point elsewhere inside it, and the field would be read from the wrong
    // place.
    member.Read(dynamic_cast<void*>(&component), [&](const void* value) {
        WriteValue(json, member.valueType(), value, {.enumNames = true, .nameReferent = NameOf});
    });
    // The first two steps are used up by now; of Body.Speed.x only x is left.
    for (std::size_t i = 2; i < path.steps.size(); ++i) json = StepInto(json, path.steps[i]);
    return json;
}

/// Folds the field over every component of that kind on the object and its descendants; a flag counts as 1 or 0.
Json ReadAggregate(const Playtest& playtest, const FieldPath& path) {
    // Empty until the first match. That tells "no such component" from a sum of 0, and starts min
    // and max from a real value: 3, 5 and 2 fold to 10, 2 or 5.
    std::optional<double> folded;
    playtest.GetObject(path.object).Walk(true, [&](SceneObject& at) {
        Component* component = FindComponentByKey(at, path.steps[0]);
        if (!component) return true;
        const Json json = ReadMember(path, *component);
        if (!json.is_number() && !json.is_boolean())
            throw std::invalid_argument(fmt::format("{} is not a number: {}", path.steps[1], json.dump()));
        const double value = json.is_boolean() ? (json.get<bool>() ? 1 : 0) : json.get<double>();
        if (!folded) {
            folded = value;
        } else if (path.aggregate == Aggregate::Sum) {
            *folded += value;
        } else {
            folded = path.aggregate == Aggregate::Min ? std::min(*folded, value) : std::max(*folded, value);
        }
        return true;
    });
    if (!folded) throw std::invalid_argument(fmt::format("{} has no {}", path.object, path.steps[0]));
    return *folded;
}

Json ReadField(const Playtest& playtest, const FieldPath& path) {
    // Object is no component but a question about the object itself. FindObject gives null for a
    // missing one, so Exists and Active can be false where GetObject would throw.
    if (path.steps[0] == "Object") {
        const SceneObject* object = playtest.FindObject(path.object);
        return Json{{"Exists", object != nullptr}, {"Active", object && object->ActiveInHierarchy()}}.at(path.steps[1]);
    }
    if (path.aggregate != Aggregate::None) return ReadAggregate(playtest, path);
    return ReadMember(path, path.GetComponent(playtest));
}

/// JSON, or else a bare word as text.
Json ParseValue(const std::string& text) {
    // The last argument makes bad JSON come back as discarded instead of throwing. So 3 becomes a
    // number, true a flag and Red the text "Red".
    Json json = Json::parse(text, nullptr, false);
    return json.is_discarded() ? Json(text) : json;
}

// The tolerance itself still counts as near. Lists compare item by item under the same rule; text,
// flags and records have to be equal, down to the numbers inside a record.
bool IsNear(const Json& actual, const Json& expected, double tolerance) {
    if (actual.is_number() && expected.is_number())
        return std::abs(actual.get<double>() - expected.get<double>()) <= tolerance;
    if (!actual.is_array() || !expected.is_array()) return actual == expected;
    // A vector's z may be left out.
    const std::size_t count = actual.size() == 3 && expected.size() == 2 && actual[2].is_number() ? 2 : actual.size();
    // Given both ends, std::equal compares lengths as well. [1, 2, 0.5] is near [1, 2], as count
    // is 2, but [1, 2, 3, 4] is not.
    return std::equal(actual.begin(), actual.begin() + static_cast<std::ptrdiff_t>(count), expected.begin(),
                      expected.end(), [tolerance](const Json& a, const Json& b) { return IsNear(a, b, tolerance); });
}

/// "[< | <= | > | >= | != | ==] VALUE [within TOLERANCE]"
struct Comparison {
    std::string operation = "==";
    Json expected;
    double tolerance = kDefaultTolerance;
    std::string text;

    explicit Comparison(Arguments& arguments) {
        for (const char* known : {"<", "<=", ">", ">=", "!=", "=="}) {
            if (arguments.Take(known)) operation = known;
        }
        // Takes the whole rest of the line, so a text value may contain spaces. `5 within 0.5`
        // splits into 5 and 0.5, while text keeps both for the printed check.
        text = arguments.Rest();
        const std::vector<std::string> pieces = strings::Split(text, " within ");
        expected = ParseValue(pieces[0]);
        if (pieces.size() > 1) tolerance = std::stod(pieces[1]);
    }

    bool Holds(const Json& actual) const {
        if (operation == "==" || operation == "!=") return IsNear(actual, expected, tolerance) == (operation == "==");
        // The tolerance plays no part in ordering. A difference of 0 satisfies just the operators
        // of two characters, <= and >=; any other has to have the sign that the operator asks for.
        // 3 <= 5 gives -2 and holds, 3 >= 5 gives -2 and does not.
        const double difference = actual.get<double>() - expected.get<double>();
        return difference == 0 ? operation.size() == 2 : (difference < 0) == operation.starts_with('<');
    }
};

void ExpectWithin(Playtest& playtest, Arguments& arguments, float seconds) {
    // Built before the comparison, which takes all that is left of the line.
    const FieldPath path(arguments);
    const Comparison comparison(arguments);
    // With 0 seconds no frame runs and the condition is tested on the spot. What ReadField throws
    // ends the wait, so awaiting a field of an object that is not there yet fails at once; await
    // its Object.Exists first.
    const bool held = playtest.RunUntil([&] { return comparison.Holds(ReadField(playtest, path)); }, seconds);
    // No frame runs after the last test, so this is the state it judged. It is printed before the
    // throw, so failed checks show up as well.
    const Json actual = ReadField(playtest, path);
    if (playtest.Options().printsChecks) {
        playtest.Print(fmt::format("{} {} = {} ({} {})", path.text, fmt::join(path.steps, "."), actual.dump(),
                                   comparison.operation, comparison.text));
    }
    if (!held) throw std::runtime_error("it is " + actual.dump());
}

void Set(Playtest& playtest, Arguments& arguments) {
    const FieldPath path(arguments);
    if (path.aggregate != Aggregate::None) throw std::invalid_argument("an aggregate cannot be set");
    if (path.steps.size() > 2) throw std::invalid_argument("only a whole field can be set");
    const Json json = ParseValue(arguments.Rest());
    // Has to come before GetComponent, which would look for a component by the key Object.
    if (path.steps[0] == "Object" && path.steps[1] == "Active")
        return playtest.GetObject(path.object).SetActive(json.get<bool>());
    Component& component = path.GetComponent(playtest);
    if (path.steps[1] == "Enabled") return component.SetEnabled(json.get<bool>());
    const MemberInfo& member = path.GetMember(component);
    member.Edit(dynamic_cast<void*>(&component),
                [&](void* value) { ReadValue(json, member.valueType(), value, Resources::ContentOptions("value")); });
}

void InstantiateTemplate(Playtest& playtest, Arguments& arguments) {
    const SceneObject& original = Resources::LoadTemplate(arguments.Word());
    // Read in a statement of its own: the order in which a call's arguments are evaluated is
    // unspecified, so two reads in one call could swap X and Y.
    const float x = arguments.Number();
    SceneObject& object = Instantiate(original, Vec2(x, arguments.Number()), original.GetTransform().Angle());
    if (arguments.Take("as")) playtest.SetName(arguments.Word(), object);
}

void PrintTree(Playtest& playtest, const SceneObject& object, int depth, int deepest) {
    std::string line = std::string(static_cast<std::size_t>(depth) * 2, ' ') + object.Name() +
                       (object.ActiveSelf() ? ":" : " (inactive):");
    for (std::size_t i = 1; i < object.Components().size(); ++i) line += " " + object.Components()[i]->GetType().name;
    playtest.Print(line);
    // Depth counts up from 0, so a deepest of -1 is never met and the whole tree is printed, while
    // 0 prints the object alone.
    if (depth == deepest) return;
    for (const Transform* child : object.GetTransform().Children())
        PrintTree(playtest, child->Owner(), depth + 1, deepest);
}

} // namespace

void AddObjectCommands(PlaytestCommands& commands) {
    // `run` is a plain function pointer, so these lambdas cannot capture and get all they need
    // from their two parameters. `await` reads its seconds as an argument to ExpectWithin, and so
    // before the field path is taken.
    commands.insert(
        commands.end(),
        {
            {"get", "[sum|min|max] OBJECT Component.Field[.x|.INDEX|.count]",
             "Prints a value as JSON. There are also Object.Exists, Object.Active and Component.Enabled. sum, min "
             "and max fold a number or flag over every such component on the object and its descendants.",
             [](Playtest& p, Arguments& a) { p.Print(ReadField(p, FieldPath(a)).dump()); }},
            {"set", "OBJECT Component.Field VALUE", "Sets it.", Set},
            {"expect", "[sum|min|max] OBJECT Component.Field [<|<=|>|>=|!=] VALUE [within TOLERANCE]",
             "Fails unless it is so.", [](Playtest& p, Arguments& a) { ExpectWithin(p, a, 0); }},
            {"await", "SECONDS [sum|min|max] OBJECT Component.Field ...",
             "Like expect, but runs frames for up to that long.",
             [](Playtest& p, Arguments& a) { ExpectWithin(p, a, a.Number()); }},
            {"instantiate", "TEMPLATE X Y [as NAME]", "Copies any template into the world.", InstantiateTemplate},
            {"name", "OBJECT NAME", "Gives an object a name for the script.",
             [](Playtest& p, Arguments& a) {
                 // Separate from the next line so that the object's word is read before the new
                 // name.
                 SceneObject& object = p.GetObject(a.Word());
                 p.SetName(a.Word(), object);
             }},
            {"destroy", "OBJECT", "Destroys it.", [](Playtest& p, Arguments& a) { Destroy(p.GetObject(a.Word())); }},
            {"tree", "OBJECT [DEPTH]", "Prints its descendants and their components.",
             [](Playtest& p, Arguments& a) {
                 const SceneObject& object = p.GetObject(a.Word());
                 PrintTree(p, object, 0, RoundToInt(a.NumberOr(-1)));
             }},
        });
}

} // namespace yard
