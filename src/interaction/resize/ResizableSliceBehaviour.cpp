#include "interaction/resize/ResizableSliceBehaviour.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace yard {

void ResizableSliceBehaviour::OnWillDraw() {
    const Vec3 scale = GetTransform().LocalScale();
    const Vec2 flat(scale.x, scale.y);
    if (_lastScale && *_lastScale == flat) return;
    _lastScale = flat;
    // A mirrored sprite is still sliced by the size of its borders, so the shader gets the magnitudes.
    if (SpriteRenderer* sprite = GetComponent<SpriteRenderer>()) {
        sprite->properties.SetVector("_ObjectScale", Vec4(std::abs(scale.x), std::abs(scale.y), 1, 0));
    }
}

} // namespace yard
