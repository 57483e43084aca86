/*
 * Finds the first spawned object that matches an item or a category. Both searches go through
 * FindSpawned, which picks the container and walks it, and differ only in the test they hand in.
 * The exact search compares ids on the object itself, while the category search needs the
 * catalogue to turn an id into its item.
 */
#include "shell/tutorial/StepHelpers.h"

#include "catalogue/MenuItemsConfig.h"
#include "shell/scene/SceneHierarchy.h"
#include "world/behaviours/Markers.h"

namespace yard {

namespace {

SceneObject* FindSpawned(const SceneHierarchy& hierarchy, ItemType category,
                         FunctionRef<bool(const SceneObject&)> fits) {
    const SceneObject& container = hierarchy.GetElement(category == ItemType::Character ? "Humans" : "Objects");
    // Looks at direct children only, so an item nested deeper is not found.
    for (const Transform* child : container.GetTransform().Children()) {
        if (fits(child->Owner())) return &child->Owner();
    }
    return nullptr;
}

} // namespace

SceneObject* StepHelpers::TryFindConcreteObjectInScene(const SceneHierarchy& hierarchy, const ItemData& item) {
    return FindSpawned(hierarchy, item.itemType, [&](const SceneObject& object) {
        const auto* provider = object.GetComponent<ItemIdProvider>();
        return provider && provider->ItemId() == item.id;
    });
}

SceneObject* StepHelpers::TryFindObjectFromCategoryInScene(const SceneHierarchy& hierarchy,
                                                           const MenuItemsConfig& catalogue, ItemType category) {
    return FindSpawned(hierarchy, category, [&](const SceneObject& object) {
        const ItemData* item = ItemOf(object, catalogue);
        // Checked although the container was chosen by category, because all categories but
        // Character share "Objects".
        return item && item->itemType == category;
    });
}

const ItemData* StepHelpers::ItemOf(const SceneObject& object, const MenuItemsConfig& catalogue) {
    const auto* provider = object.GetComponent<ItemIdProvider>();
    return provider ? catalogue.GetItemData(provider->ItemId()) : nullptr;
}

} // namespace yard
