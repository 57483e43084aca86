/*
 * Carries network status from the plug-in to the game. A change enters through the static callback
 * as an integer, fans out over one event per run to each `ReachabilityAndroid`, and passes through
 * its setter to `ReachabilityHandler`, which stores it and announces real changes only.
 * `GetNetworkStatus` skips this path and asks the plug-in directly.
 */
#include "platform/native/Reachability.h"

#include "engine/core/PerRun.h"
#include "platform/native/WuxAndroidJavaCallback.h"
#include "platform/native/WuxAndroidJavaSingletone.h"

namespace yard {
namespace {

using Plugin = WuxAndroidJavaSingletone<ReachabilityAndroid>;

/// The plug-in keeps only its latest callback, so that one serves all sources.
struct DeviceSources {
    /// Raised on the plug-in's thread.
    LockedEvent<NetworkStatus> statusChanged;
};

} // namespace

ReachabilityAndroid::ReachabilityAndroid(StatusSetter setter) : Reachability(std::move(setter)) {
    // Subscribing before the plug-in is initialized means that a callback arriving straight away
    // already finds this source.
    PerRun<DeviceSources>().statusChanged += {this, &ReachabilityAndroid::Report};
    Plugin::RegisterClassName(ClassName);
    Plugin::CallStatic(MethodInit, {WuxAndroidJavaCallback::ProxyCallback<int>(NetworkReachabilityChanged)});
}

NetworkStatus ReachabilityAndroid::GetNetworkStatus() const {
    return static_cast<NetworkStatus>(Plugin::CallStatic<int>(MethodGetNetworkStatus));
}

void ReachabilityAndroid::NetworkReachabilityChanged(int status) {
    PerRun<DeviceSources>().statusChanged(static_cast<NetworkStatus>(status));
}

ReachabilityHandler::ReachabilityHandler()
    : _source({this, &ReachabilityHandler::SetNetworkStatus}), _networkStatus(_source.GetNetworkStatus()) {}

ReachabilityHandler& ReachabilityHandler::Instance() {
    return PerRun<ReachabilityHandler>();
}

void ReachabilityHandler::SetNetworkStatus(yard::NetworkStatus status) {
    // The atomic exchange stores the new status and yields the old one in a single step, so a
    // repeated status raises nothing, even when two threads deliver it together.
    if (_networkStatus.exchange(status) != status) NetworkReachabilityStatusChanged(status);
}

} // namespace yard
