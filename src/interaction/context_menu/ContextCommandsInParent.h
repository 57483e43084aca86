#pragma once

#include "engine/scene/Component.h"
#include "world/physical/IContextable.h"

namespace yard {

/// Lets a part offer the commands of the object that it is a child of.
class ContextCommandsInParent final : public Component, public IContextable {
public:
    std::vector<ContextCommand> GetCommands(bool isMultiSelect) override;
};

/// The commands of all of the object's own components, in their order.
std::vector<ContextCommand> CommandsOf(const SceneObject& object, bool isMultiSelect);

} // namespace yard
