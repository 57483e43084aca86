/*
 * Hands the sprite's texture and the body's burn progress to the renderer's properties before each
 * draw.
 */
#include "world/effects/InflammableVisual.h"

#include <algorithm>

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "world/destruction/Destructible.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/UtilsObjects.h"

namespace yard {

namespace {

// Built on the first call and reused from then on.
const PropertyId& MainTexture() {
    static const PropertyId id("_MainTex");
    return id;
}

const PropertyId& Progress() {
    static const PropertyId id("_Progress");
    return id;
}

} // namespace

void InflammableVisual::OnCreate() {
    _physicalBeh = GetComponent<PhysicalBeh>();
    _renderer = GetComponent<SpriteRenderer>();
}

// Destructible adds the Debris mark after instantiating the pieces, so a check made during
// instantiation would miss it.
void InflammableVisual::OnStart() {
    // Loose pieces draw as one, so that the char of one does not show through another.
    if (GetComponentInParent<Debris>(true)) Utils::GetOrAddComponent<SortingGroup>(Owner());
}

void InflammableVisual::OnWillDraw() {
    SpriteRenderer* renderer = _renderer;
    const PhysicalBeh* physical = _physicalBeh;
    if (!renderer || !physical || !Enabled()) return;
    renderer->properties.SetTexture(MainTexture(), renderer->sprite ? renderer->sprite->SourceTexture() : nullptr);
    // Progress beyond the range is held at its end: 1.3 is drawn as 1.
    renderer->properties.SetFloat(Progress(), std::clamp(physical->burnProgress, 0.0f, 1.0f));
}

} // namespace yard
