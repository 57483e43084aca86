#pragma once

#include <vector>

#include "catalogue/ContextMenuData.h"
#include "engine/core/Delegate.h"

namespace yard {

/// One button of the context menu.
struct ContextCommand {
    ContextMenuData::ContextFieldData contextData;
    Action contextAction;
};

/// A component that adds commands to the context menu of its object.
class IContextable {
public:
    virtual ~IContextable() = default;
    virtual std::vector<ContextCommand> GetCommands(bool isMultiSelect) = 0;
};

} // namespace yard
