#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yard {

class PhysicalBeh;

/// Tells the shaders of a sliced sprite and of its outline the object's scale, as "_ObjectScale": the sprite gets
/// its magnitudes, the outline the scale with its signs, so that it follows a mirrored object.
class ResizableSliceBehaviour final : public Component {
private:
    void OnWillDraw() override;

    std::optional<Vec2> _lastScale;
    Ref<PhysicalBeh> _object;
};

} // namespace yard
