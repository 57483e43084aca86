/*
 * Detects connectivity changes by polling the engine and comparing each result with the last one
 * seen. The starting kind is recorded on construction and not reported.
 */
#include "platform/native/ReachabilityEditor.h"

#include "engine/async/Wait.h"

namespace yard {

ReachabilityEditorHandler::ReachabilityEditorHandler(Reachability::StatusSetter report)
    : _report(std::move(report)), _applicationNetworkReachability(Connectivity::Current()) {
    CheckRepeatedly();
}

Task<> ReachabilityEditorHandler::CheckRepeatedly() {
    while (true) {
        // The loop has no exit of its own: cancelling the token ends it by making this wait throw.
        co_await Wait::RealSeconds(NetworkReachabilityCheckFrequency, _cancellation.Token());
        const NetworkKind kind = Connectivity::Current();
        // A change that reverts between two looks goes unnoticed.
        if (std::exchange(_applicationNetworkReachability, kind) != kind) {
            _report(ReachabilityEditor::NetworkStatusByType(kind));
        }
    }
}

NetworkStatus ReachabilityEditor::NetworkStatusByType(NetworkKind kind) {
    switch (kind) {
        case NetworkKind::Mobile: return NetworkStatus::ReachableViaWwan;
        case NetworkKind::Local: return NetworkStatus::ReachableViaWiFi;
        default: return NetworkStatus::NotReachable;
    }
}

} // namespace yard
