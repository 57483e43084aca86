#include <fmt/core.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "playtest/Playtest.h"

namespace yard {

namespace {

constexpr double kDefaultTolerance = 1e-4;

/// "OBJECT Component.Field[.inner...]"
struct FieldPath {
    std::string object;
    std::vector<std::string> steps;

    explicit FieldPath(Arguments& arguments) : object(arguments.Word()), steps(strings::Split(arguments.Word(), '.')) {
        if (steps.size() < 2) throw std::invalid_argument("expected Component.Field");
    }

    /// On the object, or else on the first of its descendants that has one.
    Component& GetComponent(const Playtest& playtest) const {
        Component* found = nullptr;
        playtest.GetObject(object).Walk(true, [&](SceneObject& at) { return !(found = FindComponentByKey(at, steps[0])); });
        if (!found) throw std::invalid_argument(fmt::format("{} has no {}", object, steps[0]));
        return *found;
    }
    const MemberInfo& GetMember(const Component& component) const {
        if (const MemberInfo* member = component.GetType().FindMember(steps[1])) return *member;
        std::string known;
        for (const MemberInfo& member : component.GetType().members) known += " " + member.name;
        throw std::invalid_argument(fmt::format("{} has no {}, only:{}", steps[0], steps[1], known));
    }
};

std::string NameOf(const Object& referent) {
    if (const auto* asset = dynamic_cast<const Asset*>(&referent)) return asset->AssetName();
    if (const auto* component = dynamic_cast<const Component*>(&referent)) return component->Owner().Path();
    const auto* object = dynamic_cast<const SceneObject*>(&referent);
    return object ? object->Path() : "?";
}

/// A member of a record, an index of a list, a vector's x, y or z, or a list's count.
Json StepInto(const Json& value, const std::string& step) {
    if (!value.is_array()) return value.at(step);
    if (step == "count") return value.size();
    const std::size_t axis = std::string_view("xyz").find(step);
    return value.at(axis != std::string_view::npos ? axis : std::stoul(step));
}

Json ReadField(const Playtest& playtest, const FieldPath& path) {
    if (path.steps[0] == "Object") {
        const SceneObject* object = playtest.FindObject(path.object);
        return Json{{"Exists", object != nullptr}, {"Active", object && object->ActiveInHierarchy()}}.at(path.steps[1]);
    }
    Component& component = path.GetComponent(playtest);
    if (path.steps[1] == "Enabled") return component.Enabled();
    const MemberInfo& member = path.GetMember(component);
    Json json;
    member.Read(dynamic_cast<void*>(&component), [&](const void* value) {
        WriteValue(json, member.valueType(), value, {.enumNames = true, .nameReferent = NameOf});
    });
    for (std::size_t i = 2; i < path.steps.size(); ++i) json = StepInto(json, path.steps[i]);
    return json;
}

/// JSON, or else a bare word as text.
Json ParseValue(const std::string& text) {
    Json json = Json::parse(text, nullptr, false);
    return json.is_discarded() ? Json(text) : json;
}

bool IsNear(const Json& actual, const Json& expected, double tolerance) {
    if (actual.is_number() && expected.is_number()) return std::abs(actual.get<double>() - expected.get<double>()) <= tolerance;
    if (!actual.is_array() || !expected.is_array()) return actual == expected;
    // A vector's z may be left out.
    const std::size_t count = actual.size() == 3 && expected.size() == 2 && actual[2].is_number() ? 2 : actual.size();
    return std::equal(actual.begin(), actual.begin() + static_cast<std::ptrdiff_t>(count), expected.begin(), expected.end(),
                      [tolerance](const Json& a, const Json& b) { return IsNear(a, b, tolerance); });
}

/// "[< | <= | > | >= | != | ==] VALUE [within TOLERANCE]"
struct Comparison {
    std::string operation = "==";
    Json expected;
    double tolerance = kDefaultTolerance;

    explicit Comparison(Arguments& arguments) {
        for (const char* known : {"<", "<=", ">", ">=", "!=", "=="}) {
            if (arguments.Take(known)) operation = known;
        }
        const std::vector<std::string> pieces = strings::Split(arguments.Rest(), " within ");
        expected = ParseValue(pieces[0]);
        if (pieces.size() > 1) tolerance = std::stod(pieces[1]);
    }

    bool Holds(const Json& actual) const {
        if (operation == "==" || operation == "!=") return IsNear(actual, expected, tolerance) == (operation == "==");
        const double difference = actual.get<double>() - expected.get<double>();
        return difference == 0 ? operation.size() == 2 : (difference < 0) == operation.starts_with('<');
    }
};

void ExpectWithin(Playtest& playtest, Arguments& arguments, float seconds) {
    const FieldPath path(arguments);
    const Comparison comparison(arguments);
    if (!playtest.RunUntil([&] { return comparison.Holds(ReadField(playtest, path)); }, seconds)) {
        throw std::runtime_error("it is " + ReadField(playtest, path).dump());
    }
}

void Set(Playtest& playtest, Arguments& arguments) {
    const FieldPath path(arguments);
    if (path.steps.size() > 2) throw std::invalid_argument("only a whole field can be set");
    const Json json = ParseValue(arguments.Rest());
    if (path.steps[0] == "Object" && path.steps[1] == "Active") return playtest.GetObject(path.object).SetActive(json.get<bool>());
    Component& component = path.GetComponent(playtest);
    if (path.steps[1] == "Enabled") return component.SetEnabled(json.get<bool>());
    const MemberInfo& member = path.GetMember(component);
    member.Edit(dynamic_cast<void*>(&component),
                [&](void* value) { ReadValue(json, member.valueType(), value, Resources::ContentOptions("value")); });
}

void InstantiateTemplate(Playtest& playtest, Arguments& arguments) {
    const SceneObject& original = Resources::LoadTemplate(arguments.Word());
    const float x = arguments.Number();
    SceneObject& object = Instantiate(original, Vec2(x, arguments.Number()), original.GetTransform().Angle());
    if (arguments.Take("as")) playtest.SetName(arguments.Word(), object);
}

void PrintTree(Playtest& playtest, const SceneObject& object, int depth, int deepest) {
    std::string line = std::string(static_cast<std::size_t>(depth) * 2, ' ') + object.Name() + (object.ActiveSelf() ? ":" : " (inactive):");
    for (std::size_t i = 1; i < object.Components().size(); ++i) line += " " + object.Components()[i]->GetType().name;
    playtest.Print(line);
    if (depth == deepest) return;
    for (const Transform* child : object.GetTransform().Children()) PrintTree(playtest, child->Owner(), depth + 1, deepest);
}

} // namespace

void AddObjectCommands(PlaytestCommands& commands) {
    commands.insert(commands.end(), {
        {"get", "OBJECT Component.Field[.x|.INDEX|.count]", "Prints a value as JSON. There are also Object.Exists, Object.Active and Component.Enabled.",
         [](Playtest& p, Arguments& a) { p.Print(ReadField(p, FieldPath(a)).dump()); }},
        {"set", "OBJECT Component.Field VALUE", "Sets it.", Set},
        {"expect", "OBJECT Component.Field [<|<=|>|>=|!=] VALUE [within TOLERANCE]", "Fails unless it is so.",
         [](Playtest& p, Arguments& a) { ExpectWithin(p, a, 0); }},
        {"await", "SECONDS OBJECT Component.Field ...", "Like expect, but runs frames for up to that long.",
         [](Playtest& p, Arguments& a) { ExpectWithin(p, a, a.Number()); }},
        {"instantiate", "TEMPLATE X Y [as NAME]", "Copies any template into the world.", InstantiateTemplate},
        {"name", "OBJECT NAME", "Gives an object a name for the script.",
         [](Playtest& p, Arguments& a) {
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
