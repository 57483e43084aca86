#pragma once

#include <memory>

#include "engine/widgets/CanvasDrawable.h"
#include "engine/widgets/UiComponent.h"

namespace yard {

class Material;

/// Something that is drawn in its rectangle and that a finger can land on, however transparent it is.
class Graphic : public UiComponent, public CanvasDrawable {
public:
    Color color = Color::White();
    /// Null: picture times colour.
    std::shared_ptr<Material> material;
    /// On by default, except for labels.
    bool catchesPointer = true;
    /// How far outside the rectangle a finger still counts.
    float hitMargin = 0;

    static void Describe(TypeBuilder<Graphic>& type);
};

} // namespace yard
