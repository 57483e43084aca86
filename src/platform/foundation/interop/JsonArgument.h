#pragma once

#include "engine/reflect/Serializer.h"

namespace yard {

/// Reads the JSON text that foreign code passed to a callback. Throws `DataError` when it does not fit `T`.
template <typename T>
T ParseJsonArgument(std::string_view text) {
    T value{};
    ReadJsonText(text, value);
    return value;
}

} // namespace yard
