/*
 * Turns a saved record back into objects in the world. Spawn looks up a catalogue item for each
 * saved part, has the caller's spawner make it and gathers the results under a new root, mirrored
 * on request. Connect then lays the pins and wires by driving the matching tools with points
 * computed from the root's position, so it must run after the root has reached its final place.
 * From then on the group watches its children and destroys its owner when none is left.
 */
#include "interaction/custom_objects/CustomObjectGroup.h"

#include "catalogue/ItemData.h"
#include "catalogue/MenuItemsConfig.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "interaction/tools/ToolBase.h"
#include "interaction/tools/ToolManager.h"
#include "interaction/undo/UndoControllerBehaviour.h"

namespace yard {

namespace {

// The first match in tab order wins if two items share a template name. The pointer belongs to the
// catalogue and lasts no longer than its item.
const ItemData* FindTemplateItem(const MenuItemsConfig& catalogue, std::string_view templateName) {
    for (const ItemsGroupData& tab : catalogue.tabs) {
        for (const auto& item : tab.items) {
            if (item && item->objectTemplate && item->objectTemplate->Name() == templateName) return item.get();
        }
    }
    return nullptr;
}

/// How many ends a connection of that kind is laid from; 0 for a kind that the rebuild cannot lay.
int EndsOf(ToolType type) {
    switch (type) {
        case ToolType::Nail: return 1;
        case ToolType::ToughBindingWireTool:
        case ToolType::ActivatableWireTool:
        case ToolType::ToughWireTool:
        case ToolType::ElasticWireTool:
        case ToolType::PowerElectroWireTool: return 2;
        default: return 0;
    }
}

} // namespace

CustomObjectGroup& CustomObjectGroup::Spawn(const MajorSavedObject& record, const MenuItemsConfig& catalogue,
                                            Transform& container, bool mirrored, Spawner spawn) {
    SceneObject& root = SceneObject::Create(record.name, &container);
    // Saved positions are offsets from the record's centre, so under a root at the origin they are
    // used as they stand.
    root.GetTransform().SetPosition(Vec2(0, 0));
    for (const MinorSavedObject& part : record.listOfObjects) {
        const ItemData* item = FindTemplateItem(catalogue, part.type);
        if (!item) {
            Log::Warning("Custom object {} names {}, which the catalogue lacks: it is left out", record.name,
                         part.type);
            continue;
        }
        SceneObject* spawned = spawn(*item, root.GetTransform());
        if (!spawned) continue;
        Transform& transform = spawned->GetTransform();
        transform.SetPositionAndAngle(part.pos, part.angle);
        transform.SetLocalScale(part.scale);
    }
    // Flipped last and on the root alone: the parts keep their saved values and turn over
    // together.
    if (mirrored) {
        Vec3 scale = root.GetTransform().LocalScale();
        scale.x = -scale.x;
        root.GetTransform().SetLocalScale(scale);
    }
    return root.AddComponent<CustomObjectGroup>();
}

void CustomObjectGroup::Connect(const MajorSavedObject& record, ToolManager& tools) const {
    const Vec2 origin = GetTransform().Position();
    // The group's own mirror decides, so that what is built matches what is seen.
    const float mirror = GetTransform().WorldScale().x < 0 ? -1.0f : 1.0f;
    // A group at (10, 2) puts the offset (3, 1) at (13, 3), or at (7, 3) when mirrored.
    const auto place = [&](Vec2 offset) { return origin + Vec2(mirror * offset.x, offset.y); };

    for (const ConnectionSavedObject& connection : record.listOfConnections) {
        const int ends = EndsOf(connection.type);
        if (ends == 0) continue;
        std::vector<Vec2> points{place(connection.firstObjConnectionPos)};
        if (ends == 2) points.push_back(place(connection.nextObjConnectionPos));

        const Ref<ToolBase> remembered = tools.CurrentTool();
        tools.SetToolByType(connection.type);
        const Ref<ToolBase> tool = tools.CurrentTool();
        // Without a tool of that kind the current one would be handed points that it does not expect.
        if (tool && tool->Type() == connection.type) tool->OnToolLoadFromSave(points);
        // Done after every connection, so that the next round remembers the player's tool and not
        // the one used here.
        if (remembered) tools.SetToolByType(remembered->Type());
    }
}

void CustomObjectGroup::OnChildrenChanged() {
    // A part that awaits destruction may still be listed, so it does not count as left.
    for (const Transform* child : GetTransform().Children()) {
        if (!child->Owner().IsPendingDestroy()) return;
    }
    Destroy(Owner());
}

void CustomObjectGroup::OnDestroy() {
    UndoControllerBehaviour::Forget(Owner());
}

} // namespace yard
