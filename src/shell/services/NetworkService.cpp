/*
 * Reduces the platform's reachability status to a yes or no, both on request and as an event when
 * the status changes.
 */
#include "shell/services/NetworkService.h"

#include "platform/native/Reachability.h"

namespace yard {

NetworkService::NetworkService()
    : _reachability(std::make_unique<ReachabilityAndroid>(
          [this](NetworkStatus status) { networkStatusChanged(status != NetworkStatus::NotReachable); })) {}

// Defined here because unique_ptr needs the complete Reachability to delete it, and the header
// only declares it.
NetworkService::~NetworkService() = default;

bool NetworkService::HasConnection() const {
    return _reachability->GetNetworkStatus() != NetworkStatus::NotReachable;
}

} // namespace yard
