/*
 * Binds the context menu's entries to their stored field names and looks an entry up by its
 * command name. Single checks that the name occurs once and then takes its result from Find.
 */
#include "catalogue/ContextMenuData.h"

#include <fmt/core.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace yard {

void ContextMenuData::ContextFieldData::Describe(TypeBuilder<ContextFieldData>& type) {
    type.Field("CommandName", &ContextFieldData::commandName);
    type.Field("SpriteDefault", &ContextFieldData::spriteDefault);
    type.Field("SpriteDown", &ContextFieldData::spriteDown);
}

void ContextMenuData::Describe(TypeBuilder<ContextMenuData>& type) {
    type.Base<Asset>();
    type.Field("ContextDataList", &ContextMenuData::contextDataList);
}

const ContextMenuData::ContextFieldData* ContextMenuData::Find(std::string_view commandName) const {
    const auto found = std::ranges::find(contextDataList, commandName, &ContextFieldData::commandName);
    // The pointer goes into contextDataList, so it lasts only until that vector is changed.
    return found == contextDataList.end() ? nullptr : &*found;
}

const ContextMenuData::ContextFieldData& ContextMenuData::Single(std::string_view commandName) const {
    // Find stops at the first match and would hide a duplicate, so the entries are counted first:
    // 0 or 2 throw, 1 goes on.
    if (std::ranges::count(contextDataList, commandName, &ContextFieldData::commandName) != 1) {
        throw std::logic_error(fmt::format("The context menu needs exactly one entry \"{}\"", commandName));
    }
    return *Find(commandName);
}

} // namespace yard
