#pragma once

#include <string>

namespace yard {

class SceneObject;
struct HostDialog;

/// The object "HostDialog", which reports what the player does to `HostDialogs`. It survives scene loads.
SceneObject& CreateDialogView(const HostDialog& dialog);
/// The object "HostToast", which destroys itself when it has faded.
SceneObject& CreateToastView(const std::string& text);

} // namespace yard
