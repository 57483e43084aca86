#pragma once

#include <string_view>

#include "engine/scene/Layers.h"

namespace yard {

/// The numbers of the layers in "Settings/Layers", for code that tests them every step.
namespace GameLayers {

inline constexpr int kIgnoreRaycast = 2;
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

struct NamedLayer {
    int number;
    std::string_view name;
};
/// Each number with the name that the settings must give it.
inline constexpr NamedLayer kNamed[] = {
    {kIgnoreRaycast, "IgnoreRaycast"},
    {kWater, "Water"},
    {kUi, "UI"},
    {kResize, "Resize"},
    {kTools, "Tools"},
    {kBounds, "Bounds"},
    {kObjects, "Objects"},
    {kDebris, "Debris"},
    {kWalls, "Walls"},
    {kCollidingDebris, "CollidingDebris"},
    {kSensors, "Sensors"},
    {kPreview, "Preview"},
};

} // namespace GameLayers

} // namespace yard
