#pragma once

#include <string>
#include <string_view>

/// Message digests. They give raw bytes; `strings::ToHex` or `base64::Encode` makes text of them.
namespace yard::digest {

std::string Md5(std::string_view data);
std::string Sha1(std::string_view data);
std::string Sha256(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);

/// A stable 128-bit fingerprint, as 32 hexadecimal digits.
std::string Hash128Text(std::string_view data);

} // namespace yard::digest
