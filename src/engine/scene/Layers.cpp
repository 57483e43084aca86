/*
 * Translates between layer names, layer numbers and bit masks, with the names held in a per-run
 * table that is read from the settings resource. JSON may give a layer by name or by number, while
 * ToJson writes numbers alone, so written masks do not depend on the names.
 */
#include "engine/scene/Layers.h"

#include <array>

#include "engine/assets/ContentNames.h"
#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/core/PerRun.h"

namespace yard {

namespace {

struct LayerNames {
    std::array<std::string, Layers::kCount> names;

    LayerNames() {
        Json json;
        Resources::ReadDocument(json, EngineNames::kLayersSettings);
        // A number of 32 or more makes at() throw, so it cannot write past the array.
        for (const auto& [name, layer] : json.items()) names.at(layer.get<std::size_t>()) = name;
    }
};

} // namespace

int Layers::Find(std::string_view name) {
    const auto& names = PerRun<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise find the first of them.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

const std::string& Layers::NameOf(int layer) {
    return PerRun<LayerNames>().names.at(static_cast<std::size_t>(layer));
}

int Layers::Read(const Json& json) {
    const int layer = json.is_string() ? Find(json.get_ref<const std::string&>()) : json.get<int>();
    if (layer < 0 || layer >= kCount) throw std::invalid_argument("there is no layer " + json.dump());
    return layer;
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name comes back as -1, which Of turns into no bits, so it adds nothing; Read
    // throws instead.
    for (const std::string_view name : names) mask = mask | Of(Layers::Find(name));
    return mask;
}

void FromJson(const Json& json, LayerMask& value) {
    value = json == "All" ? LayerMask::All() : LayerMask();
    if (json == "All") return;
    if (!json.is_array()) throw std::invalid_argument("expected a list of layers");
    for (const Json& layer : json) value = value | LayerMask::Of(Layers::Read(layer));
}

void ToJson(Json& json, const LayerMask& value) {
    json = Json::array();
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        if (value.Has(layer)) json.push_back(layer);
    }
}

} // namespace yard
