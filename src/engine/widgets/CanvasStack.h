#pragma once

#include <vector>

#include "engine/render/Overlay.h"
#include "engine/widgets/UiComponent.h"

namespace yard {

class CanvasDrawable;

/// Something that shows on a canvas, with what it has inherited from its ancestors.
struct CanvasItem {
    Component* component = nullptr;
    CanvasDrawable* drawable = nullptr;
    CanvasState state;
};

/// All canvases of the run: lays them out, draws them, and finds what lies under a point.
class CanvasStack final : public Object, public Overlay {
public:
    CanvasStack();
    static CanvasStack& Get();

    void Add(Canvas& canvas);
    /// Back to front. The pointers are good for the rest of the frame.
    std::vector<CanvasItem> Items() const;
    /// The object of the frontmost of `items` that catches a pointer there.
    static SceneObject* HitTest(const std::vector<CanvasItem>& items, Vec2 screenPosition);

    void DrawOverlay(Batch& batch) override;

private:
    std::vector<Canvas*> ActiveRoots() const;
    void FitAndLayOut();

    std::vector<Ref<Canvas>> _canvases;
};

} // namespace yard
