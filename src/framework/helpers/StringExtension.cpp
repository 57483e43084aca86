/*
 * Cleans, parses and reshapes UTF-8 text through free functions that share no state. Work that
 * depends on whole characters decodes the text first, and the index searches go through ToUtf16 so
 * that positions count UTF-16 units. GetShortNumberForm cuts the text into digit runs and passes
 * each to ShortenDigits.
 */
#include "framework/helpers/StringExtension.h"

#include <algorithm>
#include <limits>

#include "engine/core/Strings.h"

namespace yard::StringExtension {
namespace {

constexpr std::string_view kDigits = "0123456789";

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : strings::DecodeUtf8(text)) {
        if (character <= 0xFFFF) {
            units.push_back(static_cast<char16_t>(character));
            continue;
        }
        // Characters above 0xFFFF take two units, ten bits in each. U+1F600 has the offset 0xF600
        // and becomes 0xD83D, 0xDE00.
        const char32_t offset = character - 0x10000;
        units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
        units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
    return units;
}

std::string ShortenDigits(std::string_view digits) {
    if (digits.size() <= 3) return std::string(digits);
    // Four to six digits count as thousands, seven or more as millions. The work is done on text,
    // so a long run cannot overflow: 1234567890 gives 1234M.
    const bool millions = digits.size() > 6;
    const std::size_t kept = digits.size() - (millions ? 6 : 3);

    std::string text(digits.substr(0, kept));
    // One decimal is shown only after one or two leading digits, and not when it is zero: 12345
    // gives 12.3k, 12045 gives 12k and 123456 gives 123k.
    if (kept <= 2 && digits[kept] != '0') text += {'.', digits[kept]};
    return text + (millions ? 'M' : 'k');
}

} // namespace

int ParseInt(std::string_view text, int defaultValue) {
    return strings::ParseInt(text).value_or(defaultValue);
}

float ParseFloat(std::string_view text, float defaultValue) {
    return strings::ParseFloat(text).value_or(defaultValue);
}

std::uint16_t ParseUShort(std::string_view text, std::uint16_t defaultValue) {
    // -1 lies outside the accepted range, so unreadable text takes the same way to the default as
    // "-5" or "70000".
    const int value = ParseInt(text, -1);
    const bool fits = value >= 0 && value <= std::numeric_limits<std::uint16_t>::max();
    return fits ? static_cast<std::uint16_t>(value) : defaultValue;
}

std::string RemoveChars(std::string_view text, char16_t ch) {
    // A character beyond ASCII takes several bytes in UTF-8, so the search is for its encoded
    // form.
    std::string encoded;
    strings::AppendUtf8(encoded, ch);
    return strings::ReplaceAll(text, encoded, "");
}

std::string RemoveCharsNewline(std::string_view text) {
    return RemoveChars(text, ASCII_NL);
}

std::string RemoveCharsWhiteSpace(std::string_view text) {
    return RemoveChars(text, ASCII_WS);
}

std::string RemoveCharsControl(std::string_view text) {
    std::string result(text);
    // `unsigned char` matters: where char is signed, the bytes of characters beyond ASCII would be
    // negative and be erased too.
    std::erase_if(result, [](unsigned char ch) { return ch < ASCII_WS && ch != ASCII_NL; });
    return result;
}

std::string PascalToSnakeCase(std::string_view text) {
    std::string result;
    for (const char32_t character : strings::DecodeUtf8(text)) {
        const char32_t lower = strings::ToLower(character);
        // A character that lowering changes counts as a capital. The first one gets no underscore
        // because the result is still empty.
        if (lower != character && !result.empty()) result += UNDERSCORE_SYMBOL;
        strings::AppendUtf8(result, lower);
    }
    return result;
}

std::string ReplaceLastOccurrence(std::string_view source, std::string_view find, std::string_view replace) {
    std::string result(source);
    // An empty `find` matches at the end, so `replace` is then appended.
    const std::size_t place = source.rfind(find);
    if (place != std::string_view::npos) result.replace(place, find.size(), replace);
    return result;
}

int IndexOf(std::string_view text, const std::function<bool(char16_t)>& predicate) {
    const std::u16string units = ToUtf16(text);
    const auto found = std::find_if(units.begin(), units.end(), predicate);
    return found == units.end() ? -1 : static_cast<int>(found - units.begin());
}

int LastIndexOf(std::string_view text, const std::function<bool(char16_t)>& predicate) {
    const std::u16string units = ToUtf16(text);
    // The distance to `rend` is one more than the index: a match on the last of three units gives
    // 3 - 1 = 2, and no match gives 0 - 1 = -1.
    return static_cast<int>(units.rend() - std::find_if(units.rbegin(), units.rend(), predicate)) - 1;
}

std::string GetShortNumberForm(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        // Taking the minimum turns "not found" into the end of the text, so a tail without digits
        // is copied whole. For "Score 12345", start is 6 and end is 11.
        const std::size_t start = std::min(text.find_first_of(kDigits), text.size());
        const std::size_t end = std::min(text.find_first_not_of(kDigits, start), text.size());
        result += text.substr(0, start);
        result += ShortenDigits(text.substr(start, end - start));
        // `end` is at least 1 for a text that is not empty, so the loop finishes.
        text.remove_prefix(end);
    }
    return result;
}

} // namespace yard::StringExtension
