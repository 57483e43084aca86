#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/TypeInfo.h"

namespace yard {

enum class SettingCategory { General, Video, Audio };
void Describe(EnumBuilder<SettingCategory>& type);

/// A field that the settings screen shows as a row of this tab.
struct SettingAttribute {
    SettingCategory category = SettingCategory::General;
    std::string title;
    std::string description;
};

/// A field that the settings screen never shows, titled or not.
struct HideInSettingsMenuAttribute {};

/// A slider's limits; without one they are 0 and 1.
struct RangeAttribute {
    float min = 0;
    float max = 1;
};

/// Slider values snap to multiples of the step.
struct StepAttribute {
    float step = 0.1f;
};

/// How a value is shown beside its slider or on an option: "{0}%" of the value times the multiplier.
struct DigitalAttribute {
    std::string format;
    float multiplier = 1;
    int digitCount = 0;

    /// Rounded to `digitCount` decimals, halves to even.
    std::string FormatString(float value) const;
    /// The decimals are not used.
    std::string FormatString(int value) const;
};

/// A float with options gets one radio button per option in place of a slider.
struct OptionAttribute {
    std::vector<float> options;
};

/// Rows are shown by ascending order; a field without one comes after all that have it.
struct SortAttribute {
    int order = 0;
};

/// A value that is shown in the chosen temperature unit.
struct TemperatureSettingAttribute {
    static float ToPreference(float celsius);
    static float ToCelsius(float typed);
};

} // namespace yard
