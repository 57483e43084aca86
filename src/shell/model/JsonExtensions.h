#pragma once

#include <map>
#include <string>

#include "engine/core/FunctionRef.h"
#include "engine/core/JsonFwd.h"

namespace yard {

namespace JsonExtensions {

/// A copy of the document in which every member, at every depth, has the name that `newName` gives for its own.
Json Rename(const Json& json, FunctionRef<std::string(const std::string&)> newName);
/// Names that the table lacks stay.
Json Rename(const Json& json, const std::map<std::string, std::string>& names);

} // namespace JsonExtensions

} // namespace yard
