#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/TypeInfo.h"
#include "world/physical/IContextable.h"

namespace yard {

class IConfigs;
class IContextMenuPopup;
class IPopup;
class ISandboxAnalytics;
class ISandboxUi;

/// Fills the context menu for the selection: Delete, Save, Resize, Freeze, and whatever the selected objects offer.
class ContextMenuBuilder final : public Object {
public:
    // In canvas units.
    static constexpr float kMinHeight = 20;
    static constexpr float kCommandHeight = 120;
    static constexpr float kMaxHeight = 500;

    ContextMenuBuilder(IConfigs& configs, ISandboxUi& ui, ISandboxAnalytics& analytics)
        : _configs(configs), _ui(ui), _analytics(analytics) {}
    static void Describe(TypeBuilder<ContextMenuBuilder>& type);

    /// A new popup at the pointer, not yet shown. The caller keeps it.
    std::shared_ptr<IPopup> BuildContextMenu();
    /// What a menu would offer now, in the order of its buttons.
    std::vector<ContextCommand> CollectCommands();

private:
    void AddButton(const ContextCommand& command, const std::shared_ptr<IContextMenuPopup>& popup);
    void SaveSelection();

    IConfigs& _configs;
    ISandboxUi& _ui;
    ISandboxAnalytics& _analytics;
};

} // namespace yard
