#pragma once

#include <string>

namespace yard {

/// A new random identifier in lower case, such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
/// It comes from the system, not from the run's seed, so it must never steer the simulation.
std::string NewGuid();

/// This computer's host name.
std::string MachineName();

} // namespace yard
