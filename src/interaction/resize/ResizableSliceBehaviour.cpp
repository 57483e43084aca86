#include "interaction/resize/ResizableSliceBehaviour.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/physical/PhysicalBeh.h"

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
    // The outline is drawn over the mirrored sprite as it stands, so it keeps the signs.
    if (!_object) _object = GetComponent<PhysicalBeh>();
    if (SpriteRenderer* outline = _object ? _object->OutlineRenderer() : nullptr) {
        outline->properties.SetVector("_ObjectScale", Vec4(scale.x, scale.y, scale.z, 0));
    } else {
        // The object may not have made its outline yet: looked up again at the next change.
        _object = nullptr;
    }
}

} // namespace yard
