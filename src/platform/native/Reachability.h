#pragma once

#include <atomic>

#include "platform/LockedEvent.h"

namespace yard {

enum class NetworkStatus { NotReachable = 0, ReachableViaWwan = 1, ReachableViaWiFi = 2 };

/// A source of the network's status. Its setter hears of changes for as long as the source exists.
class Reachability : public Object {
public:
    using StatusSetter = Delegate<void(NetworkStatus)>;

    Reachability(const Reachability&) = delete;

    /// Asks afresh.
    virtual NetworkStatus GetNetworkStatus() const = 0;

protected:
    explicit Reachability(StatusSetter setter) : _networkStatusSetter(std::move(setter)) {}

    void Report(NetworkStatus status) const { _networkStatusSetter(status); }

private:
    StatusSetter _networkStatusSetter;
};

/// The device's source, behind the plug-in. There may be several at a time, and each hears of every change.
class ReachabilityAndroid final : public Reachability {
public:
    static constexpr const char* ClassName = "WuxNetworkReachability";
    static constexpr const char* MethodInit = "WuxNetworkReachabilityInit";
    static constexpr const char* MethodGetNetworkStatus = "WuxNetworkReachabilityNetworkStatus";

    explicit ReachabilityAndroid(StatusSetter setter);

    NetworkStatus GetNetworkStatus() const override;
    /// The target of the plug-in's callback.
    static void NetworkReachabilityChanged(int status);
};

/// Keeps the last known status of the network and tells when it changes.
class ReachabilityHandler final : public Object {
public:
    ReachabilityHandler();
    static ReachabilityHandler& Instance();

    /// Readable on any thread.
    yard::NetworkStatus NetworkStatus() const { return _networkStatus.load(); }
    /// Called on the thread that delivers the change.
    void SetNetworkStatus(yard::NetworkStatus status);

    LockedEvent<yard::NetworkStatus> NetworkReachabilityStatusChanged;

private:
    ReachabilityAndroid _source;
    std::atomic<yard::NetworkStatus> _networkStatus;
};

} // namespace yard
