/*
 * Looks up methods and fields by name in two separate maps, so a method and a field may share a
 * name. Defining a known name replaces the earlier entry, and both setters return the object so
 * that definitions can be chained.
 */
#include "host/runtime/HostObject.h"

namespace yard {

HostValue HostObject::Call(std::string_view method, const HostArguments& arguments) const {
    // The map's `std::less<>` compares a `string_view` directly, without building a string first.
    const auto found = _methods.find(method);
    if (found == _methods.end()) throw HostCallError(_name + " has no method " + std::string(method));
    return found->second(arguments);
}

HostValue HostObject::Field(std::string_view field) const {
    const auto found = _fields.find(field);
    if (found == _fields.end()) throw HostCallError(_name + " has no field " + std::string(field));
    return found->second;
}

HostObject& HostObject::DefineUntyped(std::string_view method, HostFunction function) {
    _methods[std::string(method)] = std::move(function);
    return *this;
}

HostObject& HostObject::SetField(std::string_view field, HostValue value) {
    _fields[std::string(field)] = std::move(value);
    return *this;
}

} // namespace yard
