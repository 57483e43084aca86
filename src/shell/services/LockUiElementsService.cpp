/*
 * Locks a button by laying an overlay on the target, disabling the button and giving its image the
 * lock material, and undoes this on unlocking. The overlay is handed to the caller, who has to
 * keep it and pass it back to UnlockUiElement.
 */
#include "shell/services/LockUiElementsService.h"

#include "catalogue/GameContentNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "world/ports/ISandboxUi.h"

namespace yard {

void LockUiElementsService::Describe(TypeBuilder<LockUiElementsService>& type) {
    type.Constructor<ISandboxUi&>();
}

bool LockUiElementsService::LockUiElement(SceneObject* target, Image* image, Button* button,
                                          Ref<SceneObject>& overlay) {
    overlay = nullptr;
    if (!target) return true;
    // Made before the button and image are checked, so a false result can still come with an
    // overlay that the caller must remove.
    overlay = _ui.InstantiateTemplate(GameTemplates::LockItem, {}, &target->GetTransform());
    overlay->RequireComponent<RectTransform>().SetAnchoredPosition({0, 0});
    // Borrowed from the first overlay's own image and kept, so that later locks share one
    // material.
    if (!_lockMaterial) _lockMaterial = overlay->RequireComponent<Image>().material;

    if (!button) return false;
    button->SetInteractable(false);
    if (!image) return false;
    image->material = _lockMaterial;
    return true;
}

bool LockUiElementsService::UnlockUiElement(Image* image, Button* button, SceneObject* overlay) {
    if (!overlay) return false;
    Destroy(overlay);
    if (!image) return false;
    // Clears the material; one that the image had before it was locked is not restored.
    image->material = nullptr;
    if (!button) return false;
    button->SetInteractable(true);
    return true;
}

} // namespace yard
