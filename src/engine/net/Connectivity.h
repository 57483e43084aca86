#pragma once

#include <optional>

#include "engine/core/Delegate.h"

namespace yard {

enum class NetworkKind { None, Mobile, Local };

/// Whether the device is on a network: the one source of that fact for the whole program. It says nothing about any
/// server being up. A simulated run never asks the system and starts out on a local network. Main thread only.
class Connectivity final : public Object {
public:
    Connectivity();

    static NetworkKind Current();
    static bool IsOnline() { return Current() != NetworkKind::None; }
    static Event<NetworkKind>& Changed();

    /// Puts `kind` in the place of the system's answer, or with nothing returns to it. A change is announced at once.
    static void Override(std::optional<NetworkKind> kind);

private:
    void RefreshWhenDue();
    void Refresh();

    NetworkKind _kind = NetworkKind::None;
    std::optional<NetworkKind> _override;
    double _nextRefreshTime = 0;
    Event<NetworkKind> _changed;
};

} // namespace yard
