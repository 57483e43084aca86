#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

class Button;
class Image;
class ISandboxUi;
class Material;
class SceneObject;

/// Greys a button out and puts a padlock on it. Both operations are false when something they need is missing.
class LockUiElementsService {
public:
    explicit LockUiElementsService(ISandboxUi& ui) : _ui(ui) {}
    static void Describe(TypeBuilder<LockUiElementsService>& type);

    /// Without a target there is nothing to lock, which counts as success.
    bool LockUiElement(SceneObject* target, Image* image, Button* button, Ref<SceneObject>& overlay);
    bool UnlockUiElement(Image* image, Button* button, SceneObject* overlay);

private:
    ISandboxUi& _ui;
    std::shared_ptr<Material> _lockMaterial;
};

} // namespace yard
