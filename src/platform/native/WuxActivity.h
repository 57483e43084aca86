#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/LockedEvent.h"

namespace yard {

struct WuxAndroidButtonOnPopup {
    enum class ButtonIndex { Positive = 0, Negative = 1, Neutral = 2 };

    std::string label;
    /// May be empty.
    std::function<void()> clickCallback;
    ButtonIndex index = ButtonIndex::Positive;
};

/// The app's activity: its visibility, the system's popups and toasts, and how the app was installed.
class WuxActivity {
public:
    /// Handlers hear of hiding at once, and of the return on the scheduler's next pass.
    static LockedEvent<bool>& OnChangeVisibleState();
    static void InvokeOnChangeVisibleState(bool isVisible);

    /// Returns at once. Of several buttons with the same index the last one counts.
    static void ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                          const std::vector<WuxAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton = true);
    static void ShowToast(const std::string& text);
    static void SetDebugEnable(bool enable);
    static bool IsNeedUpdate();

    static void ProcessReferrer();
    static bool IsReferrerInfoValid();
    static std::optional<std::string> ReferrerScheme();
    static std::optional<std::string> ReferrerInfo();
    static std::optional<std::string> ReferrerString();
};

} // namespace yard
