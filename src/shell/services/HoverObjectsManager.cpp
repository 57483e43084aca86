/*
 * Marks scene objects with arrows that follow them. The manager makes one marker per target under
 * a common container and gives it a follower, which then places itself every frame. A marker can
 * end in two ways: the manager destroys it, or the follower does so when its target has gone.
 */
#include "shell/services/HoverObjectsManager.h"

#include "catalogue/GameContentNames.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "shell/scene/SceneHierarchy.h"

namespace yard {

void HoverTargetFollower::SetTarget(SceneObject& target) {
    _target = target;
    // Collected once, so colliders the target gains later do not move the marker until SetTarget
    // is called again.
    const std::vector<Collider*> colliders = target.GetComponentsInChildren<Collider>();
    _targetColliders.assign(colliders.begin(), colliders.end());
    // Places the marker right away, so that it is not seen at the template's position until the
    // next frame.
    OnFrame();
}

void HoverTargetFollower::OnFrame() {
    if (!_target) return Destroy(Owner());
    std::optional<Box> around;
    for (const Collider* collider : _targetColliders) {
        if (!collider) continue;
        // Starts from the first collider's box and not from an empty one, which would pull the
        // origin into the bounds.
        if (!around) around = collider->WorldBounds();
        around->Encapsulate(collider->WorldBounds());
    }
    // The middle of the common box's top edge. Boxes spanning x 0 to 2 and 1 to 5, with tops at y
    // 1 and 2, give (2.5, 2), and the default offset lifts the marker to (2.5, 2.3). Without
    // colliders the target's own position serves.
    const Vec2 top = around ? Vec2(around->center.x, around->Max().y) : Vec2(_target->GetTransform().Position());
    GetTransform().SetPosition(Vec3(top, 0) + offset);
}

// The hierarchy's map must be filled before this is constructed, because GetElement throws if
// "Hovers" is not in it.
HoverObjectsManager::HoverObjectsManager(const SceneHierarchy& hierarchy)
    : _hoverTemplate(Resources::LoadTemplate(GameTemplates::HoverArrow)),
      _hoversContainer(hierarchy.GetElement("Hovers").GetTransform()) {}

void HoverObjectsManager::Describe(TypeBuilder<HoverObjectsManager>& type) {
    type.Constructor<const SceneHierarchy&>();
}

void HoverObjectsManager::HoverOn(SceneObject& target) {
    // Indexing adds an empty entry for a new target. An entry whose marker is gone also tests
    // false and gets a fresh one.
    Ref<SceneObject>& marker = _hoveredObjects[target];
    if (marker) return;
    marker = Instantiate(*_hoverTemplate, _hoversContainer.Get());
    marker->AddComponent<HoverTargetFollower>().SetTarget(target);
}

void HoverObjectsManager::HoverOff(SceneObject& target) {
    // Extracting removes the entry and hands over its marker in one step; for a target without an
    // entry the node is empty and nothing happens.
    if (const auto entry = _hoveredObjects.extract(Ref(target))) Destroy(entry.mapped());
}

void HoverObjectsManager::ClearHovers() {
    // The map is emptied before the first marker is destroyed, so the loop runs over a detached
    // copy.
    for (const auto& [target, marker] : std::exchange(_hoveredObjects, {})) Destroy(marker);
}

} // namespace yard
