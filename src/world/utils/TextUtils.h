#pragma once

#include <string>
#include <string_view>

namespace yard {

namespace TextUtils {

/// "WindowClosed" gives "window_closed", and "ABC" gives "a_b_c".
std::string ToSnakeCase(std::string_view text);

} // namespace TextUtils

} // namespace yard
