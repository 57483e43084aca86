#pragma once

#include <mutex>

#include "host/runtime/HostObject.h"

namespace yard {

/// The classes on the host's side, by their full names: the phone's system, the native plug-in and the foundation's
/// library. On this machine they are all stand-ins inside the process, and they call back on the main thread.
class HostRuntime {
public:
    /// Its static field "currentActivity" is the app's activity.
    static constexpr std::string_view kPlayerClass = "org.tumbleyard.engine.Player";

    /// Installs the stand-ins. The first use in a run must be on the main thread.
    HostRuntime();
    static HostRuntime& Current();

    /// Throws `HostCallError` when there is no such class.
    static HostObjectPtr OpenClass(std::string_view fullName);
    /// Null when the app has none.
    static HostObjectPtr CurrentActivity();

    /// The class of that name, made empty if it is new, to define methods on.
    HostObject& DefineClass(std::string_view fullName);

private:
    std::mutex _mutex;
    std::map<std::string, HostObjectPtr, std::less<>> _classes;
};

} // namespace yard
