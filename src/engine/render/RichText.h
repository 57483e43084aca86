#pragma once

#include <string_view>
#include <vector>

#include "engine/render/TextLayout.h"

namespace yard {

/// The characters of a text with the look that its tags give them, not yet measured or placed.
std::vector<PlacedGlyph> ParseRichText(std::string_view text, const TextStyle& style);

} // namespace yard
