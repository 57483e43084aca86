#pragma once

#include <string_view>

namespace yard {

/// Whether `url` starts with "http://" or "https://", in any letter case.
bool IsWebAddress(std::string_view url);

} // namespace yard
