#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

enum class GoreShaderMode { Default, Legacy };
enum class TemperatureUnit { Celsius, Fahrenheit, Kelvin };
/// `Dynamic` switches each body between the other two by its speed.
enum class CollisionType { Discrete, Continuous, Dynamic };

void Describe(EnumBuilder<GoreShaderMode>& type);
void Describe(EnumBuilder<TemperatureUnit>& type);
void Describe(EnumBuilder<CollisionType>& type);

/// How the simulation behaves and feels. The described fields carry their titles and ranges for the settings screen.
struct Preferences {
    struct ScreenSize {
        int x = 0;
        int y = 0;

        static void Describe(TypeBuilder<ScreenSize>& type);
        bool operator==(const ScreenSize&) const = default;
    };

    bool dropOnDeath = true;
    bool limbCrushing = true;
    bool limbOverflowExplosion = false;
    bool tracerBullets = true;
    bool fancyEffects = true;
    GoreShaderMode goreMode = GoreShaderMode::Default;
    bool stopAnimationOnDamage = false;
    bool autoHealWounds = false;
    bool decals = true;
    bool showOutlines = true;
    bool logDebugMessages = false;
    bool showFramerate = false;
    float zoomSensitivity = 1;
    float shakeIntensity = 1;
    /// Per cent of the normal speed.
    float slowMotionSpeed = 20;
    float crushForceMultiplier = 0.5f;
    int thermalVisionUpdateRate = 25;
    bool deleteWireByContextMenu = true;
    bool ambientTemperatureTransfer = false;
    TemperatureUnit temperatureUnit = TemperatureUnit::Celsius;
    CollisionType collisionType = CollisionType::Dynamic;
    int physicsIterations = 16;
    std::optional<ScreenSize> resolution;
    bool showTutorial = true;
    float catalogueSizeOffset = 483.6f;
    bool showModLoadingFreeze = true;
    bool rejectShadyCode = true;
    int maxModCompilationTime = 30;

    static void Describe(TypeBuilder<Preferences>& type);
    bool operator==(const Preferences&) const = default;
};

} // namespace yard
