#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

class SpriteRenderer;

/// Where the camera may go on a map, and where it starts. Sits on the map's top object.
class MapBoundsBehaviour final : public Component {
public:
    /// A tiled sprite whose local bounds are the map's.
    Ref<SpriteRenderer> background;
    Ref<Transform> cameraLookPoint;
    float extend = 10;
    /// GetBounds, from when it was created.
    Box boundingBox;

    static void Describe(TypeBuilder<MapBoundsBehaviour>& type);
    Box GetBounds() const;

private:
    void OnCreate() override { boundingBox = GetBounds(); }
};

} // namespace yard
