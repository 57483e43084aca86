#pragma once

#include "engine/async/Task.h"
#include "engine/net/Connectivity.h"
#include "platform/native/Reachability.h"

namespace yard {

/// Looks at the engine's connectivity once a second and reports what has changed.
class ReachabilityEditorHandler final : public Object {
public:
    static constexpr float NetworkReachabilityCheckFrequency = 1.0f;

    explicit ReachabilityEditorHandler(Reachability::StatusSetter report);
    void StopChecking() { _cancellation.Cancel(); }

private:
    Task<> CheckRepeatedly();

    Reachability::StatusSetter _report;
    NetworkKind _applicationNetworkReachability;
    CancellationSource _cancellation;
};

/// A source for tools that run without the plug-in. The game never makes one.
class ReachabilityEditor final : public Reachability {
public:
    explicit ReachabilityEditor(StatusSetter setter)
        : Reachability(std::move(setter)), _handler({this, &ReachabilityEditor::Report}) {}

    static NetworkStatus NetworkStatusByType(NetworkKind kind);

    NetworkStatus GetNetworkStatus() const override { return NetworkStatusByType(Connectivity::Current()); }
    void StopChecking() { _handler.StopChecking(); }

private:
    ReachabilityEditorHandler _handler;
};

} // namespace yard
