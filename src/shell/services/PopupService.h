#pragma once

#include "engine/reflect/TypeInfo.h"
#include "world/ports/IPopups.h"

namespace yard {

class ContextMenuBuilder;

/// Shows the sandbox's popups, one at a time. The only one is the context menu.
class PopupService final : public Object, public IPopups {
public:
    explicit PopupService(ContextMenuBuilder& contextMenuBuilder) : _contextMenuBuilder(contextMenuBuilder) {}
    static void Describe(TypeBuilder<PopupService>& type);

    /// Does nothing while a popup is shown.
    void Show(PopupType type) override;
    /// Removes it at once.
    void Hide(PopupType type) override;
    void HideOrShow(PopupType type) { _activePopup ? Hide(type) : Show(type); }

private:
    ContextMenuBuilder& _contextMenuBuilder;
    std::shared_ptr<IPopup> _activePopup;
};

} // namespace yard
