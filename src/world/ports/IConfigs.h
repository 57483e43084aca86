#pragma once

namespace yard {

class ContextMenuData;
class MenuItemsConfig;

/// The configuration that the sandbox reads. Like every port, the shell implements it and the container hands it in.
class IConfigs {
public:
    virtual ~IConfigs() = default;

    virtual const MenuItemsConfig& GetMenuItemsConfig() const = 0;
    virtual const ContextMenuData& GetContextMenuData() const = 0;
};

} // namespace yard
