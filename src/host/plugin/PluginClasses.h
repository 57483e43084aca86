#pragma once

#include "host/runtime/HostValue.h"

namespace yard {

class HostRuntime;

// The stand-ins for the classes of the native plug-in.
void DefineActivityPlugin(HostRuntime& runtime);
void DefineReachabilityPlugin(HostRuntime& runtime);
void DefineUtilitiesPlugin(HostRuntime& runtime);
void DefineSoundPlugin(HostRuntime& runtime);
void DefineGameServicesPlugin(HostRuntime& runtime);

/// Calls the game back through the plug-in's one callback interface. A null proxy is skipped.
void CallBackNow(const HostProxyPtr& proxy, const HostArguments& arguments = {});
/// The same at the start of the next frame, for the answer to a request. Any thread.
void CallBackSoon(HostProxyPtr proxy, HostArguments arguments);

} // namespace yard
