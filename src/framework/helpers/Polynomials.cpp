/*
 * Solves cubics and quartics in closed form, in single precision. The quartic solver takes one
 * real root of a helper cubic to split the quartic into two quadratics, and uses a shorter way
 * when the shifted quartic has no linear term.
 */
#include "framework/helpers/Polynomials.h"

#include <cmath>

namespace yard {
namespace {

constexpr float kThirdOfTurnRadians = 2.0943952f;
constexpr float kOneThird = 0.33333334f;

/// The roots of a quartic whose linear term vanishes once x is replaced by y - b/4.
std::vector<float> ShiftedBiquadraticSolutions(float b, float c, float d, float e) {
    const float shift = b / 4;
    const float p = c - 6 * shift * shift;
    // For x^4 - 5x^2 + 4, p is -5 and this is 4, so r is 3, outer 2 and inner 1: the roots are 2,
    // -2, 1 and -1.
    const float constant = e - d * shift + c * shift * shift - 3 * shift * shift * shift * shift;
    const float r = std::sqrt(p * p - 4 * constant);
    const float outer = std::sqrt((r - p) / 2);
    const float inner = std::sqrt((-p - r) / 2);
    return {outer - shift, -outer - shift, inner - shift, -inner - shift};
}

} // namespace

std::vector<float> CubicFunction::Solutions(float a, float b, float c, float d) {
    b /= a;
    c /= a;
    d /= a;
    const float q = (b * b - 3 * c) / 9;
    const float r = (2 * b * b * b - 9 * b * c + 27 * d) / 54;
    const float qCubed = q * q * q;
    const float shift = b / 3;

    // Three distinct real roots. The strict test makes q positive and keeps the argument of acos
    // between -1 and 1. For x^3 - 6x^2 + 11x - 6 the results are 1, 3 and 2, in that order.
    if (qCubed > r * r) {
        const float theta = std::acos(r / std::sqrt(qCubed)) / 3;
        const float scale = -2 * std::sqrt(q);
        return {scale * std::cos(theta) - shift, scale * std::cos(theta + kThirdOfTurnRadians) - shift,
                scale * std::cos(theta - kThirdOfTurnRadians) - shift};
    }

    // The sign is put on apart because pow gives NaN for a negative base with a fractional
    // exponent.
    const float first = (r >= 0 ? -1.0f : 1.0f) * std::pow(std::abs(r) + std::sqrt(r * r - qCubed), kOneThird);
    // first is 0 when q and r both are, as for a triple root.
    const float second = first == 0 ? 0 : q / first;
    std::vector<float> roots{first + second - shift};
    if (first > 0 && first == second) roots.push_back(-first - shift);
    return roots;
}

std::vector<float> QuadraticFunction::Solutions(float /*a*/, float b, float c, float d, float e) {
    const float q = b * b * b / 8 - b * c / 2 + d;
    // Must come before the division by s: with b = 0, c = -5, d = 0 and e = 4 the cubic's first
    // root is -5, which makes s zero.
    if (q == 0) return ShiftedBiquadraticSolutions(b, c, d, e);

    const float y = CubicFunction::Solutions(1, -c, b * d - 4 * e, -(d * d + (b * b - 4 * c) * e)).front();
    const float s = std::sqrt(b * b / 4 - c + y);
    const float k = b * b / 2 - c;
    const float upper = std::sqrt(k - y - 2 * q / s);
    const float lower = std::sqrt(k - y + 2 * q / s);
    return {(-b / 2 + s + upper) / 2, (-b / 2 + s - upper) / 2, (-b / 2 - s + lower) / 2, (-b / 2 - s - lower) / 2};
}

} // namespace yard
