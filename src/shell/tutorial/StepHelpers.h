#pragma once

#include "catalogue/CatalogueEnums.h"

namespace yard {

class ItemData;
class MenuItemsConfig;
class SceneHierarchy;
class SceneObject;

/// Searches for spawned items. Each gives the first that fits, or null.
namespace StepHelpers {

SceneObject* TryFindConcreteObjectInScene(const SceneHierarchy& hierarchy, const ItemData& item);
SceneObject* TryFindObjectFromCategoryInScene(const SceneHierarchy& hierarchy, const MenuItemsConfig& catalogue,
                                              ItemType category);
/// The catalogue entry that an object was spawned from.
const ItemData* ItemOf(const SceneObject& object, const MenuItemsConfig& catalogue);

} // namespace StepHelpers

} // namespace yard
