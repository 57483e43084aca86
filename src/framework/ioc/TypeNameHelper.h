#pragma once

#include <string>

#include "framework/ioc/ServiceObject.h"

namespace yard::TypeNameHelper {

/// A type as messages show it: a keyword for a built-in one, otherwise its declared name and template arguments.
std::string GetTypeDisplayName(TypeId type, bool fullName = true);
/// Empty for a null object.
std::string GetTypeDisplayName(const ServiceObject& object, bool fullName = true);

} // namespace yard::TypeNameHelper
