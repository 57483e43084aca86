#pragma once

#include "engine/core/Delegate.h"
#include "framework/init_queue/InitializationStatus.h"

namespace yard {
namespace ServicesInitialization {

/// The wrapper of an outside service, as ServicesInitializer starts it.
class IInitializable {
public:
    /// Raised once, on any thread, when the wrapper's start has ended.
    Event<IInitializable&, InitializationStatus> OnServiceInitialized;

    virtual ~IInitializable() = default;

    /// True when Initialize is to run on a worker.
    virtual bool IsAsyncInitializationEnabled() const = 0;
    /// Runs on the caller's thread, and only before a start on a worker.
    virtual void PreInitialize() = 0;
    virtual void SetUserConsent(bool isConsentAvailable) = 0;
    virtual void Initialize() = 0;
};

} // namespace ServicesInitialization

/// Announces the overall result of starting a set of wrappers. Inherit it virtually.
class IInitializationResultNotifier {
public:
    Event<InitializationStatus> OnInitialized;

    virtual ~IInitializationResultNotifier() = default;
};

} // namespace yard
