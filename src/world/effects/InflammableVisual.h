#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

class PhysicalBeh;
class SpriteRenderer;

/// Chars its object's sprite as it burns. The sprite needs the material "Materials/Inflammable".
class InflammableVisual final : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
    void OnWillDraw() override;

    Ref<PhysicalBeh> _physicalBeh;
    Ref<SpriteRenderer> _renderer;
};

} // namespace yard
