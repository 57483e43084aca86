/*
 * Converts the values of a saved game between their held kinds, and to and from JSON. Parsing
 * picks a kind for each JSON value, writing turns it back, and the As readers convert on demand
 * without changing what is held. Kinds can shift across a save: a float comes back as a double,
 * and a text that reads as a date with a time comes back as a date.
 */
#include "platform/game_services/GameProgress.h"

#include <cmath>
#include <limits>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace yard {
namespace {

ProgressValue::Held ReadValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Has to precede is_number, which is also true for integers and would turn 5 into a double.
    if (json.is_number_integer()) return json.get<int64_t>();
    if (json.is_number()) return json.get<double>();
    if (!json.is_string()) return ProgressValue::Foreign{json.dump()};

    const auto& text = json.get_ref<const std::string&>();
    // The T divides date from time in ISO 8601, so 2024-05-01 stays a text.
    const std::optional<DateTime> date = strings::Contains(text, "T") ? DateTime::ParseIso(text) : std::nullopt;
    if (date) return *date;
    return text;
}

struct ValueWriter {
    // Takes the kinds JSON can hold directly; dates and foreign values match the exact overloads
    // below.
    Json operator()(const auto& value) const { return value; }
    Json operator()(const DateTime& date) const { return date.ToIso(); }
    Json operator()(const ProgressValue::Foreign& foreign) const { return Json::parse(foreign.json); }
};

struct TextWriter {
    using Text = std::optional<std::string>;

    Text operator()(bool value) const { return strings::FormatBool(value); }
    Text operator()(int64_t value) const { return std::to_string(value); }
    Text operator()(float value) const { return strings::FormatFloat(value); }
    Text operator()(double value) const { return strings::FormatDouble(value); }
    Text operator()(const DateTime& date) const { return date.ToIso(); }
    Text operator()(const std::string& text) const { return text; }
    Text operator()(const ProgressValue::Foreign&) const { return std::nullopt; }
};

} // namespace

std::optional<bool> ProgressValue::AsBool() const {
    const std::optional<double> number = AsNumber();
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<double> ProgressValue::AsNumber() const {
    return std::visit(
        []<typename Kind>(const Kind& value) -> std::optional<double> {
            // Booleans count as arithmetic, so true gives 1.
            if constexpr (std::is_arithmetic_v<Kind>) return static_cast<double>(value);
            return std::nullopt;
        },
        _value);
}

std::optional<int> ProgressValue::AsInt() const {
    const std::optional<double> number = AsNumber();
    if (!number) return std::nullopt;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double whole = std::nearbyint(*number);
    // Checked before the cast, which is undefined for a double out of range. NaN fails both
    // comparisons and gives nothing.
    const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(whole)) : std::nullopt;
}

std::optional<DateTime> ProgressValue::AsDate() const {
    const DateTime* date = std::get_if<DateTime>(&_value);
    return date ? std::optional(*date) : std::nullopt;
}

std::optional<std::string> ProgressValue::AsText() const {
    return std::visit(TextWriter(), _value);
}

std::string WriteGameProgress(const GameProgress& progress) {
    Json json = Json::object();
    for (const auto& [key, value] : progress) json[key] = std::visit(ValueWriter(), value.Value());
    return json.dump();
}

std::optional<GameProgress> ParseGameProgress(std::string_view text) {
    // The false turns off exceptions, so malformed text gives a discarded value, which is not an
    // object either.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    GameProgress progress;
    for (const auto& [key, value] : json.items()) progress.Set(key, ReadValue(value));
    return progress;
}

} // namespace yard
