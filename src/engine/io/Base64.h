#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Standard base64 with padding.
namespace yard::base64 {

std::string Encode(std::string_view bytes);

/// Skips white space. Gives nothing for a foreign character, a wrong length or misplaced padding.
std::optional<std::string> Decode(std::string_view text);

} // namespace yard::base64
