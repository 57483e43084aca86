/*
 * Shows, hides and places the image of the selection box; the enabled flag of the image alone
 * makes it visible, so position and size can be set while it is hidden.
 */
#include "interaction/tools/SelectionToolHandler.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"

namespace yard {

void SelectionToolHandler::OnCreate() {
    _image = GetComponent<Image>();
}

void SelectionToolHandler::Show() {
    if (Image* image = _image) image->SetEnabled(true);
}

void SelectionToolHandler::Hide() {
    if (Image* image = _image) image->SetEnabled(false);
}

void SelectionToolHandler::SetCorner(Vec2 lowerLeft) {
    if (auto* rect = GetComponent<RectTransform>()) rect->SetAnchoredPosition(lowerLeft);
}

void SelectionToolHandler::SetSize(Vec2 size) {
    if (auto* rect = GetComponent<RectTransform>()) rect->SetSizeDelta(size);
}

// Drops the sign and rounds at the second decimal: -1.237 becomes 1.24, and 0.125 becomes 0.12.
float SelectionToolHandler::Snap(float value) {
    // Halves go to the even neighbour, as everywhere in the game.
    return static_cast<float>(std::nearbyint(std::abs(value) * 100.0) / 100.0);
}

} // namespace yard
