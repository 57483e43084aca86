#pragma once

#include "engine/scene/Layers.h"

namespace yard {

/// The numbers of the layers in "Settings/Layers", for code that tests them every step.
namespace GameLayers {

inline constexpr int kWater = 4;
inline constexpr int kUi = 5;
inline constexpr int kResize = 6;
inline constexpr int kTools = 7;
inline constexpr int kBounds = 8;
inline constexpr int kObjects = 9;
inline constexpr int kDebris = 10;
inline constexpr int kWalls = 11;
inline constexpr int kCollidingDebris = 12;
inline constexpr int kSensors = 13;
inline constexpr int kPreview = 15;

} // namespace GameLayers

} // namespace yard
