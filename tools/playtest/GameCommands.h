#pragma once

#include "playtest/Playtest.h"

namespace yard {

class ItemData;

/// The catalogue's items in the order of its tabs. The game must have been booted.
std::vector<const ItemData*> CatalogueItems();
/// As if it had been dragged there from its slot, but at no cost.
SceneObject& SpawnItem(const ItemData& item, Vec2 centre, bool mirrored = false);
/// Activates it once, as a double tap or the fire button would.
void UseItem(SceneObject& object);

} // namespace yard
