#pragma once

#include <functional>
#include <optional>
#include <string>

namespace yard {

/// The system's popups. On this platform only the one without buttons exists, and it cannot be hidden; the other
/// requests are accepted and never answered. All of them throw `InvalidOperationError` before `Initialize`.
class WuxSystemPopupManager {
public:
    using Callback = std::function<void()>;

    static constexpr const char* NoSystemPopupManagerText = "WuxSystemPopupManager: You need to Initialize() it first!";

    static void Initialize();

    static void ShowPopupWithoutButtons(const std::optional<std::string>& title,
                                        const std::optional<std::string>& message);
    static void HidePopupWithoutButtons();
    static void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                          const Callback& callback = {});
    static void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                        const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                        const Callback& firstButtonCallback = {},
                                        const Callback& secondButtonCallback = {}, bool isVerticalLayout = true,
                                        bool isSecondButtonBold = true);

    /// Keeps a callback under a new name, for a platform that answers by name. The name is empty for no callback.
    static std::string CheckCallback(Callback callback);
    /// Runs and forgets the callback of that name.
    static void PopUpManagerCallback(const std::string& callbackName);
};

} // namespace yard
