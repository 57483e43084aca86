#pragma once

#include <vector>

namespace yard {

struct CubicFunction {
    /// The real roots of a x^3 + b x^2 + c x + d. `a` must not be 0.
    static std::vector<float> Solutions(float a, float b, float c, float d);
};

struct QuadraticFunction {
    /// The four roots of the quartic x^4 + b x^3 + c x^2 + d x + e; `a` is taken as 1. Complex roots come out as NaN.
    static std::vector<float> Solutions(float a, float b, float c, float d, float e);
};

} // namespace yard
