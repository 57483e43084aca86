/*
 * Climbs the parent chain to find the whole item that a transform belongs to.
 */
#include "world/ItemRoot.h"

#include <array>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace yard {

namespace {

constexpr std::array<std::string_view, 5> kContainerNames{"Objects", "Humans", "Debris", "Level", "Tools"};

} // namespace

bool IsSceneContainer(const Transform& transform) {
    // A parented object never counts, so an item's part that happens to be named "Debris" does not
    // stop the climb.
    if (transform.Parent()) return false;
    const std::string& name = transform.Owner().Name();
    for (std::string_view container : kContainerNames) {
        if (name == container) return true;
    }
    return false;
}

Transform& ItemRoot(Transform& transform) {
    Transform* item = &transform;
    while (Transform* parent = item->Parent()) {
        // With Objects > Crate > Lid, the climb from Lid reaches Crate and stops there.
        if (IsSceneContainer(*parent)) break;
        item = parent;
    }
    return *item;
}

SceneObject& ItemRoot(const SceneObject& object) {
    return ItemRoot(object.GetTransform()).Owner();
}

} // namespace yard
