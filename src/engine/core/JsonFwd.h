#pragma once

#include <nlohmann/json_fwd.hpp>

namespace yard {

/// A JSON document that keeps its members in insertion order.
using Json = nlohmann::ordered_json;

} // namespace yard
