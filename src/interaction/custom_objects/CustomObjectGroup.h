#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/scene/Component.h"
#include "interaction/custom_objects/SavedObjects.h"

namespace yard {

class ItemData;
class MenuItemsConfig;
class ToolManager;

/// The parent of a custom object's parts in the world. It goes when the last of them has gone.
///
/// Rebuilding takes two steps: Spawn while the player drags it out of the catalogue, and Connect once it is placed.
class CustomObjectGroup final : public Component {
public:
    /// Makes one item as a child of `group`; may give null.
    using Spawner = FunctionRef<SceneObject*(const ItemData& item, Transform& group)>;

    /// A new group at the world's origin with the record's objects. One that the catalogue lacks is logged and left
    /// out.
    static CustomObjectGroup& Spawn(const MajorSavedObject& record, const MenuItemsConfig& catalogue,
                                    Transform& container, bool mirrored, Spawner spawn);
    /// Lays the record's pins and wires where the group now is. The current tool is chosen again afterwards.
    void Connect(const MajorSavedObject& record, ToolManager& tools) const;

private:
    void OnChildrenChanged() override;
    void OnDestroy() override;
};

} // namespace yard
