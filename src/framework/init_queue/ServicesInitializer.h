#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/async/Task.h"
#include "framework/init_queue/IInitializable.h"

namespace yard {

/// Starts a set of wrappers without waiting for each other's answers, and raises OnInitialized on the main thread, in
/// the scheduler's first pass after the last of them has answered. Once one has failed, every result is Failed.
class ServicesInitializer : public Object, public virtual IInitializationResultNotifier {
public:
    using Wrapper = std::shared_ptr<ServicesInitialization::IInitializable>;

    struct CollectionChange {
        Wrapper service;
        /// Otherwise it was removed.
        bool wasAdded;
    };

    /// Main thread only. An empty list is answered at once, with None.
    void Initialize(std::vector<Wrapper> services);
    /// The wrappers that started well, in the order they answered.
    std::vector<Wrapper> AvailableServices() const;

protected:
    virtual void BeforeInitializationCallback(InitializationStatus) {}
    virtual void AfterInitializationCallback(InitializationStatus) {}
    /// Runs on the answering thread, inside the initializer's lock.
    virtual void AvailableServices_OnCollectionChanged(const CollectionChange&) {}

private:
    std::vector<Wrapper> MarkAsStarting(std::vector<Wrapper> services);
    Task<> StartAll(std::vector<Wrapper> services, bool grantConsent);
    void Start(const Wrapper& service, bool grantConsent);
    bool IsStarting(const Wrapper& service) const;
    void Answer(const Wrapper& service, InitializationStatus status);
    void Announce(InitializationStatus status);

    mutable std::recursive_mutex _serviceInitializationLock;
    std::vector<Wrapper> _initializingServices;
    std::vector<Wrapper> _availableServices;
    bool _isAnyServiceInitializationFailed = false;
    int _workerTaskCount = 0;
};

} // namespace yard
