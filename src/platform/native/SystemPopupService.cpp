/*
 * Offers the system popups as a framework service by handing each call to the static
 * `WuxSystemPopupManager`. The service stores nothing itself: titles, messages and callbacks go
 * straight through. Its start-up step initializes the manager and then reports completion.
 */
#include "platform/native/SystemPopupService.h"

#include "framework/init_queue/InitQueueServiceAttribute.h"
#include "platform/native/WuxSystemPopupManager.h"

namespace yard {

void SystemPopupService::Describe(TypeBuilder<SystemPopupService>& type) {
    // The attribute names the interface `ISystemPopupService`, not this class.
    type.Attribute(InitQueueServiceAttribute(-300, TypeIdOf<ISystemPopupService>()));
}

void SystemPopupService::ShowPopupWithoutButtons(const std::string& title, const std::string& message) {
    WuxSystemPopupManager::ShowPopupWithoutButtons(title, message);
}

void SystemPopupService::HidePopupWithoutButtons() {
    WuxSystemPopupManager::HidePopupWithoutButtons();
}

void SystemPopupService::ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                                   Callback callback) {
    WuxSystemPopupManager::ShowPopUp(title, message, buttonTitle, callback);
}

void SystemPopupService::ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                                 const std::string& firstButtonTitle,
                                                 const std::string& secondButtonTitle, Callback firstButtonCallback,
                                                 Callback secondButtonCallback, bool isVerticalLayout) {
    // The argument order differs from a title-callback pairing: both button titles come first,
    // then both callbacks in the same order.
    WuxSystemPopupManager::ShowPopUpWithTwoButtons(title, message, firstButtonTitle, secondButtonTitle,
                                                   firstButtonCallback, secondButtonCallback, isVerticalLayout);
}

void SystemPopupService::InitializeService(IServiceContainer&, CompleteCallback onComplete, ErrorCallback) {
    // The manager is initialized before completion is reported, so whatever waits on `onComplete`
    // runs after it. An exception thrown here would leave `onComplete` uncalled, and the error
    // callback is not used.
    WuxSystemPopupManager::Initialize();
    if (onComplete) onComplete();
}

} // namespace yard
