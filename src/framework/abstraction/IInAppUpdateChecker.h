#pragma once

#include <functional>

namespace yard {

/// Asks the store whether a newer version exists.
class IInAppUpdateChecker {
public:
    virtual ~IInAppUpdateChecker() = default;

    /// The callback is optional.
    virtual void CheckForUpdates(std::function<void(bool)> callback) = 0;
};

} // namespace yard
