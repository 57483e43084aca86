#pragma once

#include <vector>

#include "engine/core/JsonFwd.h"

namespace yard {

/// A point that a curve passes through, with its slopes on arriving and leaving.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;

    bool operator==(const CurveKey&) const = default;
};

/// What a curve does before its first key and after its last.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A function of time: cubic pieces between keys. Without keys it is 0 everywhere.
///
/// In JSON: a number for a constant; `[1, 0.8, 0]` for values spread evenly over 0..1; `[[time, value], ...]` for
/// straight lines; a key `[time, value, slope]` or `[time, value, inSlope, outSlope]` bends them (slope 0 eases);
/// and `{"keys": ..., "wrap": "PingPong"}` to repeat.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys, CurveWrap wrap = CurveWrap::Clamp);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue,
                           CurveWrap wrap = CurveWrap::Clamp);

    float Evaluate(float time) const;

    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return _keys; }
    void AddKey(const CurveKey& key);
    bool Empty() const { return _keys.empty(); }
    /// The time of the last key.
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }
    CurveWrap Wrap() const { return _wrap; }
    void SetWrap(CurveWrap wrap) { _wrap = wrap; }

    bool operator==(const Curve&) const = default;

private:
    float Wrapped(float time) const;

    std::vector<CurveKey> _keys;
    CurveWrap _wrap = CurveWrap::Clamp;
};

void FromJson(const Json& json, Curve& curve);
void ToJson(Json& json, const Curve& curve);

} // namespace yard
