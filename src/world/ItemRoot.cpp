#include "world/ItemRoot.h"

#include <array>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace yard {

namespace {

constexpr std::array<std::string_view, 5> kContainerNames{"Objects", "Humans", "Debris", "Level", "Tools"};

} // namespace

bool IsSceneContainer(const Transform& transform) {
    if (transform.Parent()) return false;
    return std::ranges::find(kContainerNames, transform.Owner().Name()) != kContainerNames.end();
}

Transform& ItemRoot(Transform& transform) {
    Transform* at = &transform;
    while (Transform* parent = at->Parent()) {
        if (IsSceneContainer(*parent)) return *at;
        at = parent;
    }
    return *at;
}

SceneObject& ItemRoot(const SceneObject& object) {
    return ItemRoot(object.GetTransform()).Owner();
}

} // namespace yard
