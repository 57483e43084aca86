#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yard {

class Image;

/// The rectangle that shows a box selection. It is anchored and pivoted at the canvas's lower left corner.
class SelectionToolHandler final : public Component {
public:
    static inline Ref<SelectionToolHandler> main;

    void Show();
    void Hide();
    /// Both in canvas units.
    void SetCorner(Vec2 lowerLeft);
    void SetSize(Vec2 size);
    /// The magnitude, to two decimals.
    static float Snap(float value);

private:
    void OnCreate() override;
    void OnEnable() override { main = this; }
    void OnStart() override { Hide(); }

    Ref<Image> _image;
};

} // namespace yard
