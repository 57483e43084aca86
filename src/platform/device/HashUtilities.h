#pragma once

#include <string>
#include <string_view>

namespace yard {

/// Salted digests as text. `data` is UTF-8 text or raw bytes; the salt is appended to it.
class HashUtilities {
public:
    /// One of the functions of `engine/io/Digest.h`.
    using Algorithm = std::string (*)(std::string_view data);

    /// These three give lower-case hexadecimal.
    static std::string Md5Hash(std::string_view data, std::string_view salt = {});
    static std::string Sha1Hash(std::string_view data, std::string_view salt = {});
    static std::string Hash(std::string_view data, std::string_view salt, Algorithm algorithm);

    /// Gives Base64.
    static std::string SHA256HMAC(std::string_view text, std::string_view key);
};

} // namespace yard
