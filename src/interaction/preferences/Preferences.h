#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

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

/// Reaches the fields of a Preferences record by their names, as the settings screen does.
namespace PreferenceExtensions {

/// The public field of that name. With an expected type that differs from the field's, throws InvalidCastError
/// "Attempt to get preference field with a type mismatch. Got <expected>, expected <field's type>".
/// An unknown name throws KeyNotFoundError.
const MemberInfo& GetField(const TypeInfo& recordType, const std::type_info* expected, std::string_view name);
/// The same for Preferences.
const MemberInfo& GetField(const std::type_info* expected, std::string_view name);

template <class T>
T GetByName(const Preferences& record, std::string_view name) {
    T value{};
    GetField(&typeid(T), name).Read(&record, [&](const void* field) { value = *static_cast<const T*>(field); });
    return value;
}
template <class T>
void SetByName(Preferences& record, std::string_view name, const T& value) {
    GetField(&typeid(T), name).Edit(&record, [&](void* field) { *static_cast<T*>(field) = value; });
}
inline float GetFloat(const Preferences& record, std::string_view key) {
    return GetByName<float>(record, key);
}
inline std::string GetString(const Preferences& record, std::string_view key) {
    return GetByName<std::string>(record, key);
}

/// The untyped forms, for values that arrive as numbers: a bool, an integer, a float or an enumeration's number.
double GetNumberByName(const Preferences& record, std::string_view name);
void SetNumberByName(Preferences& record, std::string_view name, double value);

} // namespace PreferenceExtensions

} // namespace yard
