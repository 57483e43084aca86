#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/FunctionRef.h"
#include "engine/reflect/Serializer.h"

/// Typed values in the run's key-value store. A write reaches the disk when the game loses focus or quits, unless it
/// asks to be saved at once. A damaged value is logged and reads as the default.
namespace yard::CustomPlayerPrefs {

inline constexpr char DOUBLE_FORMAT_SPECIFIER[] = "{:.17G}";
inline constexpr std::string_view DEFAULT_STRING;
inline constexpr DateTime DEFAULT_DATE_TIME;
inline constexpr int DEFAULT_INT_VALUE = 0;
inline constexpr int BOOL_TRUE_INT_VALUE = 1;
inline constexpr int BOOL_FALSE_INT_VALUE = 0;
inline constexpr float DEFAULT_FLOAT_VALUE = 0;
inline constexpr double DEFAULT_DOUBLE_VALUE = 0;

/// Flags are kept as integers, and only 1 is true. Doubles and dates are kept as text.
bool GetBool(std::string_view key, bool defaultValue = false);
int GetInt(std::string_view key, int defaultValue = DEFAULT_INT_VALUE);
float GetFloat(std::string_view key, float defaultValue = DEFAULT_FLOAT_VALUE);
double GetDouble(std::string_view key, double defaultValue = DEFAULT_DOUBLE_VALUE);
DateTime GetDateTime(std::string_view key, DateTime defaultValue = DEFAULT_DATE_TIME);
std::string GetString(std::string_view key, std::string_view defaultValue = DEFAULT_STRING);

void SetBool(std::string_view key, bool value, bool isSaveImmediately = false);
void SetInt(std::string_view key, int value, bool isSaveImmediately = false);
void SetFloat(std::string_view key, float value, bool isSaveImmediately = false);
void SetDouble(std::string_view key, double value, bool isSaveImmediately = false);
void SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately = false);
void SetString(std::string_view key, std::string_view value, bool isSaveImmediately = false);

bool HasKey(std::string_view key);
/// Deletions are saved at once.
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

/// Hands the key's text to `parse`. False when there is none, or when `parse` throws.
bool ParseStoredText(std::string_view key, FunctionRef<void(const std::string&)> parse);

/// For anything that the serializer can read and write.
template <class T>
T GetObjectValue(std::string_view key, T defaultValue = {}) {
    T value{};
    if (ParseStoredText(key, [&](const std::string& text) { ReadJsonText(text, value); })) return value;
    return defaultValue;
}

/// A null pointer or empty optional is stored as no text, and so reads back as the default.
template <class T>
void SetObjectValue(std::string_view key, const T& value, bool saveImmediately = false) {
    const std::string text = ToJsonText(value);
    SetString(key, text == "null" ? DEFAULT_STRING : text, saveImmediately);
}

} // namespace yard::CustomPlayerPrefs
