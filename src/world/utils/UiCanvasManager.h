#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

class Canvas;
class RectTransform;

/// Makes the canvas on its object known as the game's interface canvas.
class UiCanvasManager final : public Component {
public:
    static inline Ref<Canvas> uiCanvas;
    static inline Ref<RectTransform> uiCanvasRectTransform;

private:
    void OnCreate() override;
};

namespace UiUtils {

/// Screen pixels for each unit of the interface canvas; 1 while there is none.
Vec2 GetCanvasScaleFactor();

} // namespace UiUtils

} // namespace yard
