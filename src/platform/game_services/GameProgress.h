#pragma once

#include <variant>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"

namespace yard {

/// One value of a saved game. It can be read as any kind: booleans and numbers convert into each other and into text,
/// a date into text. A text is only ever a text, and a read that makes no sense gives nothing.
class ProgressValue {
public:
    /// What a save holds that is none of the known kinds, kept as JSON so that saving again does not lose it.
    struct Foreign {
        std::string json;
    };
    using Held = std::variant<bool, int64_t, float, double, DateTime, std::string, Foreign>;

    ProgressValue(Held value = {}) : _value(std::move(value)) {}

    const Held& Value() const { return _value; }
    std::optional<bool> AsBool() const;
    std::optional<double> AsNumber() const;
    /// Rounds to the nearest, ties to even. Nothing when the value does not fit.
    std::optional<int> AsInt() const;
    std::optional<DateTime> AsDate() const;
    std::optional<std::string> AsText() const;

private:
    Held _value;
};

using GameProgress = OrderedMap<std::string, ProgressValue>;

/// One JSON object, with dates as ISO 8601 texts.
std::string WriteGameProgress(const GameProgress& progress);
/// Nothing unless the text is a JSON object. A text that is an ISO date with a time becomes a date again.
std::optional<GameProgress> ParseGameProgress(std::string_view text);

} // namespace yard
