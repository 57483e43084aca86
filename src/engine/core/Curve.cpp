/*
 * Evaluates a smooth curve through keys and converts it to and from JSON. The constructor and
 * AddKey keep the keys sorted by time, which the binary searches here depend on. Evaluate first
 * folds the time into the key range with Wrapped, then blends the two keys around it by their
 * values and slopes.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Json.h"

namespace yard {
namespace {

// Indexed by CurveWrap in both directions, so the order must match the enum.
constexpr const char* kWrapNames[] = {"Clamp", "Loop", "PingPong"};

float SlopeBetween(const CurveKey& from, const CurveKey& to) {
    // Two keys at the same time form a step, which has no finite slope.
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

CurveKey ReadKey(const Json& json, float evenTime) {
    if (json.is_number()) return {evenTime, json.get<float>()};
    if (!json.is_array() || json.size() < 2 || json.size() > 4) {
        throw std::invalid_argument("a curve key is a value or [time, value] with up to two slopes");
    }
    CurveKey key{json[0].get<float>(), json[1].get<float>()};
    // A third number alone serves as both slopes, since it is also the last; with four, they are
    // separate.
    if (json.size() > 2) {
        key.inSlope = json[2].get<float>();
        key.outSlope = json.back().get<float>();
    }
    return key;
}

std::vector<CurveKey> ReadKeys(const Json& json) {
    if (json.is_number()) return {ReadKey(json, 0)};
    if (!json.is_array()) throw std::invalid_argument("expected a curve: a number or a list of keys");
    // Bare values are spread evenly over 0..1: three land at 0, 0.5 and 1. The lower bound of 1
    // covers a list with one key or none.
    const float spacing = 1 / std::max(static_cast<float>(json.size()) - 1, 1.0f);
    std::vector<CurveKey> keys;
    for (const Json& key : json) keys.push_back(ReadKey(key, static_cast<float>(keys.size()) * spacing));

    // Keys that name no slope aim straight at their neighbours.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float slope = SlopeBetween(keys[i - 1], keys[i]);
        // A bare number has size 1, so it counts as naming no slope. The indices match the JSON
        // because the keys are not sorted until the Curve is built.
        if (json[i - 1].size() <= 2) keys[i - 1].outSlope = slope;
        if (json[i].size() <= 2) keys[i].inSlope = slope;
    }
    return keys;
}

CurveWrap ReadWrap(const std::string& name) {
    const auto* found = std::ranges::find(kWrapNames, name);
    if (found == std::end(kWrapNames)) throw std::invalid_argument("a curve wraps by Clamp, Loop or PingPong");
    return static_cast<CurveWrap>(found - kWrapNames);
}

} // namespace

Curve::Curve(std::vector<CurveKey> keys, CurveWrap wrap) : _keys(std::move(keys)), _wrap(wrap) {
    // Stable, so keys at the same time keep their given order and a step runs the intended way.
    std::ranges::stable_sort(_keys, {}, &CurveKey::time);
}

Curve Curve::Constant(float value) {
    return Curve(std::vector{CurveKey{0, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = SlopeBetween({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue, CurveWrap wrap) {
    return Curve({{startTime, startValue}, {endTime, endValue}}, wrap);
}

void Curve::AddKey(const CurveKey& key) {
    _keys.insert(std::ranges::upper_bound(_keys, key.time, {}, &CurveKey::time), key);
}

// Needs at least one key, which Evaluate checks first.
float Curve::Wrapped(float time) const {
    const float start = _keys.front().time;
    const float length = _keys.back().time - start;
    if (_wrap == CurveWrap::Clamp || length <= 0) return time;
    const float period = _wrap == CurveWrap::Loop ? length : 2 * length;
    // Rounding down also wraps times before the start. With keys from 0 to 2, Loop takes 5 to 1
    // and -0.5 to 1.5; PingPong has a period of 4 and takes 3 back to 1.
    const float phase = time - start - std::floor((time - start) / period) * period;
    return start + (phase > length ? period - phase : phase);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    time = Wrapped(time);
    // The first key strictly later than the time, so the span below is never zero, and of several
    // keys at one time the last wins. Outside the keys the nearest end value holds.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::time);
    if (next == _keys.begin()) return next->value;
    const CurveKey& from = *(next - 1);
    if (next == _keys.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Cubic Hermite blend. From (0, 0) to (2, 2) with slopes of 1, time 0.5 gives 0.3125 + 0.1875
    // = 0.5, on the straight line.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

void FromJson(const Json& json, Curve& curve) {
    curve = json.is_object() ? Curve(ReadKeys(json.at("keys")), ReadWrap(json.value("wrap", "Clamp")))
                             : Curve(ReadKeys(json));
}

void ToJson(Json& json, const Curve& curve) {
    Json keys = Json::array();
    // All four numbers are written, or reading would replace the slopes with straight ones.
    for (const CurveKey& key : curve.Keys()) keys.push_back({key.time, key.value, key.inSlope, key.outSlope});
    if (curve.Wrap() == CurveWrap::Clamp) {
        json = std::move(keys);
    } else {
        json = {{"keys", std::move(keys)}, {"wrap", kWrapNames[static_cast<int>(curve.Wrap())]}};
    }
}

} // namespace yard
