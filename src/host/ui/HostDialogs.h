#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace yard {

class SceneObject;

enum class HostButtonSlot { Positive = 0, Negative = 1, Neutral = 2 };

struct HostDialog {
    struct Choice {
        std::string label;
        std::function<void()> onClick;
    };

    std::string title;
    std::string message;
    /// Escape, or a tap beside the dialog, closes it without any callback.
    bool isCancelable = false;
    bool isAcceptBold = false;
    /// By `HostButtonSlot`.
    std::array<std::optional<Choice>, 3> buttons;
};

/// The system's own dialogs and toasts, above everything the game draws. A dialog takes all touches but does not stop
/// the frames. A later dialog covers an earlier one, which returns when it closes. Main thread only.
class HostDialogs {
public:
    static HostDialogs& Current();

    void Show(HostDialog dialog);
    /// The dialog in front, or null.
    const HostDialog* Front() const { return _dialogs.empty() ? nullptr : &_dialogs.back(); }
    /// Closes the dialog in front and then runs the button's callback, which may show the next one. Does nothing when
    /// there is no such button.
    void Press(HostButtonSlot slot);
    void Cancel();

    /// A short note that fades by itself; it replaces the one before.
    void ShowToast(const std::string& text);

private:
    void CloseFront();
    void DrawFront();

    std::vector<HostDialog> _dialogs;
    Ref<SceneObject> _dialogView;
    Ref<SceneObject> _toastView;
};

} // namespace yard
