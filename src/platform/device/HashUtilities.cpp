/*
 * Runs a digest over the joined data and salt, or a keyed one over the text, and writes the raw
 * bytes as text.
 */
#include "platform/device/HashUtilities.h"

#include "engine/core/Strings.h"
#include "engine/io/Base64.h"
#include "engine/io/Digest.h"

namespace yard {

std::string HashUtilities::Md5Hash(std::string_view data, std::string_view salt) {
    return Hash(data, salt, digest::Md5);
}

std::string HashUtilities::Sha1Hash(std::string_view data, std::string_view salt) {
    return Hash(data, salt, digest::Sha1);
}

std::string HashUtilities::Hash(std::string_view data, std::string_view salt, Algorithm algorithm) {
    // Nothing goes between the two: "ab" with the salt "c" hashes "abc".
    return strings::ToHex(algorithm(std::string(data).append(salt)));
}

std::string HashUtilities::SHA256HMAC(std::string_view text, std::string_view key) {
    // The digest function takes the key first, the reverse of this method's order.
    return base64::Encode(digest::HmacSha256(key, text));
}

} // namespace yard
