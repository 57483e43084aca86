#include "host/ui/HostDialogs.h"

#include "engine/core/PerRun.h"

namespace yard {

HostDialogs& HostDialogs::Current() {
    return PerRun<HostDialogs>();
}

void HostDialogs::Show(HostDialog dialog) {
    _dialogs.push_back(std::move(dialog));
    frontChanged();
}

void HostDialogs::Press(HostButtonSlot slot) {
    const std::optional<HostDialog::Choice> choice =
        Front() ? Front()->buttons.at(static_cast<size_t>(slot)) : std::nullopt;
    if (!choice) return;
    CloseFront();
    if (choice->onClick) choice->onClick();
}

void HostDialogs::Cancel() {
    if (Front() && Front()->isCancelable) CloseFront();
}

void HostDialogs::CloseFront() {
    _dialogs.pop_back();
    frontChanged();
}

} // namespace yard
