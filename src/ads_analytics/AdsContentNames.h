#pragma once

#include <span>

#include "engine/assets/ContentNames.h"

namespace yard {

/// The templates by which adverts, analytics and A/B tests show themselves.
std::span<const ContentName> AdsContentNames();

} // namespace yard
