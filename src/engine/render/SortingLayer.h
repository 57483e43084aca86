#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonFwd.h"

namespace yard {

/// One of the layers listed, back to front, in the resource "Settings/SortingLayers". In JSON: its name.
struct SortingLayer {
    /// Stays the same when layers are added, and says nothing about the order. "Default" is 0.
    int id = 0;

    /// Throws if there is no such layer.
    static SortingLayer Named(std::string_view name);
    /// Back to front.
    static const std::vector<SortingLayer>& All();

    /// Higher is drawn later; "Default", and any unknown id, is at 0.
    int Position() const;
    const std::string& Name() const;
    bool operator==(const SortingLayer&) const = default;
};

void FromJson(const Json& json, SortingLayer& layer);
void ToJson(Json& json, const SortingLayer& layer);

} // namespace yard
