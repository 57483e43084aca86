#include "framework/init_queue/ServicesInitializer.h"

#include <algorithm>

#include "engine/async/Workers.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/helpers/ArrayExtension.h"
#include "framework/ioc/Services.h"
#include "framework/logging/CustomDebug.h"
#include "framework/scheduler/Scheduler.h"

namespace yard {

void ServicesInitializer::Initialize(std::vector<Wrapper> services) {
    if (services.empty()) {
        BeforeInitializationCallback(InitializationStatus::None);
        OnInitialized(InitializationStatus::None);
        return;
    }
    // Wrappers answer from any thread, and only this one can make the scheduler.
    Scheduler::Instance();
    StartAll(MarkAsStarting(std::move(services)), Services::PrivacyManager() == nullptr);
}

std::vector<ServicesInitializer::Wrapper> ServicesInitializer::AvailableServices() const {
    const std::lock_guard lock(_serviceInitializationLock);
    return _availableServices;
}

std::vector<ServicesInitializer::Wrapper> ServicesInitializer::MarkAsStarting(std::vector<Wrapper> services) {
    const std::lock_guard lock(_serviceInitializationLock);
    std::vector<Wrapper> added;
    for (Wrapper& service : services) {
        if (ArrayExtension::AddExclusive(_initializingServices, service)) added.push_back(std::move(service));
    }
    return added;
}

Task<> ServicesInitializer::StartAll(std::vector<Wrapper> services, bool grantConsent) {
    for (const Wrapper& service : services) {
        const auto start = [this, service, grantConsent] { Start(service, grantConsent); };
        std::string taskNumber;
        try {
            if (service->IsAsyncInitializationEnabled()) {
                service->PreInitialize();
                taskNumber = std::to_string(++_workerTaskCount);
                const Task<> onWorker = Workers::Run(start);
                co_await onWorker;
            } else {
                start();
            }
        } catch (const std::exception& error) {
            if (IsStarting(service)) Answer(service, InitializationStatus::Failed);
            CustomDebug::LogFormat("Task {} Exception Message {}with StackTrace {}", taskNumber, error.what(),
                                   DynamicTypeOf(*service).fullName);
        }
    }
}

void ServicesInitializer::Start(const Wrapper& service, bool grantConsent) {
    if (grantConsent) service->SetUserConsent(true);
    // A wrapper that is started a second time must still be heard only once.
    service->OnServiceInitialized.RemoveOwner(this);
    // Weakly, because the wrapper owns the event.
    service->OnServiceInitialized += {this, [this, weak = std::weak_ptr(service)](auto&, InitializationStatus status) {
                                          if (const Wrapper answering = weak.lock()) Answer(answering, status);
                                      }};
    service->Initialize();
}

bool ServicesInitializer::IsStarting(const Wrapper& service) const {
    const std::lock_guard lock(_serviceInitializationLock);
    return std::ranges::find(_initializingServices, service) != _initializingServices.end();
}

void ServicesInitializer::Answer(const Wrapper& service, InitializationStatus status) {
    const std::lock_guard lock(_serviceInitializationLock);
    if (status == InitializationStatus::Failed) {
        _isAnyServiceInitializationFailed = true;
        CustomDebug::LogErrorFormat("Service {} initialized with status Failed", DynamicTypeOf(*service).fullName);
    }
    if (status != InitializationStatus::Failed && status != InitializationStatus::Skipped) {
        _availableServices.push_back(service);
        AvailableServices_OnCollectionChanged({service, true});
    } else if (std::erase(_availableServices, service) > 0) {
        AvailableServices_OnCollectionChanged({service, false});
    }

    std::erase(_initializingServices, service);
    if (!_initializingServices.empty()) return;
    const auto overall =
        _isAnyServiceInitializationFailed ? InitializationStatus::Failed : InitializationStatus::Success;
    Scheduler::Instance().CallMethodFromEngineThread(this, [this, overall] { Announce(overall); });
}

void ServicesInitializer::Announce(InitializationStatus status) {
    BeforeInitializationCallback(status);
    OnInitialized(status);
    AfterInitializationCallback(status);
}

} // namespace yard
