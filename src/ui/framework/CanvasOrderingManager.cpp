/*
 * Keeps the canvases of one window on a shared sorting layer and shifts their orders together. The
 * layer and base order are remembered, so a canvas added later joins at the same base.
 */
#include "ui/framework/CanvasOrderingManager.h"

#include <algorithm>

#include "engine/widgets/Canvas.h"

namespace yard {

void CanvasOrderingManager::AddCanvas(Canvas* canvas) {
    if (!canvas || !canvas->overrideSorting || std::ranges::count(_canvases, Ref(canvas)) > 0) return;
    _canvases.emplace_back(canvas);
    canvas->sortingLayer = _currentSortingLayerId;
    canvas->sortingOrder += _currentOrder;
}

void CanvasOrderingManager::RemoveCanvas(Canvas* canvas) {
    std::erase(_canvases, Ref(canvas));
}

void CanvasOrderingManager::SetActive(bool active) {
    for (Canvas* canvas : _canvases) {
        if (canvas) canvas->SetEnabled(active);
    }
}

void CanvasOrderingManager::SetSortingLayerId(SortingLayer layer) {
    _currentSortingLayerId = layer;
    for (Canvas* canvas : _canvases) {
        if (canvas) canvas->sortingLayer = layer;
    }
}

void CanvasOrderingManager::SetSortingOrder(int order) {
    // Moving by the difference keeps the gaps: from 10 to 30 the shift is 20, so a canvas at 12
    // goes to 32.
    const int shift = order - std::exchange(_currentOrder, order);
    for (Canvas* canvas : _canvases) {
        if (canvas) canvas->sortingOrder += shift;
    }
}

} // namespace yard
