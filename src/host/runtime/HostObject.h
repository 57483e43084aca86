#pragma once

#include <map>

#include "host/runtime/HostFunction.h"

namespace yard {

/// Something on the host's side with methods and fields reached by name: a class with its static members, or an
/// instance such as the activity.
class HostObject {
public:
    explicit HostObject(std::string_view name) : _name(name) {}

    const std::string& Name() const { return _name; }

    /// Throws `HostCallError` for an unknown method or mismatched arguments; what the method throws passes through.
    HostValue Call(std::string_view method, const HostArguments& arguments = {}) const;
    /// Throws `HostCallError` for an unknown field.
    HostValue Field(std::string_view field) const;

    /// Adds or replaces a method. The lambda's parameter types say which kinds of arguments it accepts.
    template <typename Lambda>
    HostObject& Define(std::string_view method, Lambda lambda) {
        return DefineUntyped(method, MakeHostFunction(std::function(std::move(lambda))));
    }
    HostObject& DefineUntyped(std::string_view method, HostFunction function);
    HostObject& SetField(std::string_view field, HostValue value);

private:
    std::string _name;
    std::map<std::string, HostFunction, std::less<>> _methods;
    std::map<std::string, HostValue, std::less<>> _fields;
};

} // namespace yard
