#pragma once

#include <string_view>

#include "catalogue/CatalogueEnums.h"

namespace yard {

/// The analytics events that arise in the sandbox.
class ISandboxAnalytics {
public:
    virtual ~ISandboxAnalytics() = default;

    virtual void SendBuddyDestroyed() = 0;
    virtual void SendGameValuesChanged(std::string_view placement, ResourceType type, int balance, int amount) = 0;
    /// `toolName` is the name of the tool's ToolType.
    virtual void SendGameToolInstantiated(std::string_view toolName) = 0;
    virtual void SendContextCommandCalled(std::string_view commandName) = 0;
    virtual void SendCustomObjectSaved(int objectsCount, int toolsCount) = 0;
};

} // namespace yard
