/*
 * Keeps one shared table from a transform to the being on it, which subclasses fill and clear
 * through the protected calls.
 */
#include "bodies/character/LivingBeing.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"

namespace yard {

LivingBeing::Registry& LivingBeing::AliveByTransform() {
    static Registry registry;
    return registry;
}

// The match is exact: a child's transform finds nothing, as parents are not searched.
LivingBeing* LivingBeing::Find(Transform* transform) {
    if (!transform) return nullptr;
    const auto found = AliveByTransform().find(Ref<Transform>(transform));
    return found == AliveByTransform().end() ? nullptr : found->second.Get();
}

void LivingBeing::AddToDictionary() {
    if (!AliveByTransform().emplace(Ref<Transform>(&GetTransform()), Ref<LivingBeing>(this)).second) {
        throw std::invalid_argument("A living being is registered already for " + Owner().Path());
    }
}

void LivingBeing::RemoveFromDictionary() {
    // Erasing an absent key changes nothing.
    AliveByTransform().erase(Ref<Transform>(&GetTransform()));
}

} // namespace yard
