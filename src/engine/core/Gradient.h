#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/JsonFwd.h"

namespace yard {

struct GradientKey {
    float time = 0;
    Color color;

    bool operator==(const GradientKey&) const = default;
};

/// Colours, alpha included, blended linearly over 0..1. Without keys it is white.
///
/// In JSON: one colour; `["#ffd040", "#ff400000"]` for colours spread evenly; or `[[time, colour], ...]`.
class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys);
    Gradient(Color start, Color end) : _keys{{0, start}, {1, end}} {}

    /// Before the first key and after the last it keeps their colours.
    Color Evaluate(float time) const;

    /// In order of time.
    const std::vector<GradientKey>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientKey> _keys;
};

void FromJson(const Json& json, Gradient& gradient);
void ToJson(Json& json, const Gradient& gradient);

} // namespace yard
