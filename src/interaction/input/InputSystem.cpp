/*
 * Keeps the named actions and the current universe in one state per run, and answers key queries
 * by name. Load merges the control scheme into the map; a query then finds its action there and
 * lets InputAction test the keys, which asks back here whether the universe matches. For an
 * unknown name the key queries give false and the display text is "?".
 */
#include "interaction/input/InputSystem.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/reflect/Serializer.h"
#include "world/utils/UtilsObjects.h"

namespace yard::InputSystem {

namespace {

struct State {
    ActionMap actions;
    GeneralTypes::ActionUniverse currentUniverse = GeneralTypes::ActionUniverse::All;
};

State& Current() {
    return PerRun<State>();
}

// The result points into the map itself. Adding other actions leaves it valid, erasing this one
// does not. A failed lookup logs a warning every time, so code that polls a name which may be
// unbound should ask Has first, which logs nothing.
const InputAction* Find(std::string_view name) {
    const ActionMap& actions = Current().actions;
    const auto found = actions.find(name);
    if (found != actions.end()) return &found->second;
    Log::Warning("Could not retrieve control {}", name);
    return nullptr;
}

/// Keys are read by their names or their numbers.
InputAction ReadAction(const Json& entry) {
    // A field that the entry leaves out keeps its default: no key, no hold, universe None.
    InputAction action;
    if (entry.contains("Key")) FromJson(entry.at("Key"), action.key);
    if (entry.contains("SecondaryKey")) FromJson(entry.at("SecondaryKey"), action.secondaryKey);
    if (entry.contains("HoldRequired")) ReadJson(entry.at("HoldRequired"), action.holdRequired);
    if (entry.contains("Universe")) ReadJson(entry.at("Universe"), action.universe);
    return action;
}

} // namespace

ActionMap& Actions() {
    return Current().actions;
}

void Load() {
    try {
        const auto scheme = Resources::Load<TextAsset>(kFilePath);
        Json json;
        ParseJson(json, Required(scheme).text, kFilePath);
        if (!json.is_object()) throw std::invalid_argument("expected an object of actions");
        // Entries are read into a separate map first, so one that throws halfway leaves the live
        // actions untouched.
        ActionMap loaded;
        for (const auto& [name, entry] : json.items()) loaded.insert_or_assign(name, ReadAction(entry));
        // Actions that the scheme does not name stay. A named one is replaced whole, so a
        // secondary key missing from the entry is cleared, not inherited from the earlier binding.
        for (auto& [name, action] : loaded) Current().actions.insert_or_assign(name, action);
    } catch (const std::exception& error) {
        Log::Error("Control scheme file not found. {}", error.what());
    }
}

GeneralTypes::ActionUniverse CurrentUniverse() {
    return Current().currentUniverse;
}

void SetCurrentUniverse(GeneralTypes::ActionUniverse universe) {
    Current().currentUniverse = universe;
}

bool IsInUniverse(GeneralTypes::ActionUniverse universe) {
    return Utils::UniverseMatches(universe, CurrentUniverse());
}

bool Held(std::string_view name) {
    const InputAction* action = Find(name);
    return action && action->IsHeld();
}

bool Down(std::string_view name) {
    const InputAction* action = Find(name);
    return action && action->IsPressed();
}

bool Up(std::string_view name) {
    const InputAction* action = Find(name);
    return action && action->IsReleased();
}

bool Get(std::string_view name) {
    const InputAction* action = Find(name);
    return action && action->Evaluate();
}

bool Has(std::string_view name) {
    return Current().actions.contains(name);
}

std::string GetDisplayText(std::string_view name) {
    const InputAction* action = Find(name);
    return action ? action->GetDisplayText() : "?";
}

} // namespace yard::InputSystem
