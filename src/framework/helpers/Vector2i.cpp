/*
 * Turns grid cells into text and back.
 */
#include "framework/helpers/Vector2i.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "framework/helpers/StringExtension.h"

namespace yard {

Vector2i::Vector2i(std::string_view text) {
    // Empty parts are dropped because ToString puts two spaces between the numbers, which would
    // otherwise give a third, empty word.
    const auto words = strings::Split(text, ' ', strings::EmptyParts::Drop);
    if (words.size() != 2) return;
    x = StringExtension::ParseInt(words[0]);
    y = StringExtension::ParseInt(words[1]);
}

std::string Vector2i::ToString() const {
    return fmt::format("{}  {}", x, y);
}

} // namespace yard
