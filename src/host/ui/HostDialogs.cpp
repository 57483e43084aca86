/*
 * Keeps the open dialogs as a stack with the last one in front, and draws only that one. Every
 * change of the stack ends in `DrawFront`, which replaces the view.
 */
#include "host/ui/HostDialogs.h"

#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "host/ui/HostViews.h"

namespace yard {
namespace {

/// Hides it first, so that it takes no further tap in this frame.
void Dismiss(SceneObject* view) {
    if (view) view->SetActive(false);
    Destroy(view);
}

} // namespace

HostDialogs& HostDialogs::Current() {
    return PerRun<HostDialogs>();
}

void HostDialogs::Show(HostDialog dialog) {
    _dialogs.push_back(std::move(dialog));
    DrawFront();
}

void HostDialogs::Press(HostButtonSlot slot) {
    // A copy, because `CloseFront` destroys the dialog that holds the callback.
    const std::optional<HostDialog::Choice> choice =
        Front() ? Front()->buttons.at(static_cast<size_t>(slot)) : std::nullopt;
    if (!choice) return;
    // Closing comes first: if the callback shows another dialog, closing afterwards would remove
    // that one instead.
    CloseFront();
    if (choice->onClick) choice->onClick();
}

void HostDialogs::Cancel() {
    if (Front() && Front()->isCancelable) CloseFront();
}

void HostDialogs::ShowToast(const std::string& text) {
    Dismiss(_toastView);
    _toastView = CreateToastView(text);
}

void HostDialogs::DrawFront() {
    Dismiss(_dialogView);
    _dialogView = Front() ? &CreateDialogView(*Front()) : nullptr;
}

// Needs an open dialog, since `pop_back` on an empty vector is undefined; both callers check
// `Front()` first.
void HostDialogs::CloseFront() {
    _dialogs.pop_back();
    DrawFront();
}

} // namespace yard
