/*
 * Converts between bytes and Base64 text by shifting bits through an integer, whose used-up high
 * bits are masked or cast away.
 */
#include "engine/io/Base64.h"

#include "engine/core/Strings.h"

namespace yard::base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        // Without the cast, a negative char would overwrite the earlier bits with ones.
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kAlphabet[bits >> (bitCount - 6) & 63];
    }
    // Zeros fill the last symbol: "M" gives T, then its last two bits give Q, and padding makes
    // "TQ==".
    if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    std::size_t symbols = 0;
    std::size_t padding = 0;
    for (const char symbol : text) {
        if (strings::kWhiteSpace.find(symbol) != std::string_view::npos) continue;
        ++symbols;
        if (symbol == '=') {
            ++padding;
            continue;
        }
        const std::size_t value = kAlphabet.find(symbol);
        // Nothing but more padding or white space may follow a '='.
        if (value == std::string_view::npos || padding > 0) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    // Padding is required: "TQ" is refused, "TQ==" gives "M".
    if (symbols % 4 != 0 || padding > 2) return std::nullopt;
    return bytes;
}

} // namespace yard::base64
