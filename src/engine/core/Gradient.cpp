/*
 * Reads colour keys from JSON, sorts them by time in the constructor so that Evaluate can find a
 * time's neighbours by binary search, and writes each key back with an explicit time.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

#include "engine/core/Json.h"

namespace yard {
namespace {

GradientKey ReadKey(const Json& json, float evenTime) {
    const bool timed = json.is_array() && json.size() == 2;
    GradientKey key{timed ? json[0].get<float>() : evenTime, {}};
    FromJson(timed ? json[1] : json, key.color);
    return key;
}

} // namespace

Gradient::Gradient(std::vector<GradientKey> keys) : _keys(std::move(keys)) {
    // Stable, so keys with equal times keep their given order and make a hard step: at that time
    // the last of them wins.
    std::ranges::stable_sort(_keys, {}, &GradientKey::time);
}

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) return {1, 1, 1, 1};
    const auto next = std::ranges::upper_bound(_keys, time, {}, &GradientKey::time);
    if (next == _keys.begin()) return next->color;
    const GradientKey& from = *(next - 1);
    if (next == _keys.end()) return from.color;
    // Here from.time <= time < next->time, so the divisor is above zero.
    return Lerp(from.color, next->color, (time - from.time) / (next->time - from.time));
}

void FromJson(const Json& json, Gradient& gradient) {
    std::vector<GradientKey> keys;
    const bool oneColor = !json.is_array() || (!json.empty() && json[0].is_number());
    if (oneColor) {
        keys.push_back(ReadKey(json, 0));
    } else {
        // Three colours get times 0, 0.5 and 1; the max keeps a single one from dividing by zero.
        const float spacing = 1 / std::max(static_cast<float>(json.size()) - 1, 1.0f);
        for (const Json& key : json) keys.push_back(ReadKey(key, static_cast<float>(keys.size()) * spacing));
    }
    gradient = Gradient(std::move(keys));
}

void ToJson(Json& json, const Gradient& gradient) {
    json = Json::array();
    for (const GradientKey& key : gradient.Keys()) {
        Json color;
        ToJson(color, key.color);
        json.push_back(Json::array({key.time, std::move(color)}));
    }
}

} // namespace yard
