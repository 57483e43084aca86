/*
 * Offers the popup requests to callers and, as an initializable service, takes part in the
 * start-up queue. The manager behind it throws on a popup request made before its own
 * `Initialize`, so `InitializeService` has to run before the first request.
 */
#pragma once

#include "engine/reflect/TypeInfo.h"
#include "framework/abstraction/ISystemPopupService.h"
#include "framework/init_queue/IInitializableService.h"

namespace yard {

/// Prepares `WuxSystemPopupManager` at start-up and passes every request on to it.
class SystemPopupService final : public ISystemPopupService, public IInitializableService {
public:
    static void Describe(TypeBuilder<SystemPopupService>& type);

    void ShowPopupWithoutButtons(const std::string& title, const std::string& message) override;
    void HidePopupWithoutButtons() override;
    void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                   Callback callback = {}) override;
    // The manager's version of this call also takes `isSecondButtonBold`. There is no parameter
    // for it here, so callers of the service cannot choose it.
    void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                 const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                 Callback firstButtonCallback = {}, Callback secondButtonCallback = {},
                                 bool isVerticalLayout = true) override;
    void InitializeService(IServiceContainer& container, CompleteCallback onComplete, ErrorCallback onError) override;
};

} // namespace yard
