/*
 * Describes the Preferences record for reflection and gives access to its fields by name. Describe
 * registers each field under a string name, with titles, ranges and display formats attached where
 * the settings screen needs them. GetField searches those names and can check the type; the typed
 * templates in the header and the number functions here go through it before they read or write a
 * field. The FormatString overloads turn a number into display text, and the
 * TemperatureSettingAttribute functions convert temperatures with rounding.
 */
#include "interaction/preferences/Preferences.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/ValueType.h"
#include "framework/helpers/Errors.h"
#include "interaction/preferences/SettingAttributes.h"
#include "world/utils/UtilsExchange.h"

namespace yard {

// The names stand in the order of the enumerators, here and for the next two enumerations, so a
// new enumerator needs its name at the same position.
void Describe(EnumBuilder<GoreShaderMode>& type) {
    type.Names({"Default", "Legacy"});
}
void Describe(EnumBuilder<TemperatureUnit>& type) {
    type.Names({"Celsius", "Fahrenheit", "Kelvin"});
}
void Describe(EnumBuilder<CollisionType>& type) {
    type.Names({"Discrete", "Continuous", "Dynamic"});
}
void Describe(EnumBuilder<SettingCategory>& type) {
    type.Names({"General", "Video", "Audio"});
}

void Preferences::ScreenSize::Describe(TypeBuilder<ScreenSize>& type) {
    type.Field("x", &ScreenSize::x);
    type.Field("y", &ScreenSize::y);
}

namespace {

// The titled preferences below all go through this helper, which fixes their category. A
// preference for another category has to build its SettingAttribute directly.
SettingAttribute General(std::string title, std::string description) {
    return {SettingCategory::General, std::move(title), std::move(description)};
}

} // namespace

// GetField compares with these names exactly, so "ZoomSensitivity" is found and the member's own
// spelling "zoomSensitivity" is not. PreferencesManager reads its JSON resource through the same
// description and ignores keys that name no field. After a renaming here, a resource with the old
// key would therefore load without an error and leave the field at its default.
void Preferences::Describe(TypeBuilder<Preferences>& type) {
    type.Field("DropOnDeath", &Preferences::dropOnDeath)
        .With(General("Drop on death",
                      "When enabled, humans and androids will drop objects when their arms aren't capable of holding "
                      "on anymore. This is usually when they die or when their arms are shot. Default is on."));
    type.Field("LimbCrushing", &Preferences::limbCrushing)
        .With(General("Limb crushing",
                      "Toggle whether limbs are fully destroyable or not. When enabled, limbs will "
                      "turn into red mist under extreme pressure."));
    // The hiding attribute concerns the settings menu only: the field stays described, so it can
    // still be loaded and reached by name.
    type.Field("LimbOverflowExplosion", &Preferences::limbOverflowExplosion)
        .With(General("Liquid overflow limb exploding",
                      "Toggle whether limbs explode when too full of liquid. Disabled by default. Will only take "
                      "effect if limb crushing is enabled."))
        .With(HideInSettingsMenuAttribute{});
    type.Field("TracerBullets", &Preferences::tracerBullets)
        .With(General("Bullet tracers",
                      "Toggle whether bullets have travel time and display tracers. This degrades "
                      "performance. Off by default."));
    type.Field("FancyEffects", &Preferences::fancyEffects)
        .With(General("Fancy effects", "This will toggle relatively performance-heavy effects."));
    type.Field("GoreMode", &Preferences::goreMode)
        .With(General("Gore shader", "Choose between different gore shaders"));
    type.Field("StopAnimationOnDamage", &Preferences::stopAnimationOnDamage)
        .With(General("Stop animation on damage",
                      "When enabled, entities will reset their animation override if they are damaged. For example, "
                      "a human will stop walking when shot."));
    type.Field("AutoHealWounds", &Preferences::autoHealWounds)
        .With(General("Slowly heal injuries",
                      "Wounds and injuries will slowly heal on living organisms when this is enabled."));
    type.Field("Decals", &Preferences::decals)
        .With(General("Decals", "Toggle whether decals are created. Disabling decals may improve performance."));
    type.Field("ShowOutlines", &Preferences::showOutlines)
        .With(General("Show hovering highlights",
                      "Toggle whether selection, freezing, and wire highlights are drawn "
                      "or not. Useful for recording."));
    type.Field("LogDebugMessages", &Preferences::logDebugMessages)
        .With(General("Log debug messages",
                      "Debug messages will be logged as notifications in-game. Messages include warnings, errors, and "
                      "unhandled exceptions. It is recommended to keep this off."));
    type.Field("ShowFramerate", &Preferences::showFramerate)
        .With(General("Show framerate", "Displays the current framerate in the top-right of the screen."));
    type.Field("ZoomSensitivity", &Preferences::zoomSensitivity)
        .With(General("Zoom scroll wheel sensitivity",
                      "Determines how fast zooming using the mouse wheel is. Default is 1x."))
        .With(RangeAttribute{0, 2})
        .With(StepAttribute{0.1f})
        .With(DigitalAttribute{"{0}x", 1, 2});
    type.Field("ShakeIntensity", &Preferences::shakeIntensity)
        .With(General("Screenshake intensity", "Adjust the intensity of the screenshake. Default is 1x."))
        .With(RangeAttribute{0, 2})
        .With(StepAttribute{0.01f})
        .With(DigitalAttribute{"{0}x", 1, 2});
    // The field already holds per cents, hence the multiplier of 1: the default 20 reads as "20%".
    type.Field("SlowMotionSpeed", &Preferences::slowMotionSpeed)
        .With(General("Slow motion speed modifier",
                      "Determines how much slower the time will pass in slow motion mode. Default is 20%."))
        .With(RangeAttribute{1, 100})
        .With(StepAttribute{1})
        .With(DigitalAttribute{"{0}%", 1, 0});
    // Unlike the slow motion speed, this field holds a factor, and only its display is multiplied
    // by 100. A stored 0.5 reads as "50%", and the range of 0 to 2 spans 0% to 200%.
    type.Field("CrushForceMultiplier", &Preferences::crushForceMultiplier)
        .With(General("Limb crushing sensitivity",
                      "Determines how much force is needed to crush a limb. Default is 100%."))
        .With(RangeAttribute{0, 2})
        .With(StepAttribute{0.05f})
        .With(DigitalAttribute{"{0}%", 100, 0});
    type.Field("ThermalVisionUpdateRate", &Preferences::thermalVisionUpdateRate)
        .With(General("Thermal vision update rate", "How often should the thermal vision be updated?"))
        .With(RangeAttribute{10, 60})
        .With(StepAttribute{5})
        .With(DigitalAttribute{"{0} Hz", 1, 0});
    type.Field("DeleteWireByContextMenu", &Preferences::deleteWireByContextMenu)
        .With(General("Wires with context menu",
                      "Toggle whether wires block the context menu for the underlying object."));
    type.Field("AmbientTemperatureTransfer", &Preferences::ambientTemperatureTransfer)
        .With(General("Ambient temperature transfer",
                      "Heat will travel through the air when this is enabled.\nIf disabled, heat can only be "
                      "transferred through heat pipes and direct contact.\nThis setting may decrease performance when "
                      "enabled. It is disabled by default."))
        .With(SortAttribute{4});
    type.Field("TemperatureUnit", &Preferences::temperatureUnit)
        .With(General("Temperature unit",
                      "Determines the temperature unit used throughout the game. Celsius by default."))
        .With(SortAttribute{5});
    type.Field("CollisionType", &Preferences::collisionType)
        .With(General("Collision quality",
                      "Determines the quality of the collision detection. Discrete mode is much faster, but less "
                      "accurate. Continuous mode prevents objects from passing through each other at high "
                      "velocities. Dynamic mode switches between the two based on velocity."))
        .With(SortAttribute{0});
    // PreferencesManager holds the iteration count of the old store to the same 1 to 128 with
    // constants of its own, so a change of this range has to be made there as well.
    type.Field("PhysicsIterations", &Preferences::physicsIterations)
        .With(General("Physics iteration count",
                      "Determines the amount of physics iterations for the physics simulation. Higher values cause "
                      "the simulation to be more accurate at the cost of performance. Ragdolls are designed for a "
                      "value of 16, so their behaviour might change when this is set differently. Default is 16."))
        .With(RangeAttribute{1, 128})
        .With(DigitalAttribute{"{0} iterations", 1, 0})
        .With(SortAttribute{1});
    // This field and the next two carry no title at all, so they need a SettingAttribute as well
    // before they could be shown like the others.
    type.Field("Resolution", &Preferences::resolution).With(HideInSettingsMenuAttribute{});
    type.Field("ShowTutorial", &Preferences::showTutorial).With(HideInSettingsMenuAttribute{});
    type.Field("CatalogueSizeOffset", &Preferences::catalogueSizeOffset).With(HideInSettingsMenuAttribute{});
    type.Field("ShowModLoadingFreeze", &Preferences::showModLoadingFreeze)
        .With(General("Alert when mods significantly affect loading times",
                      "When enabled, an alert will appear when mods cause increased loading times."));
    type.Field("RejectShadyCode", &Preferences::rejectShadyCode)
        .With(General("Reject suspicious mods",
                      "When enabled, the game will reject mods with suspicious code. Takes effect after restart. "
                      "\n<color=#F55><b>It is recommended to keep this enabled. Mods that ask you to disable this "
                      "setting should be reported."));
    type.Field("MaxModCompilationTime", &Preferences::maxModCompilationTime)
        .With(General("Maximum mod compilation time",
                      "The maximum amount of seconds that a mod can compile for until it the process is terminated."))
        .With(RangeAttribute{2, 120})
        .With(DigitalAttribute{"{0} seconds", 1, 0});
}

namespace {

/// The number, printed as briefly as it reads back.
std::string NumberText(double value) {
    if (value == 0) value = 0; // no "-0"
    return fmt::format("{}", value);
}

// Scales, rounds to a whole number and scales back. With two decimals 0.125 becomes 12.5, then 12,
// then 0.12, while 0.375 becomes 37.5, then 38, then 0.38. The tie rule comes from std::nearbyint
// in the default rounding mode.
double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

// Gives the type names used in the mismatch message of GetField. What std::type_info::name returns
// differs between compilers, so the types used by preferences are spelled out. A field of a new
// type falls through to that compiler-dependent name until it gets a line here.
std::string TypeName(const std::type_info& native) {
    if (native == typeid(bool)) return "bool";
    if (native == typeid(int)) return "int";
    if (native == typeid(float)) return "float";
    if (native == typeid(double)) return "double";
    if (native == typeid(std::string)) return "string";
    if (native == typeid(GoreShaderMode)) return "GoreShaderMode";
    if (native == typeid(TemperatureUnit)) return "TemperatureUnit";
    if (native == typeid(CollisionType)) return "CollisionType";
    if (native == typeid(std::optional<Preferences::ScreenSize>)) return "ScreenSize?";
    return native.name();
}

} // namespace

// Widens to double before multiplying, then rounds, which removes the noise of float values. For a
// format of "{0}%" with multiplier 100 and no decimals, 0.35f gives about 34.9999994, is rounded
// to 35 and reads as "35%".
std::string DigitalAttribute::FormatString(float value) const {
    const double shown = RoundHalfEven(static_cast<double>(value) * multiplier, digitCount);
    return strings::ReplaceAll(format, "{0}", NumberText(static_cast<float>(shown)));
}

// Whole numbers are multiplied but not rounded, so digitCount has no effect here: 16 with the
// format "{0} iterations" and multiplier 1 reads as "16 iterations".
std::string DigitalAttribute::FormatString(int value) const {
    return strings::ReplaceAll(format, "{0}", NumberText(static_cast<float>(value) * multiplier));
}

// The rounding comes after the conversion, so it applies to the number in the displayed unit.
// ToCelsius does the same on the way back, and both directions drop anything finer than a
// hundredth.
float TemperatureSettingAttribute::ToPreference(float celsius) {
    return static_cast<float>(RoundHalfEven(Utils::CelsiusToPreference(celsius), 2));
}

float TemperatureSettingAttribute::ToCelsius(float typed) {
    return static_cast<float>(RoundHalfEven(Utils::PreferenceToCelsius(typed), 2));
}

namespace PreferenceExtensions {

// Returns a reference into recordType.members, so the type description must outlive its use. A
// null expected type skips the type check, which the number functions rely on because they sort
// out the kind themselves.
const MemberInfo& GetField(const TypeInfo& recordType, const std::type_info* expected, std::string_view name) {
    const MemberInfo* member = nullptr;
    for (const MemberInfo& candidate : recordType.members) {
        // The search runs on after a match, so of two members with the same name the later one
        // would win.
        if (candidate.name == name) member = &candidate;
    }
    if (!member) throw KeyNotFoundError(fmt::format("{} has no preference field {}", recordType.name, name));
    const std::type_info& fieldType = *member->valueType().native;
    // The match must be exact, with no conversion between numbers: asking for "ZoomSensitivity" as
    // int throws "Got int, expected float", and an enumeration has to be asked for by its own
    // type. This check is what permits the unchecked casts in GetByName and SetByName.
    if (expected && *expected != fieldType) {
        throw InvalidCastError("Attempt to get preference field with a type mismatch. Got " + TypeName(*expected) +
                               ", expected " + TypeName(fieldType));
    }
    return *member;
}

const MemberInfo& GetField(const std::type_info* expected, std::string_view name) {
    return GetField(TypeOf<Preferences>(), expected, name);
}

// Turns a field into a number according to its kind: a bool becomes 0 or 1, and an enumeration
// gives its position, so CollisionType::Dynamic reads as 2. Fields of other kinds throw
// InvalidCastError. The value is copied out inside the callback, so the field pointer is not kept
// beyond it.
double GetNumberByName(const Preferences& record, std::string_view name) {
    const MemberInfo& member = GetField(nullptr, name);
    const ValueType& type = member.valueType();
    double number = 0;
    member.Read(&record, [&](const void* field) {
        switch (type.kind) {
            case ValueType::Kind::Bool: number = *static_cast<const bool*>(field) ? 1 : 0; break;
            case ValueType::Kind::Float: number = *static_cast<const float*>(field); break;
            // Integers and enumerations share this cast, which relies on both being stored as int.
            // The enumerations of Preferences are, as scoped enumerations that name no underlying
            // type; a field of another width would need a case of its own.
            case ValueType::Kind::Signed:
            case ValueType::Kind::Enum: number = *static_cast<const int*>(field); break;
            default: throw InvalidCastError(fmt::format("Preference field {} is not a number", name));
        }
    });
    return number;
}

// The counterpart of GetNumberByName. The RangeAttribute of the field is not consulted, so the
// caller must pass a number already in range, and for an enumeration the number of an existing
// enumerator. A field of an unsupported kind throws before anything is written.
void SetNumberByName(Preferences& record, std::string_view name, double value) {
    const MemberInfo& member = GetField(nullptr, name);
    const ValueType& type = member.valueType();
    member.Edit(&record, [&](void* field) {
        switch (type.kind) {
            case ValueType::Kind::Bool: *static_cast<bool*>(field) = value != 0; break;
            case ValueType::Kind::Float: *static_cast<float*>(field) = static_cast<float>(value); break;
            case ValueType::Kind::Signed:
            // Rounds instead of cutting off, so 15.9 from a slider is stored as 16; halves go to
            // the even neighbour, so 2.5 is stored as 2.
            case ValueType::Kind::Enum: *static_cast<int*>(field) = static_cast<int>(std::nearbyint(value)); break;
            default: throw InvalidCastError(fmt::format("Preference field {} is not a number", name));
        }
    });
}

} // namespace PreferenceExtensions

} // namespace yard
