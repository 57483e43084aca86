#pragma once

#include "engine/assets/Asset.h"

namespace yard {

class Sprite;

/// The icons of the context menu's commands, in the order of its buttons.
class ContextMenuData final : public Asset {
public:
    struct ContextFieldData {
        std::string commandName;
        std::shared_ptr<Sprite> spriteDefault;
        std::shared_ptr<Sprite> spriteDown;

        static void Describe(TypeBuilder<ContextFieldData>& type);
    };

    std::vector<ContextFieldData> contextDataList;

    static void Describe(TypeBuilder<ContextMenuData>& type);

    /// Null if the command has no entry.
    const ContextFieldData* Find(std::string_view commandName) const;
    /// Throws unless the command has exactly one entry.
    const ContextFieldData& Single(std::string_view commandName) const;
};

} // namespace yard
