/*
 * Text is walked one code point at a time through NextCodePoint, which case mapping, decoding and
 * UTF-16 counting share; AppendUtf8 is its inverse. Numbers pass through two templates,
 * FormatShortest and ParseNumber, built on std::to_chars and std::from_chars. The trimming
 * functions return views, so the caller's text must outlive them, while splitting and mapping
 * build new strings.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace yard::strings {
namespace {

/// Capitals from `first` to `last`, every `stride`-th code point, each `distance` before its small letter.
struct CaseRange {
    char32_t first;
    char32_t last;
    // Negative for 0x178, whose small letter lies before it: 0x178 - 121 is 0xFF.
    int distance;
    unsigned stride;

    // A stride of 2 fits alphabets where capitals and small letters alternate: 0x100 is a capital,
    // 0x101 is not.
    bool HasCapital(char32_t c) const { return c >= first && c <= last && (c - first) % stride == 0; }
};

// Ranges break where capitals change between even and odd code points, as at 0x139, and around
// non-letters such as 0xD7, the multiplication sign.
constexpr CaseRange kCaseRanges[] = {
    {'A', 'Z', 32, 1},     {0xC0, 0xD6, 32, 1},   {0xD8, 0xDE, 32, 1},     {0x100, 0x12E, 1, 2},  {0x132, 0x136, 1, 2},
    {0x139, 0x147, 1, 2},  {0x14A, 0x176, 1, 2},  {0x178, 0x178, -121, 1}, {0x179, 0x17D, 1, 2},  {0x386, 0x386, 38, 1},
    {0x388, 0x38A, 37, 1}, {0x38C, 0x38C, 64, 1}, {0x38E, 0x38F, 63, 1},   {0x391, 0x3A1, 32, 1}, {0x3A3, 0x3AB, 32, 1},
    {0x400, 0x40F, 80, 1}, {0x410, 0x42F, 32, 1}, {0x460, 0x480, 1, 2},    {0x48A, 0x4BE, 1, 2},  {0x4D0, 0x52E, 1, 2},
};

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const char32_t character = NextCodePoint(text, position);
        if (character == kReplacementCharacter) {
            // Copying the source bytes keeps invalid input as it was. A genuine U+FFFD comes this
            // way too, and is equally unchanged.
            result += text.substr(start, position - start);
        } else {
            AppendUtf8(result, map(character));
        }
    }
    return result;
}

template <class T>
std::string FormatShortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const T size = std::abs(value);
    // Zero is named apart because it fails the lower bound and would otherwise get an exponent.
    const bool plain = size == 0 || (size >= T(1e-4) && size < T(1e15));
    // The longest result, a double with sign, point, 17 digits and an exponent like e-308, takes
    // 24 characters.
    char buffer[40];
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    // to_chars writes a small exponent letter, so 1e-05 becomes 1E-05 here.
    return ToUpper(std::string_view(buffer, std::to_chars(buffer, std::end(buffer), value, format).ptr));
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so one is removed. "+-5" keeps its plus and therefore
    // fails, instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early is a failure too, so "12a" gives nothing rather than 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    // When every character is trimmed the search gives npos, and substr would throw on it; the
    // size gives an empty view instead.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    // npos + 1 wraps to 0, so text made only of trimmed characters becomes empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 again and again without moving on, so the text is
        // taken as one part.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep) parts.emplace_back(part);
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    return fmt::to_string(fmt::join(parts, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Relies on empty parts being kept: replacing "a" by "x" in "aab" splits into "", "", "b" and
    // joins to "xxb". An empty `from` leaves the text unchanged.
    return Join(Split(text, from), to);
}

char32_t ToUpper(char32_t character) {
    for (const CaseRange& range : kCaseRanges) {
        // Assumes the character is a small letter of this range and checks the result: 'a' is 97 -
        // 32 = 65, a capital. A negative difference converts to a huge value that no range holds.
        const auto capital = static_cast<char32_t>(static_cast<int>(character) - range.distance);
        if (range.HasCapital(capital)) return capital;
    }
    // The final sigma minus 32 is 0x3A2, which falls between two ranges, so it needs its own case.
    return character == U'ς' ? U'Σ' : character;
}

char32_t ToLower(char32_t character) {
    for (const CaseRange& range : kCaseRanges) {
        if (range.HasCapital(character)) return static_cast<char32_t>(static_cast<int>(character) + range.distance);
    }
    return character;
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, ToLower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Comparing byte lengths first loses no match, because both letters of each pair in the table
    // encode to equally many bytes.
    return a.size() == b.size() && ToUpper(a) == ToUpper(b);
}

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    // The position passes the lead byte before any check, so each failure below leaves it exactly
    // one byte further and callers' loops still end.
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Bytes 0x80 to 0xBF only continue a sequence, and leads above 0xF4 would exceed U+10FFFF.
    if (lead < 0xC0 || lead > 0xF4 || position + following > text.size()) return kReplacementCharacter;

    // The mask keeps the lead's payload: five, four or three bits for one, two or three following
    // bytes. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t character = lead & (0x3FU >> following);
    for (const char byte : text.substr(position, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallestOfLength[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // The minimum rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    if (character < kSmallestOfLength[following] || character > 0x10FFFF || surrogate) return kReplacementCharacter;
    position += following;
    return character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();) characters += NextCodePoint(text, position);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendUtf8(text, character);
    return text;
}

void AppendUtf8(std::string& text, char32_t character) {
    constexpr unsigned kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // U+20AC has two following bytes: the lead is 0xE0 | 2 = E2, then come 82 and AC.
    text += static_cast<char>(kLeadMarks[following] | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t position = 0; position < text.size();) length += NextCodePoint(text, position) > 0xFFFF ? 2 : 1;
    return length;
}

std::string FormatFloat(float value) {
    return FormatShortest(value);
}

std::string FormatDouble(double value) {
    return FormatShortest(value);
}

std::string FormatFixed(double value, int decimals) {
    return std::isfinite(value) ? fmt::format("{:.{}f}", value, decimals) : FormatShortest(value);
}

std::string FormatGrouped(std::int64_t value, std::string_view separator) {
    std::string text = fmt::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps earlier positions valid after each insertion. -1234567 becomes
    // -1234 567, then -1 234 567; counting from the first digit keeps a separator from following
    // the minus sign.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, separator);
    return text;
}

std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // Where char is signed, a byte such as 0xFF would be formatted as a negative number without
    // the cast.
    for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    return ParseNumber<std::int32_t>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

} // namespace yard::strings
