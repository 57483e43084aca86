#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"

namespace yard {

/// The names of the 32 layers, from the resource "Settings/Layers".
class Layers {
public:
    static constexpr int kCount = 32;

    /// -1 if no layer has that name.
    static int Find(std::string_view name);
    /// Empty for an unnamed layer.
    static const std::string& NameOf(int layer);
    /// A name or a number; throws if it is neither.
    static int Read(const Json& json);
};

/// A set of layers. In JSON: a list of names or numbers, or "All".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < Layers::kCount ? 1u << layer : 0u}; }
    /// Looks the names up; keep the result out of hot loops.
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

void FromJson(const Json& json, LayerMask& value);
void ToJson(Json& json, const LayerMask& value);

} // namespace yard
