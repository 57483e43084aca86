#pragma once

#include <functional>

#include "framework/init_queue/InitializationStatus.h"

namespace yard {

class IServiceContainer;

/// A service with work to do at start-up. Its Describe gives its place with an InitQueueServiceAttribute.
class IInitializableService {
public:
    using CompleteCallback = std::function<void()>;
    using ErrorCallback = std::function<void(IInitializableService& service, InitializationStatus status)>;

    virtual ~IInitializableService() = default;

    /// Calls exactly one of the two, at once or later. The rest of start-up goes on inside that call, on its thread.
    /// Of the errors, only Warning lets start-up go on.
    virtual void InitializeService(IServiceContainer& container, CompleteCallback onCompleteCallback,
                                   ErrorCallback onErrorCallback) = 0;
};

} // namespace yard
