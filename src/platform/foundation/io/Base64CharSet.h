#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace yard {

/// The standard Base64 alphabet of RFC 4648.
struct Base64CharSet {
    static constexpr int MaxSize = 64;
    static constexpr uint8_t PadCharacter = '=';
    static constexpr std::string_view EncodeLookup = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    /// The six bits of each character; `MaxSize` or more for one outside the alphabet.
    static constexpr std::array<uint8_t, 256> DecodeLookup = [] {
        constexpr uint8_t kInvalid = 66;
        std::array<uint8_t, 256> lookup{};
        lookup.fill(kInvalid);
        for (uint8_t value = 0; value < MaxSize; ++value) lookup[static_cast<uint8_t>(EncodeLookup[value])] = value;
        return lookup;
    }();
};

} // namespace yard
