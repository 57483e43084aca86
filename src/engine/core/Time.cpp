#include "engine/core/Time.h"

namespace yard {

Time::State Time::_state;

} // namespace yard
