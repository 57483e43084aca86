#pragma once

#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "framework/helpers/Version.h"

namespace yard::BaseExtension {

/// The described values of an enumeration, in the order they were declared.
template <class E>
std::vector<E> GetEnumValues() {
    std::vector<E> values;
    for (const Enumerator& enumerator : TypeOf<E>().enumerators) values.push_back(static_cast<E>(enumerator.value));
    return values;
}

/// Throws FormatError unless the text is two to four numbers.
inline Version ToVersion(std::string_view text) {
    return Version::Parse(text);
}

} // namespace yard::BaseExtension
