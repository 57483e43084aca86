#pragma once

#include <memory>

#include "engine/core/Delegate.h"

namespace yard {

class Reachability;

/// Whether the device has a network connection.
class NetworkService {
public:
    NetworkService();
    ~NetworkService();

    bool HasConnection() const;

    Event<bool> networkStatusChanged;

private:
    std::unique_ptr<Reachability> _reachability;
};

} // namespace yard
