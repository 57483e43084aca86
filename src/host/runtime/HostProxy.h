#pragma once

#include "host/runtime/HostValue.h"

namespace yard {

/// An object of the game that the host calls back through an interface known to both by name. The host owns it from
/// the moment it is passed in a call.
class HostProxy {
public:
    explicit HostProxy(std::string_view interfaceName) : _interfaceName(interfaceName) {}
    virtual ~HostProxy() = default;

    const std::string& InterfaceName() const { return _interfaceName; }

    /// Routes a call of the interface's method. Throws `HostCallError` for an unknown method or mismatched arguments.
    virtual void Invoke(std::string_view method, const HostArguments& arguments) = 0;

private:
    std::string _interfaceName;
};

} // namespace yard
