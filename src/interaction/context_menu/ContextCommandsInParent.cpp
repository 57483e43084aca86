/*
 * Gathers the commands of an object's components and lets a child answer with those of its parent.
 * If the parent holds a ContextCommandsInParent too, the search climbs on; without a parent the
 * list is empty.
 */
#include "interaction/context_menu/ContextCommandsInParent.h"

#include "engine/scene/SceneObject.h"

namespace yard {

std::vector<ContextCommand> CommandsOf(const SceneObject& object, bool isMultiSelect) {
    std::vector<ContextCommand> commands;
    for (IContextable* contributor : object.GetComponents<IContextable>()) {
        for (ContextCommand& command : contributor->GetCommands(isMultiSelect)) commands.push_back(std::move(command));
    }
    return commands;
}

std::vector<ContextCommand> ContextCommandsInParent::GetCommands(bool isMultiSelect) {
    const Transform* parent = GetTransform().Parent();
    if (!parent) return {};
    return CommandsOf(parent->Owner(), isMultiSelect);
}

} // namespace yard
