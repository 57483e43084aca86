#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yard {

/// Tells the shaders of a sliced sprite and of its outline the object's scale, as "_ObjectScale".
class ResizableSliceBehaviour final : public Component {
private:
    void OnWillDraw() override;

    std::optional<Vec2> _lastScale;
};

} // namespace yard
