#pragma once

#include "app/Game.h"

namespace yard {

/// Reads "1280x720" into the options. Throws on anything else.
void ParseDisplaySize(const std::string& text, DisplayOptions& display);

} // namespace yard
