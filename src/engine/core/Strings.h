#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers. All text is UTF-8, and nothing here depends on the locale.
namespace yard::strings {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// The results are views into the argument.
std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);
/// Empty or only white space.
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

enum class EmptyParts { Keep, Drop };

/// When empty parts are kept, n separators give n + 1 parts, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Case is known for Latin, Greek and Cyrillic letters. Anything else, invalid bytes included, is kept.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the character at `position`, which must be inside the text, and moves past it.
/// A byte that starts no valid sequence reads as kReplacementCharacter and is passed alone.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
void AppendUtf8(std::string& text, char32_t character);
/// The length in UTF-16 units: characters beyond U+FFFF count twice.
std::size_t Utf16Length(std::string_view text);

/// The shortest text that reads back as the same number: "20", "1.111", "1E-05", "NaN", "-Infinity".
std::string FormatFloat(float value);
std::string FormatDouble(double value);
/// Exactly `decimals` digits after the point.
std::string FormatFixed(double value, int decimals);
/// Digits in groups of three: "1 234 567".
std::string FormatGrouped(std::int64_t value, std::string_view separator = " ");
/// "True" or "False".
std::string FormatBool(bool value);
/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// The whole text must be the value, apart from white space around it and a leading '+'. Overflow gives nothing.
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

} // namespace yard::strings
