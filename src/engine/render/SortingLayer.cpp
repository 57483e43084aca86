/*
 * Gives each sorting layer an id computed from its name, and finds its order in a table read from
 * the settings document. The id does not depend on the list, so the table alone decides what is in
 * front. Ids that the table lacks are treated as the default layer.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/assets/ContentNames.h"
#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/core/PerRun.h"

namespace yard {
namespace {

constexpr std::string_view kSettingsPath = EngineNames::kSortingLayersSettings;
constexpr std::string_view kDefaultName = EngineNames::kDefaultSortingLayer;

// FNV-1a over the name's bytes; the shift drops one bit so that the result fits a non-negative
// int.
int IdOf(std::string_view name) {
    if (name == kDefaultName) return 0;
    std::uint32_t hash = 2166136261u;
    for (const unsigned char letter : name) hash = (hash ^ letter) * 16777619u;
    return static_cast<int>(hash >> 1);
}

struct LayerTable {
    LayerTable() {
        Json json;
        Resources::ReadDocument(json, kSettingsPath);
        ReadJson(json, names, Resources::ContentOptions(std::string(kSettingsPath)));
        // Keeps `layers` parallel to `names`, since Name uses an index from one in the other.
        for (const std::string& name : names) layers.push_back({IdOf(name)});
        defaultIndex = IndexOf({});
        if (defaultIndex == std::ssize(layers))
            throw DataError(fmt::format("{}: \"Default\" is missing", kSettingsPath));
    }

    int IndexOf(SortingLayer layer) const {
        return static_cast<int>(std::ranges::find(layers, layer) - layers.begin());
    }
    int KnownIndexOf(SortingLayer layer) const {
        const int index = IndexOf(layer);
        return index < std::ssize(layers) ? index : defaultIndex;
    }

    std::vector<std::string> names;
    std::vector<SortingLayer> layers;
    int defaultIndex = 0;
};

} // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
    const SortingLayer layer{IdOf(name)};
    // Name falls back to "Default" for an unknown id, so a missing layer shows up as a different
    // name.
    if (layer.Name() != name) throw std::invalid_argument(fmt::format("there is no sorting layer \"{}\"", name));
    return layer;
}

const std::vector<SortingLayer>& SortingLayer::All() {
    return PerRun<LayerTable>().layers;
}

int SortingLayer::Position() const {
    if (id == 0) return 0;
    const LayerTable& table = PerRun<LayerTable>();
    // With Background, Default and Front listed, the positions are -1, 0 and 1.
    return table.KnownIndexOf(*this) - table.defaultIndex;
}

const std::string& SortingLayer::Name() const {
    const LayerTable& table = PerRun<LayerTable>();
    return table.names[table.KnownIndexOf(*this)];
}

void FromJson(const Json& json, SortingLayer& layer) {
    layer = SortingLayer::Named(json.get<std::string>());
}

void ToJson(Json& json, const SortingLayer& layer) {
    json = layer.Name();
}

} // namespace yard
