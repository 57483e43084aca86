/*
 * Passes the tracking authorization status on through events, and finishes the request at once
 * with NotDetermined. InitializeService calls Initialize, which raises the request-done event
 * itself; the handler there stores the status, announces a change and then reports completion
 * through the scheduler.
 */
#include "ads_analytics/consent/AtTrackingManager.h"

#include "engine/core/PerRun.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/abstraction/IAbTestService.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/ioc/Services.h"
#include "framework/logging/CustomDebug.h"
#include "framework/scheduler/Scheduler.h"

namespace yard {
namespace {

// The events live outside the manager, so listeners can subscribe before one exists, and a
// registered manager and the fallback share them.
struct TrackingState {
    Event<> beforeRequest;
    Event<UserAuthorizationStatus> requestDone;
    Event<UserAuthorizationStatus> statusChange;
    std::shared_ptr<AtTrackingManager> fallback;
};

TrackingState& State() {
    return PerRun<TrackingState>();
}

} // namespace

Event<>& AtTrackingManager::BeforeAuthorizationRequestStarted() {
    return State().beforeRequest;
}

Event<UserAuthorizationStatus>& AtTrackingManager::OnAuthorizationRequestDone() {
    return State().requestDone;
}

Event<UserAuthorizationStatus>& AtTrackingManager::OnAuthorizationStatusChange() {
    return State().statusChange;
}

void AtTrackingManager::Describe(TypeBuilder<AtTrackingManager>& type) {
    type.Attribute(InitQueueServiceAttribute(-101, TypeIdOf<IAtTrackingManager>()));
}

IAtTrackingManager& AtTrackingManager::Instance() {
    if (const auto registered = Services::AtTrackingManager()) return *registered;
    CustomDebug::LogWarning("Services.AtTrackingManager is null.");
    // Created once and kept, so repeated calls share one object and its status. A manager
    // registered later takes over, as the lookup above runs first.
    if (!State().fallback) State().fallback = std::make_shared<AtTrackingManager>();
    return *State().fallback;
}

void AtTrackingManager::OnGetConversionData(int status) {
    OnAuthorizationRequestDone()(static_cast<UserAuthorizationStatus>(status));
}

void AtTrackingManager::InitializeService(IServiceContainer&, CompleteCallback onComplete, ErrorCallback) {
    Initialize([this, onComplete] {
        Scheduler::Instance().CallMethodFromEngineThread(this, [onComplete] {
            if (onComplete) onComplete();
        });
    });
}

void AtTrackingManager::Initialize(std::function<void()> onCompleteCallback) {
    const auto handler = [this, onCompleteCallback](UserAuthorizationStatus status) {
        // Unsubscribes first, so a further request-done event cannot run the completion a second
        // time.
        OnAuthorizationRequestDone().RemoveOwner(this);
        SetStatus(status);
        if (onCompleteCallback) onCompleteCallback();
    };
    // Must come before the event is raised below, since that happens within this same call and
    // would otherwise be missed.
    OnAuthorizationRequestDone() += {this, handler};
    if (const auto abTests = Services::AbTestService()) {
        try {
            // A failure here costs only a warning, and initialization goes on without the popup
            // data.
            _abTestPopupData = abTests->GetTestData<AbTestPopupData>();
        } catch (const std::exception& error) {
            CustomDebug::LogWarning(std::string("No tracking popup data: ") + error.what());
        }
    }
    // This platform has no question to ask.
    OnAuthorizationRequestDone()(UserAuthorizationStatus::NotDetermined);
}

void AtTrackingManager::SetStatus(UserAuthorizationStatus status) {
    // Setting the current status again raises no change event.
    if (_status == status) return;
    _status = status;
    OnAuthorizationStatusChange()(status);
}

} // namespace yard
