/*
 * Builds values from types that may be absent, and reports a mismatch of kinds.
 */
#include "host/runtime/HostValue.h"

#include <array>

namespace yard {

HostValue::HostValue(HostText value) {
    // An absent text leaves the variant at its first alternative, so `IsNull` holds. The pointer
    // constructors below do the same; a stored null pointer would count as a proxy or object.
    if (value) _value = std::move(*value);
}

HostValue::HostValue(HostProxyPtr value) {
    if (value) _value = std::move(value);
}

HostValue::HostValue(HostObjectPtr value) {
    if (value) _value = std::move(value);
}

void HostValue::ThrowWrongKind() const {
    // The order must match the variant's alternatives, since `index()` picks the name: 0 gives
    // "null", 4 gives "string".
    static constexpr std::array kKindNames = {"null",   "boolean",      "32-bit integer", "64-bit integer",
                                              "string", "string array", "proxy",          "object"};
    throw HostCallError(std::string("A value of the wrong kind was passed: ") + kKindNames.at(_value.index()));
}

} // namespace yard
