/*
 * Keeps at most one popup alive, from its making in Show to the destruction of its objects in
 * Hide. A popup that closes itself reaches the same Hide through its onHide event, so both ways of
 * closing clean up alike.
 */
#include "shell/services/PopupService.h"

#include "engine/scene/SceneObject.h"
#include "interaction/context_menu/ContextMenuBuilder.h"

namespace yard {

void PopupService::Describe(TypeBuilder<PopupService>& type) {
    type.Constructor<ContextMenuBuilder&>();
}

void PopupService::Show(PopupType type) {
    // Comes before the check of the type, so an unsupported type throws only when no popup is
    // shown.
    if (_activePopup) return;
    if (type != PopupType::ContextMenu) throw std::out_of_range("type");
    _activePopup = _contextMenuBuilder.BuildContextMenu();
    _activePopup->Show();
    _activePopup->onHide += {this, &PopupService::Hide};
}

void PopupService::Hide(PopupType type) {
    if (!_activePopup || _activePopup->Type() != type) return;
    // Moving the pointer out empties _activePopup first, so a nested Hide returns early, while the
    // local keeps the popup alive to the end of the function.
    const std::shared_ptr<IPopup> popup = std::move(_activePopup);
    popup->onHide -= {this, &PopupService::Hide};
    if (const Transform* root = popup->PopupTransform()) Destroy(root->Owner());
}

} // namespace yard
