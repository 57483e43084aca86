#pragma once

namespace yard {

/// Smooth gradient noise in 0..1 with features about one unit wide. It is 0.5 where x and y are both whole.
float PerlinNoise(float x, float y);

} // namespace yard
