/*
 * Decides during start-up whether the app may go on, and reports it through one of two callbacks.
 * The answer comes from an A/B record; a missing A/B service or a standard exception while reading
 * the record counts as enabled. A refusal tries to show a popup, then logs and reports Failed.
 */
#include "framework/gate/RemoteAvailabilityService.h"

#include "framework/abstraction/AbTestRecords.h"
#include "framework/abstraction/IAbTestService.h"
#include "framework/abstraction/ISystemPopupService.h"
#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "framework/ioc/Services.h"
#include "framework/logging/CustomDebug.h"

namespace yard {
namespace {

bool IsApplicationEnabled(IServiceContainer& container) {
    const auto abTests = ServiceProviderExtension::GetService<IAbTestService>(container);
    if (!abTests) return true;
    try {
        return Required(abTests->GetTestData<RemoteAvailabilityAbTestData>()).isApplicationEnabled;
    } catch (const std::exception& error) {
        CustomDebug::LogWarningFormat("The app's availability is not known: {}", error.what());
        return true;
    }
}

} // namespace

void RemoteAvailabilityService::Describe(TypeBuilder<RemoteAvailabilityService>& type) {
    type.Attribute(InitQueueServiceAttribute(3));
}

void RemoteAvailabilityService::InitializeService(IServiceContainer& container, CompleteCallback onCompleteCallback,
                                                  ErrorCallback onErrorCallback) {
    if (IsApplicationEnabled(container)) {
        CustomDebug::Log("Application is allowed to run");
        onCompleteCallback();
        // Without this return an allowed app would go on to the popup and call the error callback
        // after the completion callback.
        return;
    }
    // The popup is optional: with no popup service the refusal is still logged and reported below.
    if (const auto popups = Services::SystemPopupService()) {
        popups->ShowPopupWithoutButtons("Error", "Sorry, this game is unavailable in your country");
    }
    CustomDebug::LogError("Application is not allowed to run");
    onErrorCallback(*this, InitializationStatus::Failed);
}

} // namespace yard
