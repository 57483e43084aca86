#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace yard {

/// An unseen shape that renderers with a `maskInteraction` show inside or outside of. A renderer answers to the masks
/// of the nearest sorting group around it that has any, else to those in no group. Sorting orders play no part.
class SpriteMask final : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    /// The sprite's alpha at the edge of the shape.
    float alphaCutoff = 0.5f;

    static void Describe(TypeBuilder<SpriteMask>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace yard
