#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace yard {
namespace {

using Shape = float (*)(float);

/// Gives an overshoot of a tenth of the distance.
constexpr float kBackTension = 1.70158f;

float Sine(float t) {
    return 1.0f - std::cos(t * std::numbers::pi_v<float> / 2.0f);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Back(float t) {
    return t * t * ((kBackTension + 1.0f) * t - kBackTension);
}

float Out(Shape in, float t) {
    return 1.0f - in(1.0f - t);
}
float InOut(Shape in, float t) {
    return t < 0.5f ? in(2.0f * t) / 2.0f : 0.5f + Out(in, 2.0f * t - 1.0f) / 2.0f;
}

} // namespace

float Eased(Ease ease, float time) {
    if (time <= 0.0f) return 0.0f;
    if (time >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::InSine: return Sine(time);
        case Ease::OutSine: return Out(Sine, time);
        case Ease::InOutSine: return InOut(Sine, time);
        case Ease::InQuad: return Quad(time);
        case Ease::OutQuad: return Out(Quad, time);
        case Ease::InOutQuad: return InOut(Quad, time);
        case Ease::InCubic: return Cubic(time);
        case Ease::OutCubic: return Out(Cubic, time);
        case Ease::InOutCubic: return InOut(Cubic, time);
        case Ease::InBack: return Back(time);
        case Ease::OutBack: return Out(Back, time);
    }
    return time;
}

} // namespace yard
