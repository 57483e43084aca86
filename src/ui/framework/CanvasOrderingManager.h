#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SortingLayer.h"

namespace yard {

class Canvas;

/// Sorts and switches the canvases of one window together; nested ones keep their distance from the root.
class CanvasOrderingManager {
public:
    /// Ignores null, a canvas that does not sort by itself, and one that it has already.
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void SetActive(bool active);
    void SetSortingLayerId(SortingLayer layer);
    void SetSortingOrder(int order);

private:
    std::vector<Ref<Canvas>> _canvases;
    SortingLayer _currentSortingLayerId;
    int _currentOrder = 0;
};

} // namespace yard
