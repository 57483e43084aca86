/*
 * Lower-cases the text byte by byte, with an underscore before each upper-case letter except at
 * the start.
 */
#include "world/utils/TextUtils.h"

#include <cctype>

namespace yard {

namespace TextUtils {

std::string ToSnakeCase(std::string_view text) {
    std::string snake;
    // The longest possible result: one underscore for each character.
    snake.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto character = static_cast<unsigned char>(text[i]);
        if (i > 0 && std::isupper(character)) snake.push_back('_');
        snake.push_back(static_cast<char>(std::tolower(character)));
    }
    return snake;
}

} // namespace TextUtils

} // namespace yard
