/*
 * Holds the callback helpers that the plug-in classes share, and defines the reachability and
 * utilities classes. Connectivity changes are pushed to the game through one registered proxy,
 * while the present status is there to be asked for at any time.
 */
#include "host/plugin/PluginClasses.h"

#include "engine/async/Workers.h"
#include "engine/net/Connectivity.h"
#include "host/runtime/HostProxy.h"
#include "host/runtime/HostRuntime.h"
#include "host/system/HostSystem.h"

namespace yard {
namespace {

constexpr int kSplashScaledToFit = 1;

// The numbers are those the game receives; every kind not named here counts as 0.
int StatusNumber(NetworkKind kind) {
    switch (kind) {
        case NetworkKind::Mobile: return 1;
        case NetworkKind::Local: return 2;
        default: return 0;
    }
}

// Keys other than the splash mode read as 0.
int ReadManifestNumber(const std::string& key) {
    return key == "tumbleyard.splash-mode" ? kSplashScaledToFit : 0;
}

} // namespace

void CallBackNow(const HostProxyPtr& proxy, const HostArguments& arguments) {
    // The handler may register another proxy in this one's place.
    if (const HostProxyPtr held = proxy) held->Invoke("OnCallback", arguments);
}

void CallBackSoon(HostProxyPtr proxy, HostArguments arguments) {
    // The task owns the proxy and the arguments, since the caller's are gone by the time it runs.
    MainThread::Post([proxy = std::move(proxy), arguments = std::move(arguments)] { CallBackNow(proxy, arguments); });
}

void DefineReachabilityPlugin(HostRuntime& runtime) {
    // A second registration replaces the first, so each change is reported once.
    const auto listener = std::make_shared<HostProxyPtr>();
    // Subscribed once, when the class is defined. Until Init supplies a proxy the listener is null
    // and changes go unreported.
    Connectivity::Changed() += [listener](NetworkKind kind) { CallBackNow(*listener, {StatusNumber(kind)}); };
    runtime.DefineClass("com.quorkit.WuxNetworkReachability.WuxNetworkReachability")
        .Define("WuxNetworkReachabilityInit", [listener](HostProxyPtr proxy) { *listener = std::move(proxy); })
        .Define("WuxNetworkReachabilityNetworkStatus", [] { return StatusNumber(Connectivity::Current()); });
}

void DefineUtilitiesPlugin(HostRuntime& runtime) {
    runtime.DefineClass("com.quorkit.Utilities.Utilities")
        .Define("UtilitiesGetGooglePlayAdvertisingId", HostSystem::AdvertisingId)
        .Define("UtilitiesGetAmazonAdvertisingId", HostSystem::AdvertisingId)
        .Define("UtilitiesGetMetaDataInt", ReadManifestNumber);
}

} // namespace yard
