/*
 * Reads and writes typed preferences through the main key-value store. Integers, floats and
 * strings go to the store directly, flags travel as integers, and doubles and dates as text.
 * Reading such text goes through ParseStoredText, which turns a failed parse into a log entry and
 * leaves the caller with its default. Setters save only on request, whereas deletions save every
 * time.
 */
#include "framework/state/CustomPlayerPrefs.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/KeyValueStore.h"
#include "framework/helpers/Errors.h"

namespace yard::CustomPlayerPrefs {
namespace {

int ToStoredFlag(bool value) {
    return value ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE;
}

// Turns a failed parse into an exception, so that ParseStoredText logs it and the getter keeps its
// default.
template <class Number>
Number RequireNumber(std::optional<Number> number) {
    if (!number) throw FormatError("it is not a number");
    return *number;
}

} // namespace

bool GetBool(std::string_view key, bool defaultValue) {
    // The default passes through as 1 or 0 when the key is absent. A stored 2 reads as false, even
    // if the default is true.
    return GetInt(key, ToStoredFlag(defaultValue)) == BOOL_TRUE_INT_VALUE;
}

int GetInt(std::string_view key, int defaultValue) {
    return KeyValueStore::Main().GetInt(key, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return KeyValueStore::Main().GetFloat(key, defaultValue);
}

double GetDouble(std::string_view key, double defaultValue) {
    double value = defaultValue;
    // The exception leaves before the assignment, so damaged text cannot disturb the default
    // already in value.
    ParseStoredText(key, [&](const std::string& text) { value = RequireNumber(strings::ParseDouble(text)); });
    return value;
}

DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
    DateTime value = defaultValue;
    ParseStoredText(
        key, [&](const std::string& text) { value = DateTime::Unpack(RequireNumber(strings::ParseInt64(text))); });
    return value;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return KeyValueStore::Main().GetString(key, defaultValue);
}

void SetBool(std::string_view key, bool value, bool isSaveImmediately) {
    SetInt(key, ToStoredFlag(value), isSaveImmediately);
}

void SetInt(std::string_view key, int value, bool isSaveImmediately) {
    KeyValueStore::Main().SetInt(key, value);
    if (isSaveImmediately) Save();
}

void SetFloat(std::string_view key, float value, bool isSaveImmediately) {
    KeyValueStore::Main().SetFloat(key, value);
    if (isSaveImmediately) Save();
}

void SetDouble(std::string_view key, double value, bool isSaveImmediately) {
    // Seventeen significant digits are enough to restore a double exactly: 0.1 is written as
    // 0.10000000000000001 and parses back to the same value.
    SetString(key, fmt::format(DOUBLE_FORMAT_SPECIFIER, value), isSaveImmediately);
}

void SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately) {
    // Must stay a plain decimal integer, since GetDateTime parses it as 64 bits before unpacking.
    SetString(key, std::to_string(value.Pack()), isSaveImmediately);
}

void SetString(std::string_view key, std::string_view value, bool isSaveImmediately) {
    KeyValueStore::Main().SetString(key, value);
    if (isSaveImmediately) Save();
}

bool HasKey(std::string_view key) {
    return KeyValueStore::Main().HasKey(key);
}

void DeleteKey(std::string_view key) {
    KeyValueStore::Main().DeleteKey(key);
    Save();
}

void DeleteAll() {
    KeyValueStore::Main().DeleteAll();
    Save();
}

void Save() {
    KeyValueStore::Main().Save();
}

bool ParseStoredText(std::string_view key, FunctionRef<void(const std::string&)> parse) {
    const std::string text = GetString(key);
    // Empty text counts as no value and is not logged as damage.
    if (text.empty()) return false;
    try {
        // A parse that throws may have filled its target partly, so a caller must use the result
        // only on true, or assign it last as the getters above do.
        parse(text);
        return true;
    } catch (const std::exception& error) {
        Log::Error("The preference '{}' is damaged, so its default is used: {}", key, error.what());
        return false;
    }
}

} // namespace yard::CustomPlayerPrefs
