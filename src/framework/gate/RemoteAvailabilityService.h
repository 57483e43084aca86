#pragma once

#include "framework/init_queue/IInitializableService.h"

namespace yard {

template <class T>
class TypeBuilder;

/// Stops start-up behind a popup when the A/B manifest has switched the app off. Without an answer the app runs.
class RemoteAvailabilityService final : public IInitializableService {
public:
    static void Describe(TypeBuilder<RemoteAvailabilityService>& type);

    void InitializeService(IServiceContainer& container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
};

} // namespace yard
