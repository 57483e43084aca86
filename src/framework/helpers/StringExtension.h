#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Text clean-up, parsing with defaults and compact numbers. Texts are UTF-8.
namespace yard::StringExtension {

inline constexpr char UNDERSCORE_SYMBOL = '_';
inline constexpr int STANDARD_VARIABLE_NAME_MAX_WORDS_COUNT = 5;
inline constexpr char ASCII_NL = '\n';
inline constexpr char ASCII_WS = ' ';

inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}

template <std::same_as<std::string> Text>
bool IsNullOrEmpty(const std::optional<Text>& text) {
    return !text || text->empty();
}

/// The parsers accept surrounding white space and a leading sign, and never depend on the locale.
int ParseInt(std::string_view text, int defaultValue = 0);
float ParseFloat(std::string_view text, float defaultValue = 0.0f);
std::uint16_t ParseUShort(std::string_view text, std::uint16_t defaultValue = 0);

std::string RemoveChars(std::string_view text, char16_t ch);
std::string RemoveCharsNewline(std::string_view text);
/// Removes spaces only; tabs and line breaks stay.
std::string RemoveCharsWhiteSpace(std::string_view text);
/// Removes the control codes below space, except line feeds.
std::string RemoveCharsControl(std::string_view text);

/// "PlayerModelVersion" gives "player_model_version"; "ABC" gives "a_b_c".
std::string PascalToSnakeCase(std::string_view text);
std::string ReplaceLastOccurrence(std::string_view source, std::string_view find, std::string_view replace);

/// These two test and count UTF-16 units, not bytes. They give -1 when nothing matches.
int IndexOf(std::string_view text, const std::function<bool(char16_t)>& predicate);
int LastIndexOf(std::string_view text, const std::function<bool(char16_t)>& predicate);

/// Compacts every run of more than three digits: "Score 12345 / 1000" gives "Score 12.3k / 1k". Cuts, never rounds.
std::string GetShortNumberForm(std::string_view text);

} // namespace yard::StringExtension
