/*
 * Keeps the host's classes in a table by full name. The constructor has the Define functions fill
 * it, and callers then reach the classes through `OpenClass`.
 */
#include "host/runtime/HostRuntime.h"

#include "engine/core/PerRun.h"
#include "host/plugin/PluginClasses.h"
#include "host/system/SystemClasses.h"

namespace yard {

HostRuntime::HostRuntime() {
    DefineSystemClasses(*this);
    DefineFoundationClasses(*this);
    DefineActivityPlugin(*this);
    DefineReachabilityPlugin(*this);
    DefineUtilitiesPlugin(*this);
    DefineSoundPlugin(*this);
    DefineGameServicesPlugin(*this);
}

HostRuntime& HostRuntime::Current() {
    return PerRun<HostRuntime>();
}

HostObjectPtr HostRuntime::OpenClass(std::string_view fullName) {
    HostRuntime& self = Current();
    // The lock covers the table only; calls on the returned object run outside it.
    const std::scoped_lock lock(self._mutex);
    const auto found = self._classes.find(fullName);
    if (found == self._classes.end()) throw HostCallError("The host has no class " + std::string(fullName));
    return found->second;
}

HostObjectPtr HostRuntime::CurrentActivity() {
    // A null field reads as a null pointer here, whereas a value of another kind would throw.
    return OpenClass(kPlayerClass)->Field("currentActivity").As<HostObjectPtr>();
}

HostObject& HostRuntime::DefineClass(std::string_view fullName) {
    const std::scoped_lock lock(_mutex);
    // A new name gets a null entry, filled on the next line. A known name yields the same object,
    // so several callers can add to one class.
    HostObjectPtr& entry = _classes[std::string(fullName)];
    if (!entry) entry = std::make_shared<HostObject>(fullName);
    return *entry;
}

} // namespace yard
