/*
 * Shows message popups with no, one or two buttons; the ones with buttons report back through
 * callbacks.
 */
#pragma once

#include <functional>
#include <string>

namespace yard {

/// The system's own popups, drawn above the game.
class ISystemPopupService {
public:
    using Callback = std::function<void()>;

    virtual ~ISystemPopupService() = default;

    // Gives the player no button, so call HidePopupWithoutButtons on every path, failures
    // included.
    virtual void ShowPopupWithoutButtons(const std::string& title, const std::string& message) = 0;
    virtual void HidePopupWithoutButtons() = 0;
    virtual void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                           Callback callback = {}) = 0;
    // The callbacks follow the order of the button titles; to handle only the second, pass {} for
    // the first.
    virtual void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                         const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                         Callback firstButtonCallback = {}, Callback secondButtonCallback = {},
                                         bool isVerticalLayout = true) = 0;
};

} // namespace yard
