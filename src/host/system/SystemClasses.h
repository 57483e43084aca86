#pragma once

namespace yard {

class HostRuntime;

/// The activity with its shared preferences, the system settings and the system's version.
void DefineSystemClasses(HostRuntime& runtime);
/// The foundation library's storage paths and application host.
void DefineFoundationClasses(HostRuntime& runtime);

} // namespace yard
