#pragma once

#include <span>

#include "engine/assets/ContentNames.h"

namespace yard {

/// The templates and settings by which the developer menus find their content.
std::span<const ContentName> DevMenuContentNames();

} // namespace yard
