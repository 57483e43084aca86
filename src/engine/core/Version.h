#pragma once

#include <string_view>

namespace yard {

/// The program's version, three numbers such as "1.2.0".
std::string_view ProgramVersion();

} // namespace yard
