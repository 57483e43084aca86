#pragma once

#include <string>
#include <typeinfo>

namespace yard {

/// A readable name for messages: the one the class was described under, or else its name in C++.
std::string ClassName(const std::type_info& type);

} // namespace yard
